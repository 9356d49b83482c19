#pragma once

#include "AheadCache.h"
#include "SoundFinder.h"
#include "SoundOutput.h"
#include "SoundPlayer.h"

#include <QByteArray>
#include <QObject>
#include <memory>
#include <mutex>

namespace wortblick {

// Plays sound files (see SoundFile) through one output that stays open, so that a new sound
// cuts off the one that plays. Files are read and decoded only on a worker thread, never on
// the thread that calls play(): a sound decoded already starts at once; any other cuts off the
// sound that plays at once and starts as soon as the worker has decoded its first StreamBytes
// (the worker hands it to the output itself, and the rest follows while it plays), unless
// another play() came first. A file that cannot be found or read gives the system beep.
// Decoded sounds are kept in a cache of at most CacheBytes, filled ahead of time when prepare()
// names them.
class QtSoundPlayer : public QObject, public SoundPlayer {
    Q_OBJECT
  public:
    static constexpr qsizetype CacheBytes = 4 << 20;
    // The decoded samples handed to the output at a time while a sound plays as it is decoded
    // (about 0.17 s: decoding them takes well under a millisecond).
    static constexpr qsizetype StreamBytes = 8192;

    // Plays through the program's audio device, opened now.
    explicit QtSoundPlayer(AssetFinder sounds, QObject* parent = nullptr);
    QtSoundPlayer(AssetFinder sounds, SoundOutput& output, QObject* parent = nullptr);
    ~QtSoundPlayer() override;
    void play(const QString& name) override;
    void prepare(const QStringList& names) override;

    // Blocks until the sounds named to prepare() are decoded (for benchmarks and tests).
    void waitPrepared() const { cache_.waitIdle(); }
    // Blocks until the worker is idle, then gives the beeps it asked for, as the event loop
    // would (for tests).
    void settle();
    bool isDecoded(const QString& name) const { return cache_.isKept(name); }

  private:
    std::optional<QByteArray> load(const QString& name);
    void hand(const QString& name, const QByteArray& soFar, bool whole);
    void failed(const QString& name);

    SoundFinder sounds_;
    std::unique_ptr<SoundOutput> ownOutput_;
    SoundOutput& output_; // called with awaitedMutex_ held, on this thread or the worker
    std::mutex awaitedMutex_;
    QString awaited_;              // the sound play() asked for that the worker is reading
    qsizetype handed_ = 0;         // how much of it the output has
    AheadCache<QByteArray> cache_; // samples in the output's format, by sound name
};

} // namespace wortblick
