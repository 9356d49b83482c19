#include "QtSoundPlayer.h"
#include "WavReader.h"

#include <QApplication>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>

namespace wortblick {

namespace {
constexpr int RecentSounds = 32;
} // namespace

QtSoundPlayer::QtSoundPlayer(AssetFinder sounds, std::function<void()> beep, QObject* parent)
    : QObject(parent), sounds_(std::move(sounds)), beep_(std::move(beep)) {
    if (!beep_)
        beep_ = [] { QApplication::beep(); };
}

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
    WavSound wav = readWav(file.readAll());
    if (!wav.isValid())
        return nullptr;
    Sound sound{path, wav.format, std::move(wav.samples)};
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
        beep_();
        return;
    }
    sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), sound->format);
    playing_.setData(sound->samples);
    playing_.open(QIODevice::ReadOnly);
    sink_->start(&playing_);
}

} // namespace wortblick
