// Plays generated sounds through the program's QtSoundPlayer into a PulseAudio null sink that
// the test starts itself, records the sink's monitor and checks what came out. Real audio takes
// real time: the whole test waits about five seconds. It needs root (as the build machine and
// CI run it) and is skipped otherwise.
#include "platform/AssetFinder.h"
#include "platform/QtSoundPlayer.h"
#include "platform/SoundFinder.h"
#include "speech/Opus.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <unistd.h>

using namespace wortblick;

namespace {

constexpr int Rate = 24000;
constexpr int WindowMs = 10;

// A private sound server whose only output is a null sink, with its own runtime folder.
class NullSinkServer {
  public:
    bool start(QString* why) {
        if (!dir_.isValid()) {
            *why = "no temporary folder";
            return false;
        }
        socket_ = dir_.filePath("native");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", dir_.path());
        env.insert("HOME", dir_.path());
        server_.setProcessEnvironment(env);
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.start("pulseaudio",
                      {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                       "--disable-shm=yes", "-L",
                       QStringLiteral("module-null-sink sink_name=nullsink rate=%1 channels=1 "
                                      "format=s16le")
                           .arg(Rate),
                       "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + socket_});
        if (!server_.waitForStarted(5000)) {
            *why = "pulseaudio does not start";
            return false;
        }
        for (int i = 0; i < 100 && !QFileInfo::exists(socket_); ++i)
            QTest::qWait(50);
        if (!QFileInfo::exists(socket_)) {
            *why = "pulseaudio gave no socket: " + QString::fromLocal8Bit(server_.readAll());
            return false;
        }
        return true;
    }
    QString address() const { return "unix:" + socket_; }
    ~NullSinkServer() {
        server_.terminate();
        if (!server_.waitForFinished(3000))
            server_.kill();
    }

  private:
    QTemporaryDir dir_;
    QString socket_;
    QProcess server_;
};

// Loudness per 10 ms window.
QList<double> envelope(const QVector<qint16>& samples) {
    const int window = Rate * WindowMs / 1000;
    QList<double> out;
    for (qsizetype at = 0; at + window <= samples.size(); at += window) {
        double sum = 0;
        for (int i = 0; i < window; ++i)
            sum += double(samples[at + i]) * samples[at + i];
        out << std::sqrt(sum / window);
    }
    return out;
}

struct Run {
    int startMs;
    int lengthMs;
};

// Stretches of sound, with pauses shorter than maxGapMs (inside a word) bridged.
QList<Run> soundRuns(const QVector<qint16>& samples, int maxGapMs = 200) {
    QList<Run> runs;
    const QList<double> env = envelope(samples);
    for (int w = 0; w < env.size(); ++w) {
        if (env[w] < 600) // well above the soft fading ends of words
            continue;
        const int at = w * WindowMs;
        if (!runs.isEmpty() && at - (runs.last().startMs + runs.last().lengthMs) <= maxGapMs)
            runs.last().lengthMs = at + WindowMs - runs.last().startMs;
        else
            runs.append({at, WindowMs});
    }
    return runs;
}

int soundLengthMs(const QString& path) {
    QFile file(path);
    const QList<Run> runs = soundRuns(
        file.open(QIODevice::ReadOnly) ? opus::decode(file.readAll()).samples : QVector<qint16>());
    return runs.isEmpty() ? 0 : runs.last().startMs + runs.last().lengthMs - runs.first().startMs;
}

QString describe(const QList<Run>& runs) {
    QStringList parts;
    for (const Run& r : runs)
        parts << QStringLiteral("%1+%2").arg(r.startMs).arg(r.lengthMs);
    return parts.join(", ");
}

} // namespace

class SoundOutputTest : public QObject {
    Q_OBJECT
  public:
    explicit SoundOutputTest(const QString& server) : server_(server) {}

