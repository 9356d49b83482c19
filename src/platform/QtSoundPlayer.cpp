#include "QtSoundPlayer.h"

#include <QApplication>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <QtEndian>

namespace wortblick {

namespace {

constexpr int RecentSounds = 32;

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
    : QObject(parent), sounds_(std::move(sounds)) {}

QtSoundPlayer::~QtSoundPlayer() {
    if (sink_)
        sink_->stop();
}

const QtSoundPlayer::Sound* QtSoundPlayer::load(const QString& path) {
    for (qsizetype i = 0; i < recent_.size(); ++i) {
        if (recent_[i].path == path) {
            recent_.move(i, 0);
            return &recent_.first();
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    Sound sound{path, {}, {}};
    sound.format = parseWav(file.readAll(), &sound.samples);
    if (!sound.format.isValid())
        return nullptr;
    recent_.prepend(std::move(sound));
    if (recent_.size() > RecentSounds)
        recent_.removeLast();
    return &recent_.first();
}

// A fresh output for every sound: QSoundEffect clipped the end of a sound the first time it
// played (by about the time its output took to start), and an output that was stopped does
// not reliably start again.
void QtSoundPlayer::play(const QString& name) {
    if (sink_) {
        sink_->stop(); // cuts off the sound that plays, at once
        sink_.reset();
    }
    playing_.close();
    const QString path = sounds_.find(name);
    const Sound* sound = path.isEmpty() ? nullptr : load(path);
    if (!sound) {
        QApplication::beep();
        return;
    }
    sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), sound->format);
    playing_.setData(sound->samples);
    playing_.open(QIODevice::ReadOnly);
    sink_->start(&playing_);
}

} // namespace wortblick
