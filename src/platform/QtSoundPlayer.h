#pragma once

#include "AheadCache.h"
#include "AssetFinder.h"
#include "SoundOutput.h"
#include "SoundPlayer.h"

#include <QByteArray>
#include <QObject>
#include <memory>

namespace wortblick {

// Plays WAV files (PCM) through one output that stays open, so that a new sound cuts off the
// one that plays. A file that cannot be found or read cuts off the sound that plays and gives
// the system beep. Sounds are decoded into a cache of at most CacheBytes, ahead of time on a
// worker thread when prepare() names them, else when they are played.
class QtSoundPlayer : public QObject, public SoundPlayer {
    Q_OBJECT
  public:
    static constexpr qsizetype CacheBytes = 4 << 20;

    // Plays through the program's audio device, opened now.
    explicit QtSoundPlayer(AssetFinder sounds, QObject* parent = nullptr);
    QtSoundPlayer(AssetFinder sounds, SoundOutput& output, QObject* parent = nullptr);
    ~QtSoundPlayer() override;
    void play(const QString& name) override;
    void prepare(const QStringList& names) override;

    // Blocks until the sounds named to prepare() are decoded (for benchmarks and tests).
    void waitPrepared() const { cache_.waitIdle(); }
    bool isDecoded(const QString& name) const { return cache_.isKept(name); }

  private:
    std::optional<QByteArray> load(const QString& name) const;

    AssetFinder sounds_;
    std::unique_ptr<SoundOutput> ownOutput_;
    SoundOutput& output_;
    AheadCache<QByteArray> cache_; // samples in the output's format, by sound name
};

} // namespace wortblick