  private slots:
    void playsWholeWordsAndCutsOff() {
        const SoundFinder sounds{AssetFinder(QStringLiteral(WORTBLICK_SOUNDS_DIR))};
        const QString word = "Bathroom\\Bath105.wav"; // "die Badewanne"
        const QString praise = "gen101.wav";          // "Richtig!"
        const QString second = "gen102.wav";          // "Gut gemacht!"
        const int wordMs = soundLengthMs(sounds.find(word));
        const int praiseMs = soundLengthMs(sounds.find(praise));
        const int secondMs = soundLengthMs(sounds.find(second));
        QVERIFY(wordMs > 500 && praiseMs > 200 && secondMs > 200);

        QProcess recorder;
        recorder.start("parec",
                       {"--server=" + server_, "--device=nullsink.monitor", "--format=s16le",
                        "--rate=" + QString::number(Rate), "--channels=1", "--latency-msec=20"});
        QVERIFY(recorder.waitForStarted(3000));
        QByteArray recorded;
        for (int i = 0; i < 100 && recorded.size() < Rate / 5 * 2; ++i) {
            recorder.waitForReadyRead(50);
            recorded += recorder.readAllStandardOutput();
        }
        QVERIFY2(recorded.size() >= Rate / 5 * 2, "the monitor records nothing");

        QtSoundPlayer player{AssetFinder(QStringLiteral(WORTBLICK_SOUNDS_DIR))};
        // 1. A word alone, while the sound server's mixer shows who plays it.
        player.play(word);
        QTest::qWait(200);
        QProcess pactl;
        pactl.start("pactl", {"--server=" + server_, "list", "sink-inputs"});
        QVERIFY(pactl.waitForFinished(5000));
        const QString streams = QString::fromUtf8(pactl.readAllStandardOutput());
        for (const char* property :
             {"application.name = \"Wortblick\"",
              "application.icon_name = \"org.wortblick.Wortblick\"", "media.role = \"game\""})
            QVERIFY2(streams.contains(QLatin1String(property)), qPrintable(streams));
        QTest::qWait(wordMs + 300);
        // 2. The long music, never decoded before: it starts while the worker decodes the
        // rest, and is cut off after half a second by a short word.
        player.play("Music.wav");
        QTest::qWait(500);
        player.play(praise);
        QTest::qWait(praiseMs + 600);
        // 3. The same word twice: the second click starts it again from the beginning.
        player.play(word);
        QTest::qWait(300);
        player.play(word);
        QTest::qWait(wordMs + 500);
        // 4. Two sounds that were never loaded, one right after the other: only the second.
        player.play("Bathroom\\Bath101.wav");
        player.play(second);
        QTest::qWait(1500);

        recorded += recorder.readAllStandardOutput();
        recorder.terminate();
        recorder.waitForFinished(3000);
        recorded += recorder.readAllStandardOutput();
        QVector<qint16> samples(recorded.size() / 2);
        memcpy(samples.data(), recorded.constData(), size_t(samples.size()) * 2);

        const QList<Run> runs = soundRuns(samples);
        qInfo("word %d ms, praise %d ms; heard (start+length ms): %s", wordMs, praiseMs,
              qPrintable(describe(runs)));
        QVERIFY2(runs.size() == 4, qPrintable("sound runs (ms): " + describe(runs)));
        // A clipped sound is shorter; a busy machine may stretch one by a short dropout.
        const auto near = [](int actual, int expected, int shorter, int longer) {
            return actual >= expected - shorter && actual <= expected + longer;
        };
        QVERIFY2(
            near(runs[0].lengthMs, wordMs, 40, 150),
            qPrintable(QStringLiteral("word %1 ms, heard %2").arg(wordMs).arg(describe(runs))));
        QVERIFY2(near(runs[1].lengthMs, 500 + praiseMs, 80, 200),
                 qPrintable(QStringLiteral("music cut after 500 ms, then %1 ms: heard %2")
                                .arg(praiseMs)
                                .arg(describe(runs))));
        QVERIFY2(near(runs[2].lengthMs, 300 + wordMs, 80, 200),
                 qPrintable(QStringLiteral("300 ms, then the word again (%1 ms): heard %2")
                                .arg(wordMs)
                                .arg(describe(runs))));
        QVERIFY2(near(runs[3].lengthMs, secondMs, 40, 150),
                 qPrintable(QStringLiteral("only the second word (%1 ms): heard %2")
                                .arg(secondMs)
                                .arg(describe(runs))));
    }

  private:
    QString server_;
};

// CTest counts this exit code as a skipped test.
const int skippedHere = 77;

int main(int argc, char** argv) {
    // The server must exist before Qt Multimedia first talks to PulseAudio.
    std::unique_ptr<NullSinkServer> server;
    QString address;
    {
        QCoreApplication probe(argc, argv);
        if (geteuid() != 0) {
            fprintf(stderr, "skipped: needs root to start its own PulseAudio server\n");
            return skippedHere;
        }
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()) {
            fprintf(stderr, "skipped: PulseAudio is not installed\n");
            return skippedHere;
        }
        server = std::make_unique<NullSinkServer>();
        QString why;
        if (!server->start(&why)) {
            fprintf(stderr, "%s\n", qPrintable(why));
            return 1;
        }
        address = server->address();
    }
    qputenv("PULSE_SERVER", address.toLocal8Bit());
    QApplication app(argc, argv);
    SoundOutputTest test(address);
    return QTest::qExec(&test, argc, argv);
}

#include "SoundOutputTest.moc"
