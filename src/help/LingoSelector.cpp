/*
 * A fixed-size dialog holding a LanguageBox and a Cancel button, centred on the primary screen. A
 * language choice is applied through chooseLanguage and answers 1; Cancel answers 2.
 */
#include "LingoSelector.h"

#include "LanguageBox.h"
#include "platform/Twips.h"
#include "state/AppState.h"
#include "widgets/Widgets.h"

#include <QGuiApplication>
#include <QScreen>

namespace wortblick {

LingoSelector::LingoSelector(AppState& app)
    // Closed by the window manager, it answers as "Cancel".
    : AnsweredOnce({2}, nullptr, QStringLiteral("LingoSelector")), app_(app) {
    setFixedSize(px(QSize(5490, 2055)));
    languageBox_ = new LanguageBox(this, 2055);
    connect(languageBox_, &LanguageBox::chosen, this, [this](int language) {
        chooseLanguage(app_, language, this);
        answer(1);
    });
    comCancel_ = new FaceButton(QStringLiteral("Cancel"), languageBox_);
    placeTwips(comCancel_, 2040, 1320, 1335, 570);
    connect(comCancel_, &QPushButton::clicked, this, [this] { answer(2); });
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// The callback is registered before the dialog shows. showAt(pos()) keeps the centred position set
// by the constructor.
void LingoSelector::ask(std::function<void(int)> done) {
    expectAnswer(std::move(done));
    showAt(pos());
}

} // namespace wortblick
