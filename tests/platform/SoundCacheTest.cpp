// The decoded-sound cache and the player over it: what reaches the output, prepared or not,
// and that play() never waits for a file.
#include "platform/AheadCache.h"
#include "platform/PictureLoader.h"
#include "platform/QtSoundPlayer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>
#include <thread>

using namespace wortblick;

namespace {

constexpr int Rate = 24000;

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

// Remembers what the player sends, stamped with the number of the play() call it came in;
// samples appended count as part of the sound they continue.
struct RecordingOutput : SoundOutput {
    int call = 0;
    QStringList sent;
    QList<qsizetype> pieces; // of the last sound played: its first samples, then each added
    void play(const QByteArray& samples) override {
        sent << QStringLiteral("%1 play %2").arg(call).arg(QString::fromLatin1(samples.toHex()));
        pieces = {samples.size()};
    }
    void append(const QByteArray& samples) override {
        QVERIFY(!sent.isEmpty() && sent.last().contains(" play "));
        sent.last() += QString::fromLatin1(samples.toHex());
        pieces << samples.size();
    }
    void beep() override { sent << QStringLiteral("%1 beep").arg(call); }
};

} // namespace

class SoundCacheTest : public QObject {
    Q_OBJECT
  private slots:
    // Whether sounds were decoded ahead, all of them or some evicted again, each play() ends in
    // the same samples or the same beep; one not decoded yet cuts off the sound that plays at
    // once and follows when the worker has read it.
    void preparingNeverChangesWhatIsPlayed() {
        QTemporaryDir dir;
        const auto write = [&](const QString& name, const QByteArray& bytes) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        write("Word.wav", wav(1, Rate, 16, int16s({1, 2, 3})));
        write("Stereo.wav", wav(2, Rate, 16, int16s({100, 300, 1000, 1000})));
        write("Broken.wav", "RIFF\0\0\0\0WAVEjunk");
        write("Slow.wav", wav(1, 11025, 16, int16s({1, 2, 3}))); // not the output's rate
        // Bigger than the whole cache: keeping it pushes out every other sound.
        write("Long.wav", wav(1, Rate, 16, QByteArray(QtSoundPlayer::CacheBytes + 2, '\x01')));
        const QStringList order{"Word.wav",   "stereo.WAV", "Missing.wav", "Word.wav", "Slow.wav",
                                "Broken.wav", "Long.wav",   "Stereo.wav",  "Word.wav"};

        // What each play() ended in, once the worker has read what it asked for.
        const auto outcome = [](const QStringList& sent) {
            QStringList out;
            for (const QString& s : sent) {
                if (s.endsWith(" play ")) // the cut-off while the sound is read
                    continue;
                if (!out.isEmpty() && out.last().section(' ', 0, 0) == s.section(' ', 0, 0))
                    out.removeLast(); // the call's last word counts
                out << s;
            }
            return out;
        };
        const auto run = [&](const QStringList& prepared) {
            RecordingOutput output;
            QtSoundPlayer player(AssetFinder(dir.path()), output);
            player.prepare(prepared);
            if (prepared.contains("Long.wav"))
                player.waitPrepared(); // the long one pushes everything else out
            for (const QString& name : order) {
                ++output.call;
                player.play(name);
                player.settle();
            }
            return output.sent;
        };
        const QStringList cold = run({});
        const QString word = "play " + int16s({1, 2, 3}).toHex();
        QCOMPARE(cold.mid(0, 2), (QStringList{"1 play ", "1 " + word}));
        QCOMPARE(outcome(cold),
                 (QStringList{"1 " + word, "2 play " + int16s({200, 1000}).toHex(), "3 beep",
                              "4 " + word, "5 beep", "6 beep",
                              "7 play " + QByteArray(QtSoundPlayer::CacheBytes + 2, '\x01').toHex(),
                              "8 play " + int16s({200, 1000}).toHex(), "9 " + word}));
        QCOMPARE(cold[6], "4 " + word); // decoded on its first play: no cut-off the second time

        QCOMPARE(outcome(run(order)), outcome(cold));
        QStringList reversed(order.rbegin(), order.rend());
        QCOMPARE(outcome(run(reversed)), outcome(cold));
        // Prepared while playing: the worker may be decoding what is asked for.
        RecordingOutput output;
        QtSoundPlayer player(AssetFinder(dir.path()), output);
        for (const QString& name : order) {
            player.prepare({name, "Stereo.wav"});
            ++output.call;
            player.play(name);
            player.settle();
        }
        QCOMPARE(outcome(output.sent), outcome(cold));
    }

