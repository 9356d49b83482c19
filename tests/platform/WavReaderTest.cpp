/*
 * Builds small WAV files in memory and checks which ones readWav accepts and how many bytes of
 * sample data it keeps. The helpers assemble a RIFF header, a 16-byte fmt chunk and a data chunk
 * whose declared size can differ from the bytes really held. The data-driven test then expects a
 * valid sound exactly when a row gives a sample count, with the samples cut down to whole frames.
 */
#include "platform/WavReader.h"

#include <QTest>
#include <QtEndian>

using namespace wortblick;

namespace {

// Defaults are 16-bit mono PCM (format tag 1 in the WAV standard); rows override the fields in
// declaration order.
struct Header {
    quint16 tag = 1;
    quint16 channels = 1;
    quint32 rate = 22050;
    quint16 bits = 16;
};

QByteArray le16(quint16 v) {
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray le32(quint32 v) {
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray fmtChunk(const Header& h) {
    // Bytes per frame, e.g. 2 channels of 16 bits give 4; the same value sets the byte rate and
    // the block align.
    const quint16 frame = quint16(h.channels * h.bits / 8);
    return "fmt " + le32(16) + le16(h.tag) + le16(h.channels) + le32(h.rate) +
           le32(h.rate * frame) + le16(frame) + le16(h.bits);
}

// A WAV file whose data chunk claims claimedBytes and holds dataBytes.
QByteArray wav(const Header& h, quint32 claimedBytes, int dataBytes) {
    const QByteArray body =
        fmtChunk(h) + "data" + le32(claimedBytes) + QByteArray(dataBytes, char(0x40));
    // The RIFF size counts "WAVE" plus every chunk after it, hence 4 + body size.
    return "RIFF" + le32(quint32(4 + body.size())) + "WAVE" + body;
}

QByteArray pcm16(int dataBytes) {
    return wav({}, quint32(dataBytes), dataBytes);
}

} // namespace

class WavReaderTest : public QObject {
    Q_OBJECT
  private slots:
    void readsOnlyWholeFramesOfPlayableFormats_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("samples"); // bytes of sample data handed on; -1 for no sound
        QTest::newRow("16-bit mono") << pcm16(8) << 8;
        QTest::newRow("8-bit stereo") << wav({1, 2, 11025, 8}, 6, 6) << 6;
        // Frames are 2 bytes here, so 7 bytes keep 6; in the next row frames are 4 bytes, so 6
        // keep 4.
        QTest::newRow("16-bit cut to an odd length") << pcm16(7) << 6;
        QTest::newRow("16-bit stereo, half a frame over") << wav({1, 2, 44100, 16}, 6, 6) << 4;
        // One byte is less than a frame, so no sample is left and the sound is invalid, as with
        // empty data.
        QTest::newRow("one-byte data chunk") << pcm16(1) << -1;
        // A claimed size beyond the file is cut to the 11 bytes held, then to 10 in whole frames;
        // a claimed size of 0 keeps all 12 held bytes.
        QTest::newRow("header claims more than there is") << wav({}, 1000, 11) << 10;
        QTest::newRow("open-ended size from a pipe") << wav({}, 0, 12) << 12;
        QTest::newRow("empty data") << pcm16(0) << -1;
        QTest::newRow("rate of 1 Hz") << wav({1, 1, 1, 16}, 8, 8) << -1;
        QTest::newRow("rate of 4 MHz") << wav({1, 1, 4000000, 16}, 8, 8) << -1;
        QTest::newRow("no channels") << wav({1, 0, 22050, 16}, 8, 8) << -1;
        QTest::newRow("three channels") << wav({1, 3, 22050, 16}, 12, 12) << -1;
        QTest::newRow("24-bit") << wav({1, 1, 22050, 24}, 9, 9) << -1;
        QTest::newRow("32-bit integer") << wav({1, 1, 22050, 32}, 8, 8) << -1;
        QTest::newRow("32-bit float") << wav({3, 1, 22050, 32}, 8, 8) << -1;
        QTest::newRow("compressed") << wav({2, 1, 22050, 4}, 8, 8) << -1;
        // 30 bytes stop 10 bytes into the 16-byte fmt body, after the 12-byte RIFF header and the
        // 8-byte chunk header.
        QTest::newRow("header cut inside fmt") << pcm16(8).left(30) << -1;
        QTest::newRow("data before its format")
            << QByteArray("RIFF" + le32(20) + "WAVE" + "data" + le32(4) + "abcd" + fmtChunk({}))
            << -1;
        QTest::newRow("not RIFF") << QByteArray("RIFX" + pcm16(8).mid(4)) << -1;
        QByteArray noise(300, 0);
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919 + 13) % 251);
        QTest::newRow("random bytes") << noise << -1;
        QTest::newRow("empty file") << QByteArray() << -1;
    }
    void readsOnlyWholeFramesOfPlayableFormats() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, samples);
        const WavSound sound = readWav(bytes);
        QCOMPARE(sound.isValid(), samples >= 0);
        if (samples < 0)
            return;
        QCOMPARE(sound.samples.size(), samples);
        QCOMPARE(sound.samples.size() % sound.format.bytesPerFrame(), 0);
    }
};

QTEST_GUILESS_MAIN(WavReaderTest)
#include "WavReaderTest.moc"
