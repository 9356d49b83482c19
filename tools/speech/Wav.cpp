/*
 * Reads and writes RIFF WAVE files of 16-bit PCM and edits the samples in place. Every sample
 * change goes through clamp16, so scaling, fading and mixing saturate at the 16-bit limits instead
 * of wrapping. Millisecond lengths become sample counts through the sound's own rate. parse walks
 * the chunks of any such file, and bytes writes the plain 44-byte mono header.
 */
#include "Wav.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace {

quint32 u32(const char* p) {
    return qFromLittleEndian<quint32>(p);
}
quint16 u16(const char* p) {
    return qFromLittleEndian<quint16>(p);
}

// The value is rounded to the nearest integer and then clamped: 40000.4 becomes 32767, and
// -32768.6 rounds to -32769 and becomes -32768.
qint16 clamp16(double v) {
    return qint16(std::clamp(std::lround(v), -32768L, 32767L));
}

} // namespace

// After the 12-byte RIFF header, each chunk has a 4-byte id and a little-endian size. Chunks are
// padded to even length, so an odd size skips one extra byte. "fmt " must come before "data";
// otherwise channels is still 0 and the result is empty.
Wav Wav::parse(const QByteArray& bytes) {
    Wav wav;
    wav.rate = 0;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return wav;
    int channels = 0, bits = 0, rate = 0;
    qsizetype pos = 12;
    while (pos + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(pos, 4);
        const qsizetype size = u32(bytes.constData() + pos + 4);
        const qsizetype body = pos + 8;
        // A fmt chunk shorter than 16 bytes is passed over, which leaves channels at 0.
        if (id == "fmt " && body + 16 <= bytes.size()) {
            if (u16(bytes.constData() + body) != 1) // PCM only
                return wav;
            channels = u16(bytes.constData() + body + 2);
            rate = int(u32(bytes.constData() + body + 4));
            bits = u16(bytes.constData() + body + 14);
        } else if (id == "data") {
            if (channels < 1 || bits != 16)
                return wav;
            // A header written to a pipe may give 0 or a huge size: the data runs to the end.
            const qsizetype end =
                size == 0 ? bytes.size() : std::min<qsizetype>(bytes.size(), body + size);
            // A partial frame at the end is dropped.
            const qsizetype frames = (end - body) / (2 * channels);
            wav.samples.resize(frames);
            for (qsizetype i = 0; i < frames; ++i)
                wav.samples[i] = qint16(u16(bytes.constData() + body + i * 2 * channels));
            wav.rate = rate;
            return wav;
        }
        // A size that runs past the end of the bytes ends the loop, and the result stays empty.
        pos = body + size + (size & 1);
    }
    return wav;
}

Wav Wav::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Wav{0, {}};
    return parse(file.readAll());
}

QByteArray Wav::bytes() const {
    // The RIFF size is the whole file minus its first 8 bytes, 36 + dataSize. The byte rate is
    // rate × 2 and the block align is 2 for one 16-bit channel.
    const quint32 dataSize = quint32(samples.size() * 2);
    QByteArray out(44, '\0');
    char* h = out.data();
    memcpy(h, "RIFF", 4);
    qToLittleEndian<quint32>(36 + dataSize, h + 4);
    memcpy(h + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, h + 16);
    qToLittleEndian<quint16>(1, h + 20);
    qToLittleEndian<quint16>(1, h + 22);
    qToLittleEndian<quint32>(quint32(rate), h + 24);
    qToLittleEndian<quint32>(quint32(rate * 2), h + 28);
    qToLittleEndian<quint16>(2, h + 32);
    qToLittleEndian<quint16>(16, h + 34);
    memcpy(h + 36, "data", 4);
    qToLittleEndian<quint32>(dataSize, h + 40);
    out.resize(44 + dataSize);
    for (qsizetype i = 0; i < samples.size(); ++i)
        qToLittleEndian<qint16>(samples[i], out.data() + 44 + i * 2);
    return out;
}

bool Wav::save(const QString& path) const {
    // QSaveFile writes to a temporary file and replaces the target only on commit, which fails if
    // a write failed, so the old file stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes());
    return file.commit();
}

// An entirely quiet sound becomes empty. Example at 22050 Hz: the first loud sample at 1000 with
// leadMs 20 keeps 441 samples before it, so the cut starts at 559.
void Wav::trimQuiet(int threshold, int leadMs, int tailMs) {
    const auto loud = [threshold](qint16 s) { return std::abs(int(s)) > threshold; };
    const auto first = std::find_if(samples.cbegin(), samples.cend(), loud);
    if (first == samples.cend()) {
        samples.clear();
        return;
    }
    const auto last = std::find_if(samples.crbegin(), samples.crend(), loud);
    const qsizetype from =
        std::max<qsizetype>(0, (first - samples.cbegin()) - leadMs * rate / 1000);
    // crend - last is the index just after the last loud sample; the tail is added there and
    // capped at the length.
    const qsizetype to = std::min<qsizetype>(samples.size(), (samples.crend() - last) +
                                                                 qsizetype(tailMs) * rate / 1000);
    samples = samples.mid(from, to - from);
}

void Wav::normalise(double peak) {
    int loudest = 0;
    for (qint16 s : samples)
        loudest = std::max(loudest, std::abs(int(s)));
    if (loudest == 0)
        return;
    // A sample of -32768 counts as 32768. Example: peak 0.8 and loudest 16384 give a gain of about
    // 1.6.
    const double gain = peak * 32767.0 / loudest;
    for (qint16& s : samples)
        s = clamp16(s * gain);
}

// Linear ramps, each capped at the length: the first and the last sample become 0. At 22050 Hz, 15
// ms is 330 samples. A sound shorter than both ramps gets both on the same samples.
void Wav::fadeEnds(int inMs, int outMs) {
    const qsizetype in = std::min<qsizetype>(samples.size(), qsizetype(inMs) * rate / 1000);
    const qsizetype out = std::min<qsizetype>(samples.size(), qsizetype(outMs) * rate / 1000);
    for (qsizetype i = 0; i < in; ++i)
        samples[i] = clamp16(samples[i] * double(i) / in);
    for (qsizetype i = 0; i < out; ++i) {
        qint16& s = samples[samples.size() - 1 - i];
        s = clamp16(s * double(i) / out);
    }
}

// at is a sample index in this sound. Only other is scaled by gain, and the sum is clamped; the
// new room is filled with zeros first.
void Wav::mixIn(const Wav& other, qsizetype at, double gain) {
    if (samples.size() < at + other.samples.size())
        samples.resize(at + other.samples.size(), 0);
    for (qsizetype i = 0; i < other.samples.size(); ++i)
        samples[at + i] = clamp16(samples[at + i] + other.samples[i] * gain);
}
