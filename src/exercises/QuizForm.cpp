/*
 * Builds the quiz's verdict and final score dialog on FramedQuestion and keeps it between
 * showings. open fills the label and buttons from a QuizDialog, stores the completion through
 * expectAnswer and shows the dialog; when the dialog asks to be dressed, timer1 calls dress 20 ms
 * later, which sets the tooltips, brings in the final dialog's "Noch einmal" and hands the focus
 * to the first answer. Four buttons share two places: command1 or comAgain on the left, command2
 * or comOK on the right, and their click handlers show and hide them before or after answering. In
 * Polish, a pointer resting on command1 starts timerLabel, which shows a picture tip; moving
 * elsewhere hides it.
 */
#include "QuizForm.h"

#include "QuizTables.h"
#include "Scoring.h"
#include "content/TooltipTable.h"
#include "platform/Language.h"
#include "platform/Twips.h"
#include "state/AppState.h"
#include "widgets/PageScale.h"
#include "widgets/Widgets.h"

#include <QLabel>
#include <QMouseEvent>

namespace wortblick {

namespace {

// The Polish tooltips are shown as small pictures of their words: near the pointer, with their
// top left this far up and to the left of it.
const QPoint polishTipOffset(240, 300);

// Mouse-transparent because the tip is placed under the pointer: otherwise it would take the moves
// meant for command1 and the dialog's background. Sized unscaled so PageScale can scale it with
// the page.
QLabel* polishTip(const QString& text, QWidget* parent) {
    auto* tip = new QLabel(text, parent);
    tip->setStyleSheet(QStringLiteral("background: #FFFFE1; color: black; border: 1px solid black;"
                                      " padding: 1px 3px;"));
    tip->setAttribute(Qt::WA_TransparentForMouseEvents);
    tip->hide();
    tip->resize(PageScale::unscaled(tip, tip->sizeHint()));
    return tip;
}

} // namespace

// timer1 waits 20 ms before dressing, timerLabel 700 ms before a Polish tip.
QuizForm::QuizForm(AppState& app, QWidget* window, QWidget* picture1)
    : FramedQuestion({false}, QStringLiteral("QuizForm"), QSize(3615, 1635), window, picture1),
      timer1(app.platform.clock, 20), timerLabel(app.platform.clock, 700), app_(app) {
    // Tracking delivers moves without a pressed button, which mouseMoveEvent needs to hide the
    // Polish tips.
    setMouseTracking(true);

    // Holds the focus while the dialog comes up, until it is dressed and its first answer
    // takes the focus: a key still down from the scene answers nothing.
    picture1_ = new QWidget(this);
    picture1_->setFocusPolicy(Qt::StrongFocus);
    // One twip at the corner: it cannot be seen but can still hold the focus.
    placeTwips(picture1_, 0, 0, 1, 1);

    label1_ = new QLabel(this);
    label1_->setFont(labelFont(12));
    label1_->setAlignment(Qt::AlignCenter);
    // Plain text keeps a verdict or score sentence from being read as markup.
    label1_->setTextFormat(Qt::PlainText);
    placeTwips(label1_, 120, 180, 3375, 495);

    command1_ = new FaceButton(QStringLiteral("Weiter"), this);
    command2_ = new FaceButton(QStringLiteral("Beenden"), this);
    comAgain_ = new FaceButton(QStringLiteral("Noch einmal"), this);
    comOK_ = new FaceButton(QStringLiteral("Beenden"), this);
    // Left and right places are shared; the final dialog swaps command1 and command2 for comAgain
    // and comOK.
    for (FaceButton* left : {command1_, comAgain_})
        placeTwips(left, 120, 840, 1575, 495);
    for (FaceButton* right : {command2_, comOK_})
        placeTwips(right, 1920, 840, 1575, 495);
    comAgain_->hide();
    comOK_->hide();
    // Only these two buttons feed eventFilter: command1 starts the Polish tip, command2 hides it.
    command1_->setMouseTracking(true);
    command2_->setMouseTracking(true);
    command1_->installEventFilter(this);
    command2_->installEventFilter(this);

    nextPolish_ = polishTip(QStringLiteral("Dalej"), this);
    tryAgainPolish_ = polishTip(QStringLiteral("Spróbuj jeszcze raz"), this);

    // Stopping timerLabel keeps a tip from appearing after the dialog has answered.
    connect(command1_, &QPushButton::clicked, this, [this] {
        timerLabel.stop();
        hidePolishTips();
        comAgain_->hide();
        answer(true);
    });
    connect(command2_, &QPushButton::clicked, this, [this] {
        hidePolishTips();
        comAgain_->hide();
        command1_->setFocus();
        answer(false);
    });
    // Shows command1 again for the next showing; true after the final dialog makes QuizRun restart
    // the quiz.
    connect(comAgain_, &QPushButton::clicked, this, [this] {
        timerLabel.stop();
        hidePolishTips();
        comAgain_->hide();
        command1_->show();
        command1_->setFocus();
        answer(true);
    });
    // Answers false first, then restores command1 and command2 for the next showing.
    connect(comOK_, &QPushButton::clicked, this, [this] {
        hidePolishTips();
        answer(false);
        command1_->show();
        command2_->show();
        comOK_->hide();
    });

    // The two tooltips are set again for each language the application takes.
    followLanguage(app, [this](int language) {
        command1_->setToolTip(shellTooltip(ShellControl::QuizFormNext, language));
        command2_->setToolTip(shellTooltip(ShellControl::QuizFormEnd, language));
    });
    timer1.onTimeout([this] {
        timer1.stop();
        dress();
    });
    timerLabel.onTimeout([this] {
        timerLabel.stop();
        showPolishTip();
    });
}

void QuizForm::open(const QuizDialog& dialog, int score, int topOffset,
                    std::function<void(bool)> done) {
    // Kept for dress, which runs later from timer1.
    shown_ = dialog;
    score_ = score;
    expectAnswer(std::move(done));
    const int language = app_.languageIndex;
    label1_->setText(dialog.label);
    // Only comOK shows at first; dress adds comAgain, since it follows comOK's visibility.
    if (dialog.kind == QuizDialog::Kind::Final) {
        command1_->hide();
        command2_->hide();
        comOK_->show();
    } else {
        command1_->setText(dialog.command1);
        applyTooltip(command1_, dialog.command1Tip, language, score);
        command2_->show();
        comOK_->hide();
    }
    // Over the mode bar below the scene; across the screen it stays where it was made, centred
    // (or where the topic moved it).
    if (dialog.dress)
        timer1.start();
    showBelowScene(topOffset);
}

void QuizForm::cancel() {
    hidePolishTips();
    FramedQuestion::cancel();
}

void QuizForm::stopTimers() {
    timer1.stop();
    timerLabel.stop();
}

void QuizForm::dress() {
    const int language = app_.languageIndex;
    // comAgain is shown exactly when comOK is, that is in the final dialog.
    comAgain_->setVisible(comOK_->isVisibleTo(this));
    if (shown_.kind != QuizDialog::Kind::Final) {
        // A retry dialog carries the "Wrong" tooltip on its label; a "Weiter" dialog has none, so
        // the label's old tooltip is cleared and command1 comes back.
        if (shown_.labelTip) {
            applyTooltip(label1_, shown_.labelTip, language, score_);
        } else {
            label1_->setToolTip({});
            command1_->show();
            comAgain_->hide();
        }
    } else {
        applyTooltip(label1_, shown_.labelTip, language, score_);
        applyTooltip(comAgain_, &quizTooltip(QuizTip::FinalAgain), language, score_);
        applyTooltip(comOK_, &quizTooltip(QuizTip::FinalEnd), language, score_);
    }
    // Only now does the first answer take the focus from picture1_.
    focusFirstAnswer();
}

// On command1 the position is recorded in command1's coordinates and timerLabel restarted, so the
// tip shows only after 700 ms without movement, and not while a tip is already up.
bool QuizForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == command1_) {
            const bool tipShowing = nextPolish_->isVisible() || tryAgainPolish_->isVisible();
            if (isPolish(app_.languageIndex) && !tipShowing) {
                restAt_ = static_cast<QMouseEvent*>(event)->position().toPoint();
                timerLabel.stop();
                timerLabel.start();
            }
        } else if (watched == command2_) {
            timerLabel.stop();
            hidePolishTips();
        }
    }
    // The base class still sees every event, whatever was done here.
    return FramedQuestion::eventFilter(watched, event);
}

