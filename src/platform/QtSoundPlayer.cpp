#include "QtSoundPlayer.h"

#include <QApplication>
#include <QSoundEffect>
#include <QUrl>

namespace wortblick {

QtSoundPlayer::QtSoundPlayer(AssetFinder sounds, QObject* parent)
    : QObject(parent), sounds_(std::move(sounds)) {}

QSoundEffect* QtSoundPlayer::effectFor(const QString& path) {
    if (QSoundEffect* known = effects_.value(path))
        return known;
    auto* effect = new QSoundEffect(this);
    // A file that turns out to be unreadable gives the beep, like a missing one, but only if it
    // is still the sound that was asked for last.
    connect(effect, &QSoundEffect::statusChanged, this, [this, effect] {
        if (effect->status() == QSoundEffect::Error && current_ == effect) {
            current_ = nullptr;
            QApplication::beep();
        }
    });
    effect->setSource(QUrl::fromLocalFile(path));
    effects_.insert(path, effect);
    return effect;
}

void QtSoundPlayer::play(const QString& name) {
    if (current_)
        current_->stop();
    current_ = nullptr;
    const QString path = sounds_.find(name);
    if (path.isEmpty()) {
        QApplication::beep();
        return;
    }
    QSoundEffect* effect = effectFor(path);
    if (effect->status() == QSoundEffect::Error) {
        QApplication::beep();
        return;
    }
    current_ = effect;
    effect->play();
}

} // namespace wortblick
