#pragma once

#include "AssetFinder.h"
#include "SoundPlayer.h"

#include <QAudioFormat>
#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <functional>
#include <memory>

class QAudioSink;

namespace wortblick {

// Plays WAV files (PCM) through one Qt audio output, so that a new sound cuts off the one that
// plays. A file that cannot be found, read or played gives the system beep. The last few sounds are
// kept decoded, so that a sound that plays again starts at once.
class QtSoundPlayer : public QObject, public SoundPlayer {
    Q_OBJECT
  public:
    // beep: what a missing or unplayable sound gives instead; unset, the system beep.
    explicit QtSoundPlayer(AssetFinder sounds, std::function<void()> beep = {},
                           QObject* parent = nullptr);
    ~QtSoundPlayer() override;
    void play(const QString& name) override;

  private:
    struct Sound {
        QString path;
        QAudioFormat format;
        QByteArray samples;
    };
    const Sound* load(const QString& path);

    AssetFinder sounds_;
    std::function<void()> beep_;
    QList<Sound> recent_; // most recently played first
    QBuffer playing_;     // the samples the output reads
    std::unique_ptr<QAudioSink> sink_;
};

} // namespace wortblick
