// Reading sound files: what plays, what counts as damaged, and the limits that keep a huge or
// lying file from being read whole.
#include "platform/SoundFile.h"
#include "platform/SoundFinder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <sndfile.h>

using namespace wortblick;

namespace {

constexpr int Rate = 24000;

using Samples = QVector<short>;

// The samples of decoded bytes (16-bit little-endian).
Samples samplesOf(const QByteArray& bytes) {
    Samples out(bytes.size() / 2);
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i] = qFromLittleEndian<qint16>(bytes.constData() + i * 2);
    return out;
}

// A file of the given format written by libsndfile, from interleaved 16-bit samples.
QByteArray written(int format, int channels, int rate, const QVector<short>& samples) {
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("sound"));
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* f = sf_open(path.constData(), SFM_WRITE, &info);
    if (!f)
        return {};
    sf_writef_short(f, samples.constData(), samples.size() / channels);
    sf_close(f);
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QVector<short> tone(int frames) {
    QVector<short> out(frames);
    for (int i = 0; i < frames; ++i)
        out[i] = short(8000 * std::sin(i * 0.1));
    return out;
}

const int wav16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
const int opus = SF_FORMAT_OGG | SF_FORMAT_OPUS;

} // namespace

class SoundFileTest : public QObject {
    Q_OBJECT
  private slots:
    void decodes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Samples>("samples"); // empty: no sound
        const QByteArray mono = written(wav16, 1, Rate, {5, -7, 300});
        QTest::newRow("WAV, the output's format") << mono << Samples{5, -7, 300};
        QTest::newRow("stereo mixed down")
            << written(wav16, 2, Rate, {1000, 3000, -200, -400}) << Samples{2000, -300};
        QTest::newRow("another rate") << written(wav16, 1, 22050, {5, -7}) << Samples();
        QTest::newRow("no samples") << written(wav16, 1, Rate, {}) << Samples();
        QTest::newRow("WAV cut in its header") << mono.left(30) << Samples();
        QByteArray claims = mono;
        qToLittleEndian<quint32>(0x7fffff00, claims.data() + 40); // "data" claims 2 GB
        QTest::newRow("WAV claiming 2 GB of data") << claims << Samples{5, -7, 300};
        QByteArray noise(5000, '\0');
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919 + 13) % 251);
        QTest::newRow("random bytes") << noise << Samples();
        const QByteArray ogg = written(opus, 1, Rate, tone(Rate / 2));
        QTest::newRow("Ogg Opus cut in its header") << ogg.left(60) << Samples();
        QTest::newRow("Ogg Opus cut in its middle") << ogg.left(ogg.size() / 2) << Samples();
        QTest::newRow("Ogg page header, then noise") << "OggS" + noise << Samples();
        // 8-bit samples take twice their size once decoded: past the limit, though the file
        // itself is below it.
        QTest::newRow("decoded, larger than the limit")
            << written(SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1, Rate,
                       QVector<short>(SoundFile::MaxSampleBytes / 2 + Rate, 1000))
            << Samples();
    }
    void decodes() {
        QFETCH(QByteArray, bytes);
        QFETCH(Samples, samples);
        const std::optional<QByteArray> got = SoundFile::decodeBytes(bytes);
        QCOMPARE(got.has_value(), !samples.isEmpty());
        if (got)
            QCOMPARE(samplesOf(*got), samples);
    }

    // Opus keeps the sound's length, not its samples; one made at another of its rates is
    // decoded at the output's, as long as it was.
    void opusKeepsTheLength_data() {
        QTest::addColumn<int>("rate");
        for (int rate : {Rate, 48000, 16000, 8000})
            QTest::addRow("%d Hz", rate) << rate;
    }
    void opusKeepsTheLength() {
        QFETCH(int, rate);
        const QByteArray ogg = written(opus, 1, rate, tone(rate));
        const std::optional<QByteArray> whole = SoundFile::decodeBytes(ogg);
        QVERIFY(whole);
        QVERIFY2(qAbs(whole->size() / 2 - Rate) < Rate / 50, QByteArray::number(whole->size()));
    }

    // A file above the limit is refused by its size, without reading it (a sparse file of
    // 600 MB takes no room and no time).
    void refusesAFileAboveTheLimit() {
        QTemporaryDir dir;
        QFile file(dir.filePath("Music.wav"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(written(wav16, 1, Rate, tone(100)));
        QVERIFY(file.resize(600LL << 20));
        file.close();
        QVERIFY(!SoundFile::decode(file.fileName()));
        QVERIFY(file.resize(SoundFile::MaxFileBytes));
        QVERIFY(SoundFile::decode(file.fileName())); // at the limit: read, with its data
    }

    void findsTheStoredFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("found"); // relative to the folder, or empty
        QTest::newRow("exact name first") << "Loud.wav"
                                          << "Loud.wav";
        QTest::newRow("same stem, stored suffix") << "Bath\\Bath105.wav"
                                                  << "Bath/Bath105.opus";
        QTest::newRow("case and separators") << "BATH/bath105.WAV"
                                             << "Bath/Bath105.opus";
        QTest::newRow("shared through the index") << "Bath\\Bath106.wav"
                                                  << "Bath/Bath105.opus";
        QTest::newRow("index entry leading out") << "Evil.wav" << QString();
        QTest::newRow("missing") << "Bath\\Bath107.wav" << QString();
    }
    void findsTheStoredFile() {
        QFETCH(QString, name);
        QFETCH(QString, found);
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("Bath");
        for (const char* f : {"Loud.wav", "Loud.opus", "Bath/Bath105.opus"}) {
            QFile file(dir.filePath(f));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QFile index(dir.filePath(SoundFinder::IndexName));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("bath/bath106.wav\tBath/Bath105.opus\nevil.wav\t../../etc/passwd\n");
        index.close();
        const SoundFinder finder{AssetFinder(dir.path())};
        QCOMPARE(finder.find(name), found.isEmpty() ? QString() : dir.filePath(found));
    }
};

QTEST_GUILESS_MAIN(SoundFileTest)
#include "SoundFileTest.moc"
