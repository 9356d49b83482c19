#include "QtSoundPlayer.h"

#include "QtSoundOutput.h"
#include "WavReader.h"

#include <QFile>

namespace wortblick {

QtSoundPlayer::QtSoundPlayer(AssetFinder sounds, QObject* parent)
    : QtSoundPlayer(std::move(sounds), *new QtSoundOutput, parent) {
    ownOutput_.reset(&output_);
}

QtSoundPlayer::QtSoundPlayer(AssetFinder sounds, SoundOutput& output, QObject* parent)
    : QObject(parent), sounds_(std::move(sounds)), output_(output),
      cache_([this](const QString& name) { return load(name); },
             [](const QByteArray& samples) { return samples.size(); }, CacheBytes) {}

QtSoundPlayer::~QtSoundPlayer() = default;

// Runs on the cache's worker thread as well as on the user interface thread.
std::optional<QByteArray> QtSoundPlayer::load(const QString& name) const {
    const QString path = sounds_.find(name);
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Only formats the output can surely play get through; a damaged file is no sound.
    const WavSound wav = readWav(file.readAll());
    if (!wav.isValid())
        return std::nullopt;
    QByteArray converted = SoundOutput::convert(wav.format, wav.samples);
    if (converted.isEmpty())
        return std::nullopt;
    return converted;
}

void QtSoundPlayer::play(const QString& name) {
    const std::optional<QByteArray> samples = cache_.get(name);
    if (!samples) {
        output_.play({}); // cuts off the sound that plays
        output_.beep();
        return;
    }
    output_.play(*samples);
}

void QtSoundPlayer::prepare(const QStringList& names) {
    cache_.prepare(names);
}

} // namespace wortblick
