#include "LingoSelector.h"

#include "LanguageBox.h"
#include "platform/Twips.h"
#include "state/AppState.h"
#include "widgets/Widgets.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace wortblick {

LingoSelector::LingoSelector(AppState& app)
    : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint), app_(app) {
    setObjectName(QStringLiteral("LingoSelector"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(px(QSize(5490, 2055)));
    languageBox_ = new LanguageBox(this, 2055);
    languageBox_->onChoose = [this](int language) {
        chooseLanguage(app_, language, this);
        finish(1);
    };
    comCancel_ = new FaceButton(QStringLiteral("Cancel"), languageBox_);
    placeTwips(comCancel_, 2040, 1320, 1335, 570);
    connect(comCancel_, &QPushButton::clicked, this, [this] { finish(2); });
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void LingoSelector::ask(std::function<void(int)> done) {
    done_ = std::move(done);
    show();
    raise();
    activateWindow();
}

void LingoSelector::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (isVisible())
        finish(2);
}

void LingoSelector::finish(int result) {
    hide();
    if (auto done = std::exchange(done_, nullptr))
        done(result);
}

} // namespace wortblick
