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

// Runs on the cache's worker thread, and tells this object's thread what it read: the sound
// that play() waits for as it is decoded, every StreamBytes, then every sound when it is whole.
// Asked on this object's thread (a sound that was kept but has just been pushed out), it reads
// nothing, so that play() falls back to waiting for the worker.
std::optional<QByteArray> QtSoundPlayer::load(const QString& name) {
    if (QThread::currentThread() == thread())
        return std::nullopt;
    const QString path = sounds_.find(name);
    std::optional<QByteArray> samples;
    qsizetype sent = 0;
    const auto stream = [&](const QByteArray& soFar) {
        if (soFar.size() - sent < StreamBytes)
            return;
        {
            std::lock_guard lock(awaitedMutex_);
            if (workerAwaited_ != name)
                return;
        }
        QMetaObject::invokeMethod(
            this, [this, name, from = sent, part = soFar.mid(sent)] { streamed(name, from, part); },
            Qt::QueuedConnection);
        sent = soFar.size();
    };
    if (!path.isEmpty())
        samples = SoundFile::decode(path, stream);
    QMetaObject::invokeMethod(
        this, [this, name, samples] { arrived(name, samples); }, Qt::QueuedConnection);
    return samples;
}

void QtSoundPlayer::play(const QString& name) {
    if (cache_.isKept(name)) {
        if (const std::optional<QByteArray> samples = cache_.get(name)) {
            await({});
            output_.play(*samples);
            return;
        }
    }
    output_.play({}); // cuts off the sound that plays
    await(name);
    cache_.prepare({name});
}

void QtSoundPlayer::await(const QString& name) {
    awaited_ = name;
    handed_ = 0;
    std::lock_guard lock(awaitedMutex_);
    workerAwaited_ = name;
}

// Only what continues the samples handed over so far is heard: a part of an earlier decoding
// of the same name, or one that follows a part this side never saw, waits for the whole.
void QtSoundPlayer::streamed(const QString& name, qsizetype from, const QByteArray& samples) {
    if (name != awaited_ || from != handed_)
        return;
    if (handed_ == 0)
        output_.play(samples);
    else
        output_.append(samples);
    handed_ += samples.size();
}

void QtSoundPlayer::arrived(const QString& name, const std::optional<QByteArray>& samples) {
    if (name != awaited_)
        return;
    const qsizetype handed = handed_;
    await({});
    if (!samples) {
        if (handed > 0)
            output_.play({}); // a damaged file that held more than it said
        output_.beep();
    } else if (handed == 0) {
        output_.play(*samples);
    } else if (handed < samples->size()) {
        output_.append(samples->mid(handed));
    }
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
