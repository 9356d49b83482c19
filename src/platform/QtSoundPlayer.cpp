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

// Runs on the cache's worker thread, and tells this object's thread what it read. Asked on this
// object's thread (a sound that was kept but has just been pushed out), it reads nothing, so
// that play() falls back to waiting for the worker.
std::optional<QByteArray> QtSoundPlayer::load(const QString& name) {
    if (QThread::currentThread() == thread())
        return std::nullopt;
    const QString path = sounds_.find(name);
    std::optional<QByteArray> samples;
    if (!path.isEmpty())
        samples = SoundFile::decode(path);
    QMetaObject::invokeMethod(
        this, [this, name, samples] { arrived(name, samples); }, Qt::QueuedConnection);
    return samples;
}

void QtSoundPlayer::play(const QString& name) {
    if (cache_.isKept(name)) {
        if (const std::optional<QByteArray> samples = cache_.get(name)) {
            awaited_.clear();
            output_.play(*samples);
            return;
        }
    }
    output_.play({}); // cuts off the sound that plays
    awaited_ = name;
    cache_.prepare({name});
}

void QtSoundPlayer::arrived(const QString& name, const std::optional<QByteArray>& samples) {
    if (name != awaited_)
        return;
    awaited_.clear();
    if (samples)
        output_.play(*samples);
    else
        output_.beep();
}

void QtSoundPlayer::prepare(const QStringList& names) {
    cache_.prepare(names);
    // What play() waits for stays first in the queue.
    if (!awaited_.isEmpty())
        cache_.prepare({awaited_});
}

void QtSoundPlayer::settle() {
    cache_.waitIdle();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

} // namespace wortblick
