#include "TopicScreen.h"

#include "SceneMarks.h"
#include "SentencesDialog.h"
#include "SentencesMode.h"
#include "TopicTables.h"
#include "WordsMode.h"
#include "WordsTables.h"
#include "app/AppState.h"
#include "app/ScreenPlacement.h"
#include "app/Widgets.h"
#include "content/Vocabulary.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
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
const QSize commonSceneSize(13935, 9999);
const int labelHeight = 420;

int mouseButtonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}
} // namespace

TopicScreen::TopicScreen(AppState& app, TopicHost& host, int topicIndex,
                         std::optional<SceneLayout> scene)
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
      scene_(scene ? std::move(*scene) : sceneLayout(topic_.form)),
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
    words_ = std::make_unique<WordsModeHandlers>(*this);
    sentences_ = std::make_unique<SentencesModeHandlers>(*this, *marks_);
    connectPointer();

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
QLabel* TopicScreen::label() const {
    return label_;
}
SentencesDialog& TopicScreen::sentencesDialog() const {
    return sentences_->dialog();
}

const SceneRegion* TopicScreen::sceneRegion(int index) const {
    for (const SceneRegion& r : scene_.regions)
        if (r.index == index)
            return &r;
    return nullptr;
}

void TopicScreen::buildControls() {
    picture1_ = new PictureBox(this, screenGrey);
    picture1_->setFocusPolicy(Qt::StrongFocus);
    const QSize sceneSize = scene_.isEmpty() ? commonSceneSize : scene_.picture;
    placeTwips(picture1_, 0, 0, sceneSize.width(), sceneSize.height());

    // The regions and marks lie beneath the mode bar and the label.
    marks_ = std::make_unique<SceneMarks>(*picture1_, scene_, topic_, app_.platform.pictures);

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

    label_ = new ClickLabel(picture1_);
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(14.25);
    label_->setFont(font);
    label_->setAlignment(Qt::AlignCenter);
    label_->setStyleSheet(QStringLiteral("background: %1; color: black; border: 1px solid black;")
                              .arg(topic_.topicIndex == DepStore ? QStringLiteral("#FFFFFF")
                                                                 : QStringLiteral("#FFFFE0")));
    label_->setTextFormat(Qt::PlainText);
    label_->resize(label_->width(), px(labelHeight));
    label_->hide();
}

void TopicScreen::connectPointer() {
    setMouseTracking(true);
    const QList<ClickLabel*>& frames = marks_->clickFrames();
    for (qsizetype k = 0; k < frames.size(); ++k) {
        ClickLabel* frame = frames[k];
        const int index = scene_.regions[k].index;
        frame->onPress = [this](Qt::MouseButton button, QPoint) {
            app_.lastMouseButton = mouseButtonCode(button);
        };
        frame->onMove = [this, index](QPoint at) { regionHovered(index, at); };
        frame->onClick = [this, index] { regionClicked(index); };
    }
    picture1_->onMove = [this](QPoint) {
        words_->leave();
        pointerOverScene();
    };
    label_->onMove = [this](QPoint) { words_->leave(); };
    // In the exercises a click on the label speaks the question again.
    label_->onClick = [this] {
        if (screenMode_ > SentencesMode)
            soundTimer3.start();
    };
}

void TopicScreen::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    words_->leave();
}

void TopicScreen::regionHovered(int region, QPoint at) {
    words_->hover(region, at);
}

void TopicScreen::regionClicked(int region) {
    if (app_.lastMouseButton != 1)
        return;
    const int index = wordsRules(topic_.topicIndex).clickTarget(wordIndexFor(region));
    if (clickIgnored(index))
        return;
    if (screenMode_ == WordsMode)
        words_->click(region, index);
    else if (screenMode_ == QuizMode || screenMode_ == TestMode)
        exerciseClick(index);
}

bool TopicScreen::clickIgnored(int index) const {
    return wordsRules(topic_.topicIndex).ignoredClicks.contains(index);
}

void TopicScreen::wordList(int region) {
    if (const std::optional<QString> word = wordTable(topic_.topicIndex).entry(region))
        currentWord_ = *word;
}

bool TopicScreen::wordShows(int) const {
    return words_->floatingLabelShows();
}
void TopicScreen::showWord() {
    words_->showFloatingLabel();
}
void TopicScreen::hideWord() {
    words_->hideFloatingLabel();
}

void TopicScreen::startSentences() {
    sentences_->start();
}
void TopicScreen::presentSentence(int n) {
    sentences_->presentFrameOrPicture(n);
}
void TopicScreen::showSentenceLabel(int n) {
    sentences_->showLabel(n);
}
void TopicScreen::withdrawSentence(int n, bool ending) {
    sentences_->withdraw(n, ending);
}

void TopicScreen::endMode() {
    screenMode_ = NoMode;
    shape3_->hide();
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
    sentences_->cancel();
    shape3_->hide();
    label_->setText({});
    label_->hide();
    marks_->hideAll();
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
    sentences_->cancel();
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
