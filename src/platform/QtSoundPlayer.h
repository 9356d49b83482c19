#pragma once

#include "AssetFinder.h"
#include "SoundPlayer.h"

#include <QHash>
#include <QObject>

class QSoundEffect;

namespace wortblick {

// Plays WAV files through Qt Multimedia. A file that cannot be found or decoded gives the
// system beep. Effects are kept once loaded, so a sound that plays again starts at once.
class QtSoundPlayer : public QObject, public SoundPlayer {
    Q_OBJECT
  public:
    explicit QtSoundPlayer(AssetFinder sounds, QObject* parent = nullptr);
    void play(const QString& name) override;

  private:
    QSoundEffect* effectFor(const QString& path);

    AssetFinder sounds_;
    QHash<QString, QSoundEffect*> effects_;
    QSoundEffect* current_ = nullptr;
};

} // namespace wortblick
