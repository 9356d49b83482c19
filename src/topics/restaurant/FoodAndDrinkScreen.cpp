/*
 * Runs the restaurant screen's mode-dependent scene. It swaps the scene picture per mode and shows
 * the menu entries in Words mode and its own quiz frames in Quiz and Test mode. The dish frame
 * stands beside the menu or on the table. showDish and clearDish keep dish_ and the frame's
 * picture in step, and menuWords_, built on this screen, supplies the word role. Two Polish
 * headings get a hover picture, withdrawn by left clicks on entries or quiz frames, by the pointer
 * over the scene and by mouse moves on the screen.
 */
#include "FoodAndDrinkScreen.h"

#include "content/SoundNames.h"
#include "exercises/ExerciseHooks.h"
#include "platform/Language.h"
#include "platform/PictureLoader.h"
#include "platform/TextPicture.h"
#include "platform/Twips.h"
#include "state/AppState.h"
#include "topic/ModeBar.h"
#include "topic/SceneMarks.h"
#include "topic/TopicTables.h"
#include "widgets/Widgets.h"

#include <QLabel>

namespace wortblick {

namespace {

const char* const menuPage = "blank.gif";
const char* const writingTable = "FoodAndDrink\\Background2.jpg";

// The dish frame: where it stands beside the menu card and on the laid table.
const QPoint dishAtMenu(1260, 1320);
const QPoint dishAtTable(5580, 3240);
// Like the points above, these are in twips; the dish box is inset 30 twips from the frame's
// top-left corner.
const QSize dishFrameSize(2740, 2750);
const QRect dishBoxInFrame(30, 30, 2655, 2655);
const QColor dishFrameColour(0x4B, 0x12, 0x4F);

// The headings that show their Polish word as a picture.
const int polishHeadings[2] = {36, 37};
const char* const polishWords[2] = {"Śniadanie", "Przekąski"};
const QSize polishSize(1245, 285);

// The dish number is zero-padded to two digits: dish 7 gives FoodAndDrink\resto07.bmp, and dish 12
// gives resto12.bmp.
QString dishPicture(int dish) {
    return QStringLiteral("FoodAndDrink\\resto%1.bmp").arg(dish, 2, 10, QLatin1Char('0'));
}

// The restaurant's exercises: a wrong click on one egg when the other was asked is answered by
// a recording that says both ("ein gekochtes Ei, kein Spiegelei"). The word being written is
// the dish on the laid table; the frames of the restaurant scene mark nothing there.
class FoodAndDrinkHooks : public ExerciseHooks {
  public:
    using ExerciseHooks::ExerciseHooks;
    int writingMarkRegion(int) const override { return -1; }
    // This starts from the common sounds and replaces only the clicked word's sound when a
    // contrast recording exists for this asked and clicked pair. An empty name keeps the default.
    WrongAnswerSounds wrongAnswer(int asked, int clicked) const override {
        WrongAnswerSounds sounds = ExerciseHooks::wrongAnswer(asked, clicked);
        if (const QString contrast = contrastWordSoundName(topicIndex(), asked, clicked);
            !contrast.isEmpty())
            sounds.clickedWord = contrast;
        return sounds;
    }
};

} // namespace

// scenePicture_ starts as the topic's background, so loadScenePicture does not reload the
// restaurant picture for modes that use it.
FoodAndDrinkScreen::FoodAndDrinkScreen(AppState& app, TopicHost& host, int topicIndex,
                                       std::optional<SceneLayout> scene)
    : CommonTopicScreen(app, host, topicIndex, std::move(scene)), menuWords_(*this, *this) {
    supplyExerciseHooks(std::make_unique<FoodAndDrinkHooks>(topicIndex));
    supplyRoles({.words = &menuWords_, .answers = this, .controls = this});
    scenePicture_ = this->topic().background;
    buildMenuCard();
    buildQuizFrames();
    buildDishFrame();
    buildPolishHeadings();
}

// Entries are the scene's click frames with an index below MenuEntryCount. All their existing
// clicked connections are dropped and replaced by one that first withdraws the Polish headings on
// a left click, then passes the click with any button to regionClicked. Entries stay hidden until
// Words mode.
void FoodAndDrinkScreen::buildMenuCard() {
    for (const SceneRegion& region : scene().regions) {
        ClickLabel* entry = marks().clickFrame(region.index);
        if (!entry || region.index >= MenuEntryCount)
            continue;
        dressMenuEntry(*entry, region.index);
        // A click on any entry also puts the Polish headings away.
        const int index = region.index;
        disconnect(entry, &ClickLabel::clicked, nullptr, nullptr);
        connect(entry, &ClickLabel::clicked, this, [this, index](Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                hidePolishHeadings();
            regionClicked(index, button);
        });
        entry->hide();
    }
}

// The quiz frames are separate click labels on the scene picture. Frame i reports region i to
// regionClicked, and answerControl returns it for index i. Moving over one calls
// pointerOffRegions.
void FoodAndDrinkScreen::buildQuizFrames() {
    for (int i = 0; i < int(quizFrame_.size()); ++i) {
        const SceneControl* c = scene().control(QStringLiteral("QuizFrame"), i);
        if (!c)
            continue;
        auto* frame = new ClickLabel(picture1());
        frame->setObjectName(QStringLiteral("QuizFrame(%1)").arg(i));
        placeTwips(frame, c->rect.x(), c->rect.y(), c->rect.width(), c->rect.height());
        connect(frame, &ClickLabel::moved, this, [this] { pointerOffRegions(); });
        connect(frame, &ClickLabel::clicked, this, [this, i](Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                hidePolishHeadings();
            regionClicked(i, button);
        });
        frame->hide();
        quizFrame_[i] = frame;
    }
}

// Picture5 is a plain coloured widget that forms the frame's border, and Picture4 inside it holds
// the dish on white. Both ignore the mouse so clicks reach the widgets beneath, and the frame
// starts hidden at the menu position.
void FoodAndDrinkScreen::buildDishFrame() {
    picture5_ = new QWidget(picture1());
    picture5_->setObjectName(QStringLiteral("Picture5"));
    picture5_->setAutoFillBackground(true);
    QPalette pal = picture5_->palette();
    pal.setColor(QPalette::Window, dishFrameColour);
    picture5_->setPalette(pal);
    picture5_->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeTwips(picture5_, dishAtMenu.x(), dishAtMenu.y(), dishFrameSize.width(),
               dishFrameSize.height());
    picture4_ = new PictureBox(picture5_, Qt::white);
    picture4_->setObjectName(QStringLiteral("Picture4"));
    picture4_->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeTwips(picture4_, dishBoxInFrame.x(), dishBoxInFrame.y(), dishBoxInFrame.width(),
               dishBoxInFrame.height());
    picture5_->hide();
}

// Only headings 36 and 37 get a picture, and a heading absent from the scene gets neither picture
// nor hover. The word is drawn into a pixmap of polishSize, and the word is set as the accessible
// name because the label carries no text.
void FoodAndDrinkScreen::buildPolishHeadings() {
    for (int k = 0; k < 2; ++k) {
        ClickLabel* heading = menuEntry(polishHeadings[k]);
        if (!heading)
            continue;
        const QString word = QString::fromUtf8(polishWords[k]);
        auto* picture = new QLabel(picture1());
        picture->setObjectName(QStringLiteral("Polish(%1)").arg(polishHeadings[k]));
        picture->resize(px(polishSize));
        picture->setPixmap(textPicture(word, picture->size(), polishTooltipStyle()));
        picture->setAccessibleName(word);
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        picture->hide();
        polish_[k] = picture;
        polishHover_[k] = std::make_unique<HoverPicture>(app().platform.clock, *picture, *heading);
        addModeTimer(polishHover_[k]->timerLabel);
    }
}

ClickLabel* FoodAndDrinkScreen::menuEntry(int index) const {
    return marks().clickFrame(index);
}

ClickLabel* FoodAndDrinkScreen::quizFrame(int index) const {
    // An index outside the array gives null.
    return index >= 0 && index < int(quizFrame_.size()) ? quizFrame_[index] : nullptr;
}

QLabel* FoodAndDrinkScreen::polishHeading(int entry) const {
    for (int k = 0; k < 2; ++k)
        if (polishHeadings[k] == entry)
            return polish_[k];
    return nullptr;
}

QWidget* FoodAndDrinkScreen::answerControl(int index) const {
    return quizFrame(index);
}

QString FoodAndDrinkScreen::scenePictureFor(int mode) const {
    switch (mode) {
    case WordsMode:
        return QString::fromUtf8(menuPage);
    case WritingMode:
        return QString::fromUtf8(writingTable);
    default:
        return topic().background;
    }
}

// The picture is reloaded only when its name changes, scaled to the scene area's current size and
// device pixel ratio.
void FoodAndDrinkScreen::loadScenePicture(int mode) {
    const QString name = scenePictureFor(mode);
    if (name == scenePicture_)
        return;
    scenePicture_ = name;
    picture1()->setPicture(QPixmap::fromImage(
        app().platform.pictures.scaled(name, picture1()->size(), picture1()->devicePixelRatioF())));
}

void FoodAndDrinkScreen::placeDishFrame(QPoint at) {
    picture5_->move(px(at));
}

void FoodAndDrinkScreen::showDish(int dish) {
    dish_ = dish;
    picture4_->setPicture(app().platform.pictures.load(dishPicture(dish)));
}

void FoodAndDrinkScreen::clearDish() {
    dish_ = -1;
    picture4_->setPicture({});
}

// Returns true only in Polish and only for one of the two headings with a hover, after passing the
// pointer position to that hover.
bool FoodAndDrinkScreen::pointerOnPolishHeading(int entry, QPoint at) {
    if (!isPolish(app().languageIndex))
        return false;
    for (int k = 0; k < 2; ++k)
        if (polishHeadings[k] == entry && polishHover_[k]) {
            polishHover_[k]->pointerOnLabel(at);
            return true;
        }
    return false;
}

// Only the countdowns stop, so a caption already shown stays; hidePolishHeadings, by contrast,
// calls pointerAway.
void FoodAndDrinkScreen::stopPolishCountdown() {
    for (auto& hover : polishHover_)
        if (hover)
            hover->timerLabel.stop();
}

void FoodAndDrinkScreen::hidePolishHeadings() {
    for (auto& hover : polishHover_)
        if (hover)
            hover->pointerAway();
}

// Entries 36 to 41 get their tooltips from the layout key ClickFrame(n), in the language index as
// given.
void FoodAndDrinkScreen::applyOwnTooltips(int languageIndex) {
    for (int entry = 36; entry <= 41; ++entry)
        if (ClickLabel* heading = menuEntry(entry))
            heading->setToolTip(furtherControlTooltip(
                topicIndex(), QStringLiteral("ClickFrame(%1)").arg(entry), languageIndex));
}

// Puts away the card, every quiz frame and the dish frame, and empties the dish as well.
void FoodAndDrinkScreen::hideOwnControls() {
    for (const SceneRegion& region : scene().regions)
        if (ClickLabel* entry = menuEntry(region.index))
            entry->hide();
    for (ClickLabel* frame : quizFrame_)
        if (frame)
            frame->hide();
    putDishAway();
}

void FoodAndDrinkScreen::putDishAway() {
    clearDish();
    picture5_->hide();
}

// The picture is swapped before any widget shows. In Words mode the frame moves beside the menu
// and shows at once. In Writing mode it only moves to the table and stays hidden until a question
// is asked. Quiz and Test show the frames but leave the menu hidden.
void FoodAndDrinkScreen::modeStarted(int mode) {
    loadScenePicture(mode);
    switch (mode) {
    case WordsMode:
        placeDishFrame(dishAtMenu);
        for (const SceneRegion& region : scene().regions)
            if (ClickLabel* entry = menuEntry(region.index))
                entry->show();
        picture5_->show();
        break;
    case QuizMode:
    case TestMode:
        for (ClickLabel* frame : quizFrame_)
            if (frame)
                frame->show();
        break;
    case WritingMode:
        placeDishFrame(dishAtTable);
        break;
    default:
        break;
    }
}

// Only Writing mode empties the dish here. Every mode returns the scene to the restaurant picture,
// since NoMode falls to the default case.
void FoodAndDrinkScreen::modeEnded(int mode) {
    if (mode == WritingMode)
        putDishAway();
    loadScenePicture(NoMode);
}

void FoodAndDrinkScreen::questionAsked(int index) {
    // The written dish lies on the table; the quiz and the test ask on the restaurant scene.
    if (screenMode() != WritingMode)
        return;
    // The frame is moved before it is shown and is raised above its siblings on the scene picture.
    placeDishFrame(dishAtTable);
    showDish(index);
    picture5_->show();
    picture5_->raise();
}

// Any closed question empties and hides the dish frame, whatever the mode.
void FoodAndDrinkScreen::questionClosed(int) {
    putDishAway();
}

void FoodAndDrinkScreen::pointerOverScene() {
    hidePolishHeadings();
}

// Mouse moves on the screen itself withdraw the Polish headings after the base class has handled
// them.
void FoodAndDrinkScreen::mouseMoveEvent(QMouseEvent* event) {
    CommonTopicScreen::mouseMoveEvent(event);
    hidePolishHeadings();
}

} // namespace wortblick
