#include "WavReader.h"

#include <QtEndian>

namespace wortblick {

namespace {

constexpr int MinRate = 4000;
constexpr int MaxRate = 96000;

// The format of a "fmt " chunk body, or an invalid format for one the output cannot play.
QAudioFormat readFormat(const char* f) {
    const quint16 tag = qFromLittleEndian<quint16>(f);
    const int channels = qFromLittleEndian<quint16>(f + 2);
    const quint32 rate = qFromLittleEndian<quint32>(f + 4);
    const int bits = qFromLittleEndian<quint16>(f + 14);
    if (tag != 1 || channels < 1 || channels > 2 || rate < MinRate || rate > MaxRate)
        return {};
    QAudioFormat format;
    if (bits == 8)
        format.setSampleFormat(QAudioFormat::UInt8);
    else if (bits == 16)
        format.setSampleFormat(QAudioFormat::Int16);
    else
        return {};
    format.setChannelCount(channels);
    format.setSampleRate(int(rate));
    return format;
}

} // namespace

WavSound readWav(const QByteArray& bytes) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return {};
    QAudioFormat format;
    qsizetype pos = 12;
    while (pos + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(pos, 4);
        const qsizetype size = qFromLittleEndian<quint32>(bytes.constData() + pos + 4);
        const qsizetype body = pos + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > bytes.size())
                return {};
            format = readFormat(bytes.constData() + body);
            if (!format.isValid())
                return {};
        } else if (id == "data") {
            if (!format.isValid()) // the data came before its format
                return {};
            // A header written to a pipe may give no size, and a file cut short has less data
            // than its header claims: the data then runs to the end of the file.
            const qsizetype end = size == 0 ? bytes.size() : qMin(bytes.size(), body + size);
            const qsizetype frame = format.bytesPerFrame();
            const qsizetype length = (end - body) / frame * frame;
            if (length <= 0)
                return {};
            return {format, bytes.mid(body, length)};
        }
        pos = body + size + (size & 1);
    }
    return {};
}

} // namespace wortblick
