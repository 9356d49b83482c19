/*
 * Builds the two dialogs of the Test mode: the result dialog, which shows the score and answers
 * through a completion, and the review dialog, which is placed so the shown error's object stays
 * uncovered. Both are laid out in twips. The result dialog fills its labels in open(), adds its
 * language tooltips only when timer1 fires 20 ms later, then hands the focus to its first visible
 * answer.
 */
#include "TestForms.h"

#include "platform/Twips.h"
#include "state/AppState.h"
#include "widgets/PageScale.h"
#include "widgets/Widgets.h"

#include <QLabel>

namespace wortblick {

TestForm::TestForm(AppState& app, QWidget* window, QWidget* picture1)
    : FramedQuestion({false}, QStringLiteral("TestForm"), QSize(3810, 2055), window, picture1),
      timer1(app.platform.clock, 20), app_(app) {
    // Holds the focus until the dialog is dressed and its first answer takes it.
    picture1_ = new QWidget(this);
    picture1_->setFocusPolicy(Qt::StrongFocus);
    placeTwips(picture1_, 0, 0, 1, 1);

    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(12);
    font.setBold(true);
    label1_ = new QLabel(this);
    label2_ = new QLabel(this);
    for (QLabel* label : {label1_, label2_}) {
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        label->setTextFormat(Qt::PlainText);
    }
    placeTwips(label1_, 0, 240, 3810, 375);
    placeTwips(label2_, 0, 720, 3810, 375);

    comYes_ = new FaceButton(QStringLiteral("Ja"), this);
    comOK_ = new FaceButton(QStringLiteral("OK"), this);
    comNo_ = new FaceButton(QStringLiteral("Nein"), this);
    // OK overlaps both Ja and Nein; open() shows either OK alone or Ja with Nein, so they are
    // never seen together.
    placeTwips(comYes_, 240, 1200, 1335, 495);
    placeTwips(comOK_, 1200, 1200, 1335, 495);
    placeTwips(comNo_, 2160, 1200, 1335, 495);
    comYes_->setToolTip(QStringLiteral(" Yes "));
    comNo_->setToolTip(QStringLiteral(" No "));
    connect(comYes_, &QPushButton::clicked, this, [this] { answer(true); });
    // OK and Nein both complete with false, so the caller only learns whether the errors are
    // wanted.
    connect(comOK_, &QPushButton::clicked, this, [this] { answer(false); });
    connect(comNo_, &QPushButton::clicked, this, [this] { answer(false); });

    timer1.onTimeout([this] {
        timer1.stop();
        dress();
    });
}

void TestForm::open(const TestResult& result, std::function<void(bool)> done) {
    result_ = result;
    // The completion is registered before the dialog shows, and result_ is kept for dress(), which
    // runs after this returns.
    expectAnswer(std::move(done));
    label1_->setText(result.label1);
    label2_->setText(result.label2);
    comYes_->setVisible(!result.allRight);
    comNo_->setVisible(!result.allRight);
    comOK_->setVisible(result.allRight);
    timer1.start();
    showCentred(TestFormOffset);
}

void TestForm::dress() {
    const int language = app_.languageIndex;
    // The score tooltip gets score and length as its two arguments, for example 25 and 32.
    applyTooltip(label1_, &testTooltip(TestTip::Score), language, result_.score, result_.length);
    applyTooltip(label2_, &testTooltip(result_.allRight ? TestTip::Excellent : TestTip::ShowErrors),
                 language);
    focusFirstAnswer();
}

TestNextForm::TestNextForm(AppState& app, QWidget* window, QWidget* picture1)
    : SentencesDialog(app, window, picture1) {
    setObjectName(QStringLiteral("TestNextForm"));
}

void TestNextForm::openAt(const DialogPlace& place, std::function<void(ReviewAnswer)> done) {
    place_ = place;
    // place_ must be set first because placement() reads it. The answer is converted by number, so
    // SentencesAnswer's values have to match ReviewAnswer's 1, 2 and 3.
    move(placement());
    open([done = std::move(done)](SentencesAnswer answer) { done(ReviewAnswer(int(answer))); });
}

QPoint TestNextForm::placement() const {
    // The top is measured from the scene picture's top edge inside the owner window; a left
    // offset, where given, is measured from the scene's left edge, and otherwise the dialog is
    // centred.
    const int top = ownerWindow()->y() + sceneArea()->y() + PageScale::pixels(this, place_.top);
    if (place_.left)
        return {ownerWindow()->x() + sceneArea()->x() + PageScale::pixels(this, *place_.left), top};
    return {centredLeft(ownerWindow(), width()), top};
}

} // namespace wortblick
