/*
 * Builds and runs one topic's window: a scalable scene picture carrying the region marks, the mode
 * highlight, the mode buttons and the floating label. Pointer input on these is passed to the
 * controller of the running mode. The constructor builds the controls, fills the roles with the
 * common ones and hands parts and roles to the Stage base; a topic subclass may then replace roles
 * through supplyRoles. Once shown, startOpeningTimers sets the tooltips and starts Words mode.
 * Each modeSwitch stops the running controller and the topic's mode timers, hides everything and
 * starts the next mode's controller, which is made the first time that mode runs. Choosing Menu,
 * or closing the window, unloads the screen once and tells the host; after that every mode switch
 * returns at once.
 */
#include "TopicScreen.h"

#include "CommonRoles.h"
#include "ModeController.h"
#include "SceneFocus.h"
#include "SceneMarks.h"
#include "SentencePresentation.h"
#include "TopicTables.h"
#include "content/RegionClicks.h"
#include "content/SoundNames.h"
#include "platform/Twips.h"
#include "state/AppState.h"
#include "widgets/PageScale.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/Widgets.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

namespace wortblick {

// The green rim behind the button of the running mode.
class ModeHighlight : public QWidget {
  public:
    // Lets pointer events pass through the highlight to the widget beneath it, so the rim never
    // takes a click or a movement from the scene.
    explicit ModeHighlight(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    // The rect is pulled in by half a pixel on each side so the 1-pixel antialiased pen falls
    // wholly inside the widget instead of being clipped at its edges.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1));
        p.setBrush(QColor(0xC0, 0xFF, 0xC0));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
};

namespace {
// Used both as the window's background and as the picture box's fill, so any area the picture does
// not cover matches the window.
const QColor screenGrey(0xC0, 0xC0, 0xC0);
} // namespace

// Stage is a base class and is built before any member, so profile() is already valid when topic_
// is initialised. scene_ is declared after topic_, so the fallback sceneLayout(topic_.form) reads
// a topic_ that is already set.
TopicScreen::TopicScreen(AppState& app, TopicHost& host, int topicIndex,
                         std::optional<SceneLayout> scene)
    : QWidget(nullptr, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      Stage(app, topicIndex), languageTimer(app.platform.clock, 20), app_(app), host_(host),
      topic_(profile().info), scene_(scene ? std::move(*scene) : sceneLayout(topic_.form)),
      verticalBar_(profile().frame.verticalModeBar) {
    setWindowTitle(QStringLiteral("Wortblick - ") + topic_.title);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, screenGrey);
    setPalette(pal);
    // The controls must exist before the page is scaled and before the roles are made, because the
    // common roles and makeScalablePage take the picture and the marks.
    buildControls();
    makeScalablePage(*this, *picture1_, app_);
    commonWords_ = std::make_unique<FloatingWord>(*this);
    commonSentences_ = std::make_unique<SentencePresentation>(*this, *marks_);
    commonAnswers_ = std::make_unique<ClickFrameAnswers>(*marks_);
    noOwnControls_ = std::make_unique<ControlsRole>();
    commonModes_ = std::make_unique<WordsAndSentences>(*this);
    // The screen keeps its own copy of the roles so that supplyRoles can replace single entries
    // and hand the whole set to the stage again.
    roles_ = {commonWords_.get(), commonSentences_.get(), commonAnswers_.get(),
              noOwnControls_.get(), commonModes_.get()};
    setStageRoles(roles_);
    // Needs marks_ and label_, which buildControls has just made.
    connectPointer();
    // The keyboard reaches a region only when a click on it would act: the same index test as
    // regionClicked. The lambda reads roles_ at call time, so a words role supplied later through
    // supplyRoles takes effect here too.
    sceneFocus_ = std::make_unique<SceneFocus>(
        *this, QList<QWidget*>(buttons_.begin(), buttons_.end()), [this](int region) {
            return !roles_.words->clickIgnored(
                clickedRegion(this->topicIndex(), roles_.words->wordIndexFor(region)));
        });

    languageTimer.onTimeout([this] { languageStep(); });

    // Load.
    app_.windowMaximised = false;
    move(px(app_.homeLeft), px(app_.homeTop));
    picture1_->move(0, 0);
    // A topic without a background file may have its scene picture drawn as the scene's
    // Picture1 control (the number and letter tiles). The picture was most likely scaled
    // for this box while the index page showed.
    QString background = topic_.background;
    // The Picture1 control's picture is used only when the topic names no background file and the
    // scene has such a control; with neither, the box keeps its grey fill.
    if (const SceneControl* drawn = scene_.control(QStringLiteral("Picture1"));
        background.isEmpty() && drawn)
        background = drawn->picture;
    if (!background.isEmpty())
        picture1_->setPicture(app_.platform.pictures, background);
    app_.platform.sound.prepare(topicSoundNames(topicIndex));
}

TopicScreen::~TopicScreen() = default;

QWidget* TopicScreen::shape3() const {
    return shape3_;
}

// Children created later stack above earlier ones: the marks first, then the highlight, then the
// buttons and last the label. The buttons therefore cover the highlight, and the label covers them
// all.
void TopicScreen::buildControls() {
    picture1_ = new PictureBox(this, screenGrey);
    picture1_->setFocusPolicy(Qt::StrongFocus);
    const QSize sceneSize = scenePictureArea(scene_);
    placeTwips(picture1_, 0, 0, sceneSize.width(), sceneSize.height());

    // The regions and marks lie beneath the mode bar and the label.
    marks_ = std::make_unique<SceneMarks>(*picture1_, scene_, topic_, app_.platform.pictures);

    // The highlight is made first, so that it lies behind the buttons.
    shape3_ = new ModeHighlight(picture1_);
    // The highlight starts at its load place before any mode has run; moveHighlight later puts it
    // behind the running mode's button.
    const QPoint loadPlace = modebar::highlightLoadPlace(verticalBar_);
    placeTwips(shape3_, loadPlace.x(), loadPlace.y(), modebar::HighlightWidth,
               modebar::HighlightHeight);

    for (int i = 0; i < ModeButtonCount; ++i) {
        buttons_[i] = new FaceButton(modebar::caption(i), picture1_);
        const QPoint at = modebar::buttonPlace(i, verticalBar_);
        placeTwips(buttons_[i], at.x(), at.y(), modebar::ButtonWidth, modebar::ButtonHeight);
        // A pointer on the mode bar is off the objects: the button passes its movements on to
        // the scene, which takes the word away.
        buttons_[i]->setMouseTracking(true);
        // Each button passes its own index i, so a click is the same as calling modeSwitch(i).
        connect(buttons_[i], &QPushButton::clicked, this, [this, i] { modeSwitch(i); });
    }
    // Esc is "Menü", while that button can be clicked.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // QAbstractButton::click does nothing on a disabled button, so Esc obeys whatever enabled
    // state the Menu button has at that moment.
    connect(escape, &QShortcut::activated, buttons_[MenuMode], &QAbstractButton::click);

    label_ = new ClickLabel(picture1_);
    label_->setFont(labelFont());
    label_->setAlignment(Qt::AlignCenter);
    // The background comes from the topic's frame row: 0xFFFFE0 becomes #ffffe0, and the
    // department store's 0xFFFFFF gives a white label.
    label_->setStyleSheet(QStringLiteral("background: %1; color: black; border: 1px solid black;")
                              .arg(QColor(QRgb(profile().frame.labelColour)).name()));
    label_->setTextFormat(Qt::PlainText);
    label_->resize(label_->width(), px(LabelHeight));
    label_->hide();

    // These parts are what a mode can reach through the stage; the screen keeps its own pointers
    // as well.
    Parts parts;
    parts.scene = &scene_;
    parts.label = label_;
    parts.marks = marks_.get();
    parts.sceneArea = picture1_;
    parts.window = this;
    for (int i = 0; i < ModeButtonCount; ++i)
        parts.modeButtons[i] = buttons_[i];
    setStageParts(parts);
}

// Click frame k belongs to scene_.regions[k]. The connections carry that region's own index, not
// k, so regions whose indices are not consecutive still report correctly.
void TopicScreen::connectPointer() {
    setMouseTracking(true);
    const QList<ClickLabel*>& frames = marks_->clickFrames();
    for (qsizetype k = 0; k < frames.size(); ++k) {
        ClickLabel* frame = frames[k];
        const int index = scene_.regions[k].index;
        connect(frame, &ClickLabel::moved, this,
                [this, index](QPoint at) { regionHovered(index, at); });
        connect(frame, &ClickLabel::clicked, this,
                [this, index](Qt::MouseButton button) { regionClicked(index, button); });
    }
    // Movement over the picture outside every frame also lets the controls role react, while
    // movement over the label or the window border only tells the mode.
    connect(picture1_, &PictureBox::moved, this, [this] { pointerOffRegions(); });
    connect(label_, &ClickLabel::moved, this, [this] { pointerLeft(); });
    // Only a left click on the label reaches the running mode; with no mode running it does
    // nothing.
    connect(label_, &ClickLabel::clicked, this, [this](Qt::MouseButton button) {
        if (running_ && button == Qt::LeftButton)
            running_->labelClicked();
    });
}

void TopicScreen::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    pointerLeft();
}

void TopicScreen::pointerOffRegions() {
    pointerLeft();
    roles_.controls->pointerOverScene();
}

void TopicScreen::pointerLeft() {
    if (running_)
        running_->pointerLeft();
}

void TopicScreen::regionHovered(int region, QPoint at) {
    if (running_)
        running_->regionHovered(region, at);
}

// With the default roles, wordIndexFor returns the region itself and clickIgnored rejects a
// negative index. A region for which clickedRegion gives -1 is therefore dropped before any mode
// sees it. The mode receives both the region and the resolved index.
void TopicScreen::regionClicked(int region, Qt::MouseButton button) {
    // Only the left button acts; ignored regions do nothing in any mode.
    if (button != Qt::LeftButton)
        return;
    const int index = clickedRegion(topicIndex(), roles_.words->wordIndexFor(region));
    if (roles_.words->clickIgnored(index) || !running_)
        return;
    running_->regionClicked(region, index);
}

// Only non-null entries replace the current role. A topic that supplies just a controls role keeps
// the common words, sentences, answers and modes roles. The merged set is passed to the stage
// again so that both views agree.
void TopicScreen::supplyRoles(const TopicRoles& roles) {
    if (roles.words)
        roles_.words = roles.words;
    if (roles.sentences)
        roles_.sentences = roles.sentences;
    if (roles.answers)
        roles_.answers = roles.answers;
    if (roles.controls)
        roles_.controls = roles.controls;
    if (roles.modes)
        roles_.modes = roles.modes;
    setStageRoles(roles_);
}

// controllerMade_ records that makeController was called even when it returned null, so a mode
// without a controller is not asked for again. Indices at or below NoMode, or at or beyond
// ModeButtonCount, give null.
ModeController* TopicScreen::controller(int mode) {
    if (mode <= NoMode || mode >= ModeButtonCount)
        return nullptr;
    if (!controllerMade_[mode]) {
        controllers_[mode] = roles_.modes->makeController(mode);
        controllerMade_[mode] = true;
    }
    return controllers_[mode].get();
}

// The mode that ended is taken before screenMode_ is reset, so the controls role learns which one
// it was.
void TopicScreen::endMode() {
    const int ended = std::exchange(screenMode_, NoMode);
    running_ = nullptr;
    shape3_->hide();
    roles_.controls->modeEnded(ended);
    sceneFocus_->modeChanged(NoMode);
}

void TopicScreen::setMaximised(bool maximised) {
    app_.windowMaximised = maximised;
    restoreFullSizeScreen(*this, *picture1_, app_);
}

// Fires languageStep once after the timer's 20 ms.
void TopicScreen::startOpeningTimers() {
    languageTimer.start();
}

// Stops the timer first so the step runs only once. The controls role may map the app's language
// to another one for the mode buttons, while its own tooltips get the app's language unchanged.
void TopicScreen::languageStep() {
    languageTimer.stop();
    const int language = app_.languageIndex;
    for (int i = 0; i < ModeButtonCount; ++i)
        buttons_[i]->setToolTip(modeButtonTooltip(topic_.topicIndex, i,
                                                  roles_.controls->modeTooltipLanguage(language)));
    roles_.controls->applyOwnTooltips(language);
    modeSwitch(WordsMode);
}

void TopicScreen::moveHighlight(int mode) {
    const QPoint at = modebar::highlightPlace(mode, verticalBar_);
    shape3_->move(px(at));
}

// running_ is cleared before stop() is called, so pointer events arriving while the controller
// stops find no running mode. The topic's timers from addModeTimer stop as well.
void TopicScreen::stopRunningMode() {
    if (ModeController* running = std::exchange(running_, nullptr))
        running->stop();
    for (Timer* timer : modeTimers_)
        timer->stop();
}

// Clicking the button of the mode already running does nothing. While screenMode_ is NoMode, any
// index is accepted. Once the screen is unloaded, every call returns at once.
void TopicScreen::modeSwitch(int i) {
    if (unloaded_ || (screenMode_ > NoMode && screenMode_ == i))
        return;
    // Runs before anything is hidden, so the topic still sees the old mode's controls as they
    // were.
    roles_.controls->beforeModeSwitch(i);
    stopRunningMode();
    shape3_->hide();
    label_->setText({});
    label_->hide();
    marks_->hideAll();
    roles_.controls->hideOwnControls();
    screenMode_ = i;
    // The highlight stays hidden in writing mode unless the frame row allows it; in the table that
    // is Europe, World and Town.
    if (i > NoMode && (i != WritingMode || profile().frame.highlightInWriting))
        shape3_->show();

    const TopicFrameInfo& frame = profile().frame;
    switch (i) {
    // Menu restarts the host's timers and music and closes the screen; it does not move the
    // highlight and starts no controller.
    case MenuMode:
        host_.startTimerSetup();
        host_.restartMusic();
        unload();
        return;
    case QuizMode:
        // The label keeps its horizontal place and only changes row; for Shops the quiz puts it at
        // 8790 twips and the test at 8880.
        label_->move(PageScale::baseGeometry(label_).x(), px(frame.quizLabelTop));
        break;
    case TestMode:
        label_->move(PageScale::baseGeometry(label_).x(), px(frame.testLabelTop));
        break;
    case WordsMode:
    case SentencesMode:
    case WritingMode:
        break;
    // An index this switch does not know leaves the screen cleared, with screenMode_ set to that
    // index and no controller started.
    default:
        return;
    }
    moveHighlight(i);
    // A null controller still leaves the mode shown with its highlight; it simply receives no
    // pointer input.
    running_ = controller(i);
    if (running_)
        running_->start();
    roles_.controls->modeStarted(i);
    sceneFocus_->modeChanged(i);
    // Gives the picture the keyboard focus so that scene focus works right after the switch.
    picture1_->setFocus();
}

// Every controller made so far is stopped, not only the running one.
void TopicScreen::unload() {
    if (unloaded_)
        return;
    unloaded_ = true;
    languageTimer.stop();
    stopRunningMode();
    for (auto& c : controllers_)
        if (c)
            c->stop();
    hide();
    host_.topicClosed();
}

// Accepting the event lets the window close; unload then reports to the host just as Menu does.
void TopicScreen::closeEvent(QCloseEvent* event) {
    // The close box ends the screen without the music or the index page's re-placing.
    event->accept();
    unload();
}

// Sizes are applied only while the window is shown, so resizes during construction or after unload
// are ignored.
void TopicScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isVisible())
        placeFullSizeScreen(*this, *picture1_, app_);
}

// Maximising, minimising or restoring the window changes its size without a resize of the picture,
// so the page is placed again here.
void TopicScreen::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isVisible())
        placeFullSizeScreen(*this, *picture1_, app_);
}

} // namespace wortblick