    // Only the last of several sounds asked for while the worker reads is heard; an earlier one
    // that arrives later is dropped, and a prepare() in between cannot push it out of the queue.
    void theLastPlayWins() {
        QTemporaryDir dir;
        for (const QString name : {"A.wav", "B.wav"}) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(wav(1, Rate, 16, int16s({qint16(name[0].unicode())})));
        }
        RecordingOutput output;
        QtSoundPlayer player(AssetFinder(dir.path()), output);
        player.play("A.wav");
        player.play("Missing.wav");
        player.play("B.wav");
        QStringList many;
        for (int i = 0; i < 100; ++i)
            many << QStringLiteral("Other%1.wav").arg(i);
        player.prepare(many);
        player.settle();
        // Each play() cut off what played (A may have been read before the next came).
        const QStringList& sent = output.sent;
        QCOMPARE(sent.count("0 play "), 3);
        QCOMPARE(sent.lastIndexOf("0 play "), sent.size() - 2);
        QCOMPARE(sent.last(), "0 play " + int16s({'B'}).toHex());
    }

    // A long sound that was not decoded ahead starts with its first samples and is continued
    // while the rest is decoded; what is heard is the whole sound, once.
    void aLongSoundPlaysWhileItIsDecoded() {
        QTemporaryDir dir;
        QByteArray samples;
        for (int i = 0; i < Rate * 3; ++i)
            samples += int16s({qint16(i * 7)});
        QFile f(dir.filePath("Music.wav"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(wav(1, Rate, 16, samples));
        f.close();
        RecordingOutput output;
        QtSoundPlayer player(AssetFinder(dir.path()), output);
        player.play("Music.wav");
        player.settle();
        QCOMPARE(output.sent, (QStringList{"0 play ", "0 play " + samples.toHex()}));
        QVERIFY2(output.pieces.size() > 2 && output.pieces.first() <= samples.size() / 4,
                 qPrintable(QStringLiteral("%1 pieces, the first %2 bytes")
                                .arg(output.pieces.size())
                                .arg(output.pieces.first())));
        QVERIFY(player.isDecoded("Music.wav"));
        player.play("Music.wav"); // decoded: all at once
        QCOMPARE(output.pieces, QList<qsizetype>{samples.size()});
    }

    // The event loop keeps answering while a 600 MB sound is asked for, and the sound beeps.
    void aHugeFileNeverBlocksTheEventLoop() {
        QTemporaryDir dir;
        QFile huge(dir.filePath("Music.wav"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        huge.write(wav(1, Rate, 16, int16s({1, 2})));
        QVERIFY(huge.resize(600LL << 20)); // sparse: no room on the disk
        huge.close();
        RecordingOutput output;
        QtSoundPlayer player(AssetFinder(dir.path()), output);
        QElapsedTimer clock;
        qint64 last = 0, longestGap = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longestGap = std::max(longestGap, clock.elapsed() - last);
            last = clock.elapsed();
        });
        tick.start(5);
        clock.start();
        player.play("Music.wav");
        const qint64 inPlay = clock.elapsed();
        QTRY_VERIFY(output.sent.contains("0 beep"));
        QTest::qWait(50);
        QVERIFY2(inPlay < 50, QByteArray::number(inPlay));
        QVERIFY2(longestGap < 50, QByteArray::number(longestGap));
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