void QuizForm::mouseMoveEvent(QMouseEvent* event) {
    FramedQuestion::mouseMoveEvent(event);
    // The button passes its movements on to the dialog; they are not the background's.
    if (childAt(event->position().toPoint()) == command1_)
        return;
    timerLabel.stop();
    hidePolishTips();
}

void QuizForm::showPolishTip() {
    // The caption picks the tip: "Noch einmal" on a retry, anything else the "Weiter" tip.
    QLabel* tip =
        command1_->text() == QStringLiteral("Noch einmal") ? tryAgainPolish_ : nextPolish_;
    // restAt_ is relative to command1, so its top left is added; the tip's top left ends 240 twips
    // left of and 300 up from the pointer.
    tip->move(PageScale::baseGeometry(command1_).topLeft() +
              px(PageScale::pageTwips(this, restAt_)) - px(polishTipOffset));
    tip->show();
    tip->raise();
}

void QuizForm::hidePolishTips() {
    nextPolish_->hide();
    tryAgainPolish_->hide();
}

// Clicking the visible button runs its handler, so the buttons are restored as after a real click.
void QuizForm::closedByWindowManager() {
    // The window manager's close answers as "Beenden" does.
    (comOK_->isVisibleTo(this) ? comOK_ : command2_)->click();
}

} // namespace wortblick
