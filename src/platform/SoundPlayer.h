#pragma once

#include <QStringList>

namespace wortblick {

// The one sound channel of the program. play() returns at once; a new sound cuts off the one
// that plays. Names are relative to the Sounds folder (see AssetFinder).
class SoundPlayer {
  public:
    static inline const QString SilenceName = QStringLiteral("Blank.wav");

    virtual ~SoundPlayer() = default;
    virtual void play(const QString& name) = 0;
    // Names sounds that are about to be played, so that they can be made ready ahead; the most
    // urgent first. Changes nothing of what plays or when.
    virtual void prepare(const QStringList& names) { Q_UNUSED(names); }
    // Silences whatever plays, by playing the silent sound like any other.
    void stop() { play(SilenceName); }
};

} // namespace wortblick
