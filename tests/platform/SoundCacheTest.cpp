// The decoded-sound cache and the output format: what reaches the output, prepared or not.
#include "platform/AheadCache.h"
#include "platform/PictureLoader.h"
#include "platform/QtSoundPlayer.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <thread>

using namespace wortblick;

namespace {

QByteArray int16s(std::initializer_list<qint16> values) {
    QByteArray out;
    for (qint16 v : values) {
        char le[2];
        qToLittleEndian(v, le);
        out.append(le, 2);
    }
    return out;
}

QByteArray wav(int channels, int rate, int bits, const QByteArray& data) {
    QByteArray fmt(16, '\0');
    qToLittleEndian<quint16>(1, fmt.data());
    qToLittleEndian<quint16>(quint16(channels), fmt.data() + 2);
    qToLittleEndian<quint32>(quint32(rate), fmt.data() + 4);
    qToLittleEndian<quint32>(quint32(rate * channels * bits / 8), fmt.data() + 8);
    qToLittleEndian<quint16>(quint16(channels * bits / 8), fmt.data() + 12);
    qToLittleEndian<quint16>(quint16(bits), fmt.data() + 14);
    QByteArray size(4, '\0');
    QByteArray out = "RIFF" + size + "WAVEfmt " + QByteArray("\x10\0\0\0", 4) + fmt + "data";
    qToLittleEndian<quint32>(quint32(data.size()), size.data());
    return out + size + data;
}

// Remembers what the player sends, stamped with the number of the play() call it came in.
struct RecordingOutput : SoundOutput {
    int call = 0;
    QStringList sent;
    void play(const QByteArray& samples) override {
        sent << QStringLiteral("%1 play %2").arg(call).arg(QString::fromLatin1(samples.toHex()));
    }
    void beep() override { sent << QStringLiteral("%1 beep").arg(call); }
};

} // namespace

class SoundCacheTest : public QObject {
    Q_OBJECT
  private slots:
    void convertsToTheOutputFormat_data() {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QAudioFormat::SampleFormat>("sampleFormat");
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("same format, unchanged")
            << 1 << 22050 << QAudioFormat::Int16 << int16s({5, -7}) << int16s({5, -7});
        QTest::newRow("stereo mixed down")
            << 2 << 22050 << QAudioFormat::Int16 << int16s({1000, 3000, -200, -400})
            << int16s({2000, -300});
        QTest::newRow("half rate interpolated")
            << 1 << 11025 << QAudioFormat::Int16 << int16s({0, 1000}) << int16s({0, 500, 1000});
        QTest::newRow("8-bit unsigned centred on 128")
            << 1 << 22050 << QAudioFormat::UInt8 << QByteArray("\x80\x00", 2)
            << int16s({0, -32768});
        QTest::newRow("a partial frame dropped")
            << 2 << 22050 << QAudioFormat::Int16 << int16s({100, 300, 7}) << int16s({200});
        QTest::newRow("no samples")
            << 1 << 44100 << QAudioFormat::Int16 << QByteArray() << QByteArray();
    }
    void convertsToTheOutputFormat() {
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(QAudioFormat::SampleFormat, sampleFormat);
        QFETCH(QByteArray, in);
        QFETCH(QByteArray, out);
        QAudioFormat from;
        from.setChannelCount(channels);
        from.setSampleRate(rate);
        from.setSampleFormat(sampleFormat);
        QCOMPARE(SoundOutput::convert(from, in).toHex(' '), out.toHex(' '));
    }

