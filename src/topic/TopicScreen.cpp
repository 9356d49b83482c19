#include "TopicScreen.h"

#include "TopicTables.h"
#include "app/AppState.h"
#include "app/ScreenPlacement.h"
#include "app/Widgets.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>

namespace wortblick {

// The green rim behind the button of the running mode.
class ModeHighlight : public QWidget {
  public:
    explicit ModeHighlight(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1));
        p.setBrush(QColor(0xC0, 0xFF, 0xC0));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
};

namespace {
const QColor screenGrey(0xC0, 0xC0, 0xC0);
// The scene picture area; single topics differ a little, their scene files say by how much.
const int sceneWidth = 13935;
const int sceneHeight = 9999;
} // namespace

TopicScreen::TopicScreen(AppState& app, TopicHost& host, int topicIndex)
    : QWidget(nullptr, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      languageTimer(app.platform.clock, 20), soundTimer1(app.platform.clock, 20),
      labelTimer1(app.platform.clock, 300), labelTimer2(app.platform.clock, 20),
      soundTimer2(app.platform.clock, 500), timerContinue(app.platform.clock, 2000),
      soundTimer3(app.platform.clock, 20), soundTimer4(app.platform.clock, 100),
      soundTimer5(app.platform.clock, 800), soundTimer6(app.platform.clock, 20),
      labelTimer3(app.platform.clock, 500), pauseTimer1(app.platform.clock, 100),
      timerFlash(app.platform.clock, 500), timerFlash2(app.platform.clock, 500),
      timerWait(app.platform.clock, 3000), timerWait2(app.platform.clock, 400), app_(app),
      host_(host), topic_(topicInfo(topicIndex)),
      verticalBar_(topicFrameInfo(topicIndex).verticalModeBar) {
    if (topic_.sentencePauseMs > 0)
        timerContinue.setInterval(topic_.sentencePauseMs);
    for (Timer* t : {&soundTimer1, &labelTimer1, &labelTimer2, &soundTimer2, &timerContinue,
                     &timerWait, &timerWait2, &timerFlash, &timerFlash2, &soundTimer3, &soundTimer4,
                     &soundTimer5, &soundTimer6, &labelTimer3, &pauseTimer1})
        modeTimers_.append(t);

    setWindowTitle(QStringLiteral("Wortblick - ") + topic_.title);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, screenGrey);
    setPalette(pal);
    buildControls();

    languageTimer.onTimeout([this] { languageStep(); });

    // Load.
    app_.windowMaximised = false;
    move(px(app_.homeLeft), px(app_.homeTop));
    picture1_->move(0, 0);
    if (!topic_.background.isEmpty())
        picture1_->setPicture(app_.platform.pictures.load(topic_.background));
}

TopicScreen::~TopicScreen() = default;

QWidget* TopicScreen::shape3() const {
    return shape3_;
}

void TopicScreen::buildControls() {
    picture1_ = new PictureBox(this, screenGrey);
    picture1_->setFocusPolicy(Qt::StrongFocus);
    placeTwips(picture1_, 0, 0, sceneWidth, sceneHeight);

    // The highlight is made first, so that it lies behind the buttons.
    shape3_ = new ModeHighlight(picture1_);
    const QPoint loadPlace = modebar::highlightLoadPlace(verticalBar_);
    placeTwips(shape3_, loadPlace.x(), loadPlace.y(), modebar::HighlightWidth,
               modebar::HighlightHeight);

    for (int i = 0; i < ModeButtonCount; ++i) {
        buttons_[i] = new FaceButton(modebar::caption(i), picture1_);
        const QPoint at = modebar::buttonPlace(i, verticalBar_);
        placeTwips(buttons_[i], at.x(), at.y(), modebar::ButtonWidth, modebar::ButtonHeight);
        connect(buttons_[i], &QPushButton::clicked, this, [this, i] { modeSwitch(i); });
    }

    label_ = new QLabel(picture1_);
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(14.25);
    label_->setFont(font);
    label_->setAlignment(Qt::AlignCenter);
    label_->setStyleSheet(QStringLiteral("background: %1; color: black; border: 1px solid black;")
                              .arg(topic_.topicIndex == DepStore ? QStringLiteral("#FFFFFF")
                                                                 : QStringLiteral("#FFFFE0")));
    label_->setFixedHeight(px(420));
    label_->hide();
}

void TopicScreen::setMaximised(bool maximised) {
    setWindowState(maximised ? Qt::WindowMaximized : Qt::WindowNoState);
    placeFullSizeScreen(*this, *picture1_, app_);
}

void TopicScreen::startOpeningTimers() {
    languageTimer.start();
}

void TopicScreen::languageStep() {
    languageTimer.stop();
    const int language = app_.languageIndex;
    for (int i = 0; i < ModeButtonCount; ++i)
        buttons_[i]->setToolTip(modeButtonTooltip(topic_.topicIndex, i, language));
    applyOwnTooltips(language);
    modeSwitch(WordsMode);
}

void TopicScreen::moveHighlight(int mode) {
    const QPoint at = modebar::highlightPlace(mode, verticalBar_);
    shape3_->move(px(at));
}

void TopicScreen::modeSwitch(int i) {
    if (unloaded_ || (screenMode_ > NoMode && screenMode_ == i))
        return;
    beforeModeSwitch(i);
    for (Timer* timer : modeTimers_)
        timer->stop();
    shape3_->hide();
    label_->setText({});
    label_->hide();
    hideOwnControls();
    screenMode_ = i;
    if (i > NoMode && (i != WritingMode || topicFrameInfo(topic_.topicIndex).highlightInWriting))
        shape3_->show();

    const TopicFrameInfo& frame = topicFrameInfo(topic_.topicIndex);
    switch (i) {
    case MenuMode:
        host_.startTimerSetup();
        host_.restartMusic();
        unload();
        return;
    case WordsMode:
        moveHighlight(WordsMode);
        enterWords();
        break;
    case SentencesMode:
        startSentences();
        moveHighlight(SentencesMode);
        break;
    case QuizMode:
        label_->move(label_->x(), px(frame.quizLabelTop));
        moveHighlight(QuizMode);
        quiz();
        break;
    case WritingMode:
        moveHighlight(WritingMode);
        startWriting();
        break;
    case TestMode:
        label_->move(label_->x(), px(frame.testLabelTop));
        moveHighlight(TestMode);
        startTest();
        break;
    default:
        return;
    }
    picture1_->setFocus();
}

void TopicScreen::unload() {
    if (unloaded_)
        return;
    unloaded_ = true;
    languageTimer.stop();
    for (Timer* timer : modeTimers_)
        timer->stop();
    hide();
    host_.topicClosed();
}

void TopicScreen::closeEvent(QCloseEvent* event) {
    // The close box ends the screen without the music or the index page's re-placing.
    event->accept();
    unload();
}

void TopicScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isVisible())
        placeFullSizeScreen(*this, *picture1_, app_);
}

void TopicScreen::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isVisible())
        placeFullSizeScreen(*this, *picture1_, app_);
}

} // namespace wortblick
