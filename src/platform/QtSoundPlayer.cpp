#include "QtSoundPlayer.h"

#include "QtSoundOutput.h"
#include "SoundFile.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

namespace wortblick {

QtSoundPlayer::QtSoundPlayer(AssetFinder sounds, QObject* parent)
    : QtSoundPlayer(std::move(sounds), *new QtSoundOutput, parent) {
    ownOutput_.reset(&output_);
}

QtSoundPlayer::QtSoundPlayer(AssetFinder sounds, SoundOutput& output, QObject* parent)
    : QObject(parent), sounds_(std::move(sounds)), output_(output),
      cache_([this](const QString& name) { return load(name); },
             [](const QByteArray& samples) { return samples.size(); }, CacheBytes) {}

// The cache's worker thread is joined before the rest of the player goes.
QtSoundPlayer::~QtSoundPlayer() = default;

// Runs on the cache's worker thread. The sound that play() waits for goes from here straight to
// the output as it is decoded, its first StreamBytes as soon as they are decoded, so that neither
// a long decoding nor a busy interface thread delays it; a sound that cannot be read is told to
// this object's thread, which beeps. Asked on this object's thread (a sound that was kept but has
// just been pushed out), it reads nothing, so that play() falls back to waiting for the worker.
std::optional<QByteArray> QtSoundPlayer::load(const QString& name) {
    if (QThread::currentThread() == thread())
        return std::nullopt;
    const QString path = sounds_.find(name);
    std::optional<QByteArray> samples;
    qsizetype told = 0;
    const auto stream = [&](const QByteArray& soFar) {
        if (soFar.size() - told < StreamBytes)
            return;
        told = soFar.size();
        hand(name, soFar, false);
    };
    if (!path.isEmpty())
        samples = SoundFile::decode(path, stream);
    if (samples)
        hand(name, *samples, true);
    else
        QMetaObject::invokeMethod(
            this, [this, name] { failed(name); }, Qt::QueuedConnection);
    return samples;
}

// What the output has of the awaited sound is always its beginning: the first samples decoded
// start it (again, if play() asked for it again meanwhile), and the rest continues it.
void QtSoundPlayer::hand(const QString& name, const QByteArray& soFar, bool whole) {
    std::lock_guard lock(awaitedMutex_);
    if (awaited_ != name)
        return;
    if (handed_ == 0)
        output_.play(soFar);
    else if (soFar.size() > handed_)
        output_.append(soFar.mid(handed_));
    handed_ = soFar.size();
    if (whole)
        awaited_.clear();
}

void QtSoundPlayer::failed(const QString& name) {
    {
        std::lock_guard lock(awaitedMutex_);
        if (awaited_ != name)
            return;
        if (handed_ > 0)
            output_.play({}); // a damaged file that held more than it said
        awaited_.clear();
    }
    output_.beep();
}

void QtSoundPlayer::play(const QString& name) {
    if (cache_.isKept(name)) {
        if (const std::optional<QByteArray> samples = cache_.get(name)) {
            std::lock_guard lock(awaitedMutex_);
            awaited_.clear();
            output_.play(*samples);
            return;
        }
    }
    {
        std::lock_guard lock(awaitedMutex_);
        output_.play({}); // cuts off the sound that plays
        awaited_ = name;
        handed_ = 0;
    }
    cache_.prepare({name});
}

void QtSoundPlayer::prepare(const QStringList& names) {
    cache_.prepare(names);
    // What play() waits for stays first in the queue.
    QString awaited;
    {
        std::lock_guard lock(awaitedMutex_);
        awaited = awaited_;
    }
    if (!awaited.isEmpty())
        cache_.prepare({awaited});
}

void QtSoundPlayer::settle() {
    cache_.waitIdle();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

} // namespace wortblick