    // Whether sounds were decoded ahead, all of them or some evicted again, the output gets the
    // same samples in the same play() calls; a missing or broken file cuts off and beeps.
    void preparingNeverChangesWhatIsPlayed() {
        QTemporaryDir dir;
        const auto write = [&](const QString& name, const QByteArray& bytes) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        write("Word.wav", wav(1, 22050, 16, int16s({1, 2, 3})));
        write("Stereo.wav", wav(2, 11025, 16, int16s({100, 300, 1000, 1000})));
        write("Broken.wav", "RIFF\0\0\0\0WAVEjunk");
        // Bigger than the whole cache: keeping it pushes out every other sound.
        write("Long.wav", wav(1, 22050, 16, QByteArray(QtSoundPlayer::CacheBytes + 2, '\x01')));
        const QStringList order{"Word.wav",   "stereo.WAV", "Missing.wav", "Word.wav",
                                "Broken.wav", "Long.wav",   "Stereo.wav",  "Word.wav"};

        const auto run = [&](const QStringList& prepared) {
            RecordingOutput output;
            QtSoundPlayer player(AssetFinder(dir.path()), output);
            player.prepare(prepared);
            if (prepared.contains("Long.wav"))
                player.waitPrepared(); // the long one pushes everything else out
            for (const QString& name : order) {
                ++output.call;
                player.play(name);
            }
            return output.sent;
        };
        const QStringList expected = run({});
        const QString word = "play " + int16s({1, 2, 3}).toHex();
        QCOMPARE(expected.size(), 10);
        QCOMPARE(expected[0], "1 " + word);
        QCOMPARE(expected[1], "2 play " + int16s({200, 600, 1000}).toHex());
        QCOMPARE(expected.mid(2, 2), (QStringList{"3 play ", "3 beep"}));
        QCOMPARE(expected[4], "4 " + word);
        QCOMPARE(expected.mid(5, 2), (QStringList{"5 play ", "5 beep"}));
        QCOMPARE(expected[9], "8 " + word);

        QCOMPARE(run(order), expected);
        QStringList reversed(order.rbegin(), order.rend());
        QCOMPARE(run(reversed), expected);
        // Prepared while playing: the worker may be decoding what is asked for.
        RecordingOutput output;
        QtSoundPlayer player(AssetFinder(dir.path()), output);
        for (const QString& name : order) {
            player.prepare({name, "Stereo.wav"});
            ++output.call;
            player.play(name);
        }
        QCOMPARE(output.sent, expected);
    }

    void aheadCacheKeepsTheMostRecentlyUsedWithinItsBound() {
        QStringList made;
        std::mutex madeMutex;
        const std::thread::id asking = std::this_thread::get_id();
        AheadCache<QByteArray> cache(
            [&](const QString& name) -> std::optional<QByteArray> {
                std::lock_guard lock(madeMutex);
                made << name + (std::this_thread::get_id() == asking ? "" : " ahead");
                if (name == "none")
                    return std::nullopt;
                return QByteArray(4, name[0].toLatin1());
            },
            [](const QByteArray& v) { return v.size(); }, 10);
        QCOMPARE(cache.get("a"), QByteArray("aaaa"));
        QCOMPARE(cache.get("b"), QByteArray("bbbb"));
        QCOMPARE(cache.get("a"), QByteArray("aaaa")); // kept; now newer than b
        QCOMPARE(cache.get("none"), std::nullopt);
        QCOMPARE(cache.get("c"), QByteArray("cccc")); // 12 bytes: b goes
        QVERIFY(cache.isKept("a") && !cache.isKept("b") && cache.isKept("c"));
        QCOMPARE(cache.keptBytes(), 8);

        cache.prepare({"d", "a", "none"}); // a is kept: it only counts as used
        cache.waitIdle();
        QCOMPARE(cache.get("d"), QByteArray("dddd"));
        QVERIFY(cache.isKept("a") && !cache.isKept("c"));
        QCOMPARE(made, (QStringList{"a", "b", "none", "c", "d ahead", "none ahead"}));
    }

    // A scene picture made ahead for a box is the one that would be made on the click.
    void scaledPicturesAreTheSameMadeAheadOrNot() {
        QTemporaryDir dir;
        QImage scene(400, 200, QImage::Format_RGB32);
        scene.fill(Qt::blue);
        {
            QPainter p(&scene);
            p.fillRect(0, 0, 200, 200, Qt::red);
        }
        QVERIFY(scene.save(dir.filePath("Scene.png")));
        PictureLoader now{AssetFinder(dir.path())};
        PictureLoader ahead{AssetFinder(dir.path())};
        const QSize box(100, 100);
        ahead.prepareScaled("Scene.bmp", box, 2);
        ahead.waitPrepared();
        const QImage made = now.scaled("Scene.bmp", box, 2);
        QCOMPARE(made.size(), QSize(200, 100)); // fitted, in device pixels
        QCOMPARE(made.devicePixelRatio(), 2.0);
        QCOMPARE(made.pixelColor(50, 50), QColor(Qt::red));
        QCOMPARE(made.pixelColor(150, 50), QColor(Qt::blue));
        QCOMPARE(ahead.scaled("Scene.bmp", box, 2), made);
        QCOMPARE(ahead.scaled("Scene.bmp", box, 1).size(), QSize(100, 50));
        QVERIFY(now.scaled("Missing.png", box, 1).isNull());
    }
};

QTEST_MAIN(SoundCacheTest)
#include "SoundCacheTest.moc"
