#include "QtSoundPlayer.h"

#include "QtSoundOutput.h"

#include <QFile>
#include <QtEndian>

namespace wortblick {

namespace {

// The format and samples of a PCM WAV file (8, 16 or 32-bit integer, or 32-bit float); an
// invalid format for anything else.
QAudioFormat parseWav(const QByteArray& bytes, QByteArray* samples) {
    QAudioFormat format;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return {};
    qsizetype pos = 12;
    while (pos + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(pos, 4);
        const qsizetype size = qFromLittleEndian<quint32>(bytes.constData() + pos + 4);
        const qsizetype body = pos + 8;
        if (id == "fmt " && body + 16 <= bytes.size()) {
            const char* f = bytes.constData() + body;
            const quint16 tag = qFromLittleEndian<quint16>(f);
            const int bits = qFromLittleEndian<quint16>(f + 14);
            format.setChannelCount(qFromLittleEndian<quint16>(f + 2));
            format.setSampleRate(int(qFromLittleEndian<quint32>(f + 4)));
            if (tag == 1 && bits == 8)
                format.setSampleFormat(QAudioFormat::UInt8);
            else if (tag == 1 && bits == 16)
                format.setSampleFormat(QAudioFormat::Int16);
            else if (tag == 1 && bits == 32)
                format.setSampleFormat(QAudioFormat::Int32);
            else if (tag == 3 && bits == 32)
                format.setSampleFormat(QAudioFormat::Float);
            else
                return {};
        } else if (id == "data") {
            // A header written to a pipe may give no size: the data then runs to the end.
            const qsizetype end = size == 0 ? bytes.size() : qMin(bytes.size(), body + size);
            *samples = bytes.mid(body, end - body);
            return format;
        }
        pos = body + size + (size & 1);
    }
    return {};
}

} // namespace

QtSoundPlayer::QtSoundPlayer(AssetFinder sounds, QObject* parent)
    : QtSoundPlayer(std::move(sounds), *new QtSoundOutput, parent) {
    ownOutput_.reset(&output_);
}

QtSoundPlayer::QtSoundPlayer(AssetFinder sounds, SoundOutput& output, QObject* parent)
    : QObject(parent), sounds_(std::move(sounds)), output_(output),
      cache_([this](const QString& name) { return load(name); },
             [](const QByteArray& samples) { return samples.size(); }, CacheBytes) {}

QtSoundPlayer::~QtSoundPlayer() = default;

// Runs on the cache's worker thread as well as on the user interface thread.
std::optional<QByteArray> QtSoundPlayer::load(const QString& name) const {
    const QString path = sounds_.find(name);
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray samples;
    const QAudioFormat format = parseWav(file.readAll(), &samples);
    if (!format.isValid())
        return std::nullopt;
    QByteArray converted = SoundOutput::convert(format, samples);
    if (converted.isEmpty() && !samples.isEmpty())
        return std::nullopt;
    return converted;
}

void QtSoundPlayer::play(const QString& name) {
    const std::optional<QByteArray> samples = cache_.get(name);
    if (!samples) {
        output_.play({}); // cuts off the sound that plays
        output_.beep();
        return;
    }
    output_.play(*samples);
}

void QtSoundPlayer::prepare(const QStringList& names) {
    cache_.prepare(names);
}

} // namespace wortblick
