// The generated Sounds folder: every name the program can request has a proper file.
#include "content/SongFrames.h"
#include "content/SoundNames.h"
#include "platform/AssetFinder.h"
#include "speech/Wav.h"

#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTest>

using namespace wortblick;

namespace {

struct Line {
    QString name;
    QString kind;
    int maxMs = 0;
    QString text;
};

QList<Line> readManifest() {
    QList<Line> lines;
    QFile file(QStringLiteral(WORTBLICK_SOUND_MANIFEST));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    while (!file.atEnd()) {
        const QStringList f = QString::fromUtf8(file.readLine()).chopped(1).split('\t');
        if (f.size() == 4)
            lines.append({f[0], f[1], f[2].toInt(), f[3]});
    }
    return lines;
}

QString fileKey(const QString& name) {
    return QString(name).replace('\\', '/').toLower();
}

// What is wrong with one generated file, or an empty text.
QString fault(const Line& line, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "missing";
    const QByteArray bytes = file.readAll();
    const Wav wav = Wav::parse(bytes);
    if (wav.rate != 22050 || bytes.mid(20, 2) != QByteArray("\x01\x00", 2) ||
        bytes.mid(22, 2) != QByteArray("\x01\x00", 2) ||
        bytes.size() != 44 + 2 * wav.samples.size())
        return "not a 22050 Hz mono 16-bit PCM WAV of the size its header gives";
    int peak = 0;
    for (qint16 s : wav.samples)
        peak = std::max(peak, std::abs(int(s)));
    const int ms = wav.ms();
    if (line.kind == "silence")
        return peak == 0 && ms > 0 ? QString() : "silence that is not all zeros";
    if (peak < 3000)
        return QStringLiteral("too quiet (peak %1)").arg(peak);
    auto outside = [ms](int low, int high) {
        return ms < low || ms > high ? QStringLiteral("%1 ms long").arg(ms) : QString();
    };
    if (line.kind == "music")
        return outside(35800, 36100);
    // The letters as long as the screen frames them, then the closing line.
    if (line.kind == "song")
        return outside(songEndMs() + 500, songEndMs() + 7000);
    if (line.kind == "click")
        return outside(10, 200);
    if (line.kind == "owl")
        return outside(400, 2000);
    if (line.maxMs > 0 && ms > line.maxMs)
        return QStringLiteral("%1 ms, longer than the %2 ms before the next sound")
            .arg(ms)
            .arg(line.maxMs);
    // At least a short syllable; at most a slow reading (digits and letters are read out).
    return outside(150, 1200 + 120 * int(line.text.size()));
}

} // namespace

class SoundsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        manifest_ = readManifest();
        QVERIFY2(!manifest_.isEmpty(), WORTBLICK_SOUND_MANIFEST);
    }

    void manifestHoldsEveryRequestableName() {
        QSet<QString> requestable, listed;
        for (const SoundEntry& entry : requestableSounds())
            requestable.insert(entry.name);
        for (const Line& line : manifest_) {
            QVERIFY2(!listed.contains(line.name), qPrintable("twice: " + line.name));
            listed.insert(line.name);
            if (line.kind == "speech")
                QVERIFY2(!line.text.trimmed().isEmpty(), qPrintable(line.name));
        }
        QCOMPARE(listed, requestable);
    }

    // Names by the rules, and what some of them say.
    void namesAndTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("requested");
        QTest::addColumn<QString>("text");
        auto row = [](const char* name, bool requested, const char* text = "") {
            QTest::newRow(name) << QString::fromUtf8(name) << requested << QString::fromUtf8(text);
        };
        row("Bathroom\\Bath001.wav", true, "Das Badezimmer");
        row("Seasons\\Seasons001.wav", true, "Jahreszeiten, Monate, Tage und Daten");
        row("Bathroom\\Bath105.wav", true, "die Badewanne");
        row("Bathroom\\Bath203.wav", true);
        row("Bathroom\\Bath301.wav", true, "Finde den Fußboden.");
        row("Bathroom\\Bath303.wav", false); // never asked
        row("LivingRoom\\Living141.wav", true);
        row("Town\\Town124.wav", true);
        row("Town\\Town190.wav", false); // plays region 24's sound
        row("Town\\Town1101.wav", false);
        row("Europe\\Europe133.wav", false); // ignored click
        row("Europe\\Europe170.wav", false);
        row("Sport\\Sport106.wav", false); // never shown
        row("Family\\Family123.wav", true, "Birgit");
        row("Family\\Family111.wav", false); // silent word index
        row("Family\\Family315.wav", true, "Finde Birgits Neffen.");
        row("Time\\Time300.wav", false);   // prompt spoken as gen004 + word
        row("House\\House202.wav", false); // no sentence 2
        row("FoodAndDrink\\FoodAndDrink126a.wav", true, "ein gekochtes Ei, kein Spiegelei");
        row("FoodAndDrink\\FoodAndDrink136.wav", false); // menu heading
        row("Alphabet\\Alphabet65.wav", true, "A");
        row("Alphabet\\Alphabet90.wav", true, "Z");
        row("Alphabet\\Alphabet100.wav", false);
        row("Road/Road003.wav", true);
        row("Shops/Shops002.wav", true);
        row("Seasons\\Seasons009.wav", true);
        row("gen110.wav", true);
        row("gen207a.wav", true);
        row("blank.wav", true);
        row("Uhu.wav", true);
    }
    void namesAndTexts() {
        QFETCH(QString, name);
        QFETCH(bool, requested);
        QFETCH(QString, text);
        const auto it = std::find_if(manifest_.cbegin(), manifest_.cend(),
                                     [&](const Line& l) { return l.name == name; });
        QCOMPARE(it != manifest_.cend(), requested);
        if (requested && !text.isEmpty())
            QCOMPARE(it->text, text);
    }

    void everyNameFindsAGoodFile() {
        const AssetFinder sounds(QStringLiteral(WORTBLICK_SOUNDS_DIR));
        QStringList faults;
        for (const Line& line : manifest_) {
            const QString path = sounds.find(line.name);
            const QString problem = path.isEmpty() ? QStringLiteral("missing") : fault(line, path);
            if (!problem.isEmpty())
                faults << line.name + ": " + problem;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join('\n')));
    }

    void noFileBesideTheRequestedOnes() {
        QSet<QString> keys;
        for (const Line& line : manifest_)
            keys.insert(fileKey(line.name));
        const QString root = QStringLiteral(WORTBLICK_SOUNDS_DIR);
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString relative = QDir(root).relativeFilePath(it.next());
            if (relative != ".speech-index")
                QVERIFY2(keys.contains(relative.toLower()), qPrintable(relative));
        }
    }

  private:
    QList<Line> manifest_;
};

QTEST_GUILESS_MAIN(SoundsTest)
#include "SoundsTest.moc"
