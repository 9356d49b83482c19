/*
 * Builds the family tree's extra widgets from the scene layout. On the scene picture these are
 * name labels, person pictures and sentence answer labels; in a chooser panel (Picture2) they are
 * a heading, one radio button per person and a Polish caption. chosenPerson_ is the state every
 * path shares: the chooser, an asked question and a presented sentence all set it, and
 * wordIndexFor reads a clicked region through it. The ControlsRole hooks show the chooser and
 * Peter's view when Words mode starts, and they hide the persons when a mode ends. A scene control
 * that is absent leaves its widget null, and the code checks for null before using one.
 */
#include "FamilyScreen.h"

#include "content/RegionClicks.h"
#include "exercises/ExerciseHooks.h"
#include "platform/Language.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "state/AppState.h"
#include "topic/SceneMarks.h"
#include "topic/SentencePresentation.h"
#include "topic/TopicTables.h"
#include "widgets/PageScale.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/Widgets.h"

#include <QLabel>
#include <QRadioButton>

namespace wortblick {

namespace {

const QColor panelGrey(0xC0, 0xC0, 0xC0);

// Whose point of view each sentence is told from, and the frame around what it is about.
const int sentencePerson[8] = {0, 0, 1, 1, 1, 2, 2, 3};
// Both tables are indexed by sentence 0 to 7, and the person values follow Person. Sentence 7
// therefore uses RobertAndBaerbel (3) with frame 11.
const int sentenceFrame[8] = {2, 3, 7, 5, 5, 10, 10, 11};
// Birgit's sentences stand higher, over her part of the tree.
int sentenceLabelTop(int n) {
    // Sentences 2, 3 and 4 get a top of 2400 twips, and every other sentence gets 5100.
    return n >= 2 && n <= 4 ? 2400 : 5100;
}

// The family's exercises: the asked word index names a person's relative; its mark is the
// frame of the region that person sees it in.
class FamilyHooks : public ExerciseHooks {
  public:
    using ExerciseHooks::ExerciseHooks;
    // Word indices that differ by a multiple of FamilyWordsPerView map to the same frame.
    int markRegion(int index) const override { return index % FamilyWordsPerView; }
};

// Turns a rect in scene twips into one relative to the panel's top-left, for the widgets placed
// inside the chooser panel.
QRect inPanel(const QRect& sceneRect, const QRect& panel) {
    return sceneRect.translated(-panel.topLeft());
}

// Tree labels start hidden and are transparent for mouse events, so clicks pass to the widgets
// beneath; the modes and sentences show them.
QLabel* makeTreeLabel(QWidget* parent, const SceneControl& control) {
    auto* label = new QLabel(control.text, parent);
    label->setFont(labelFont());
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(
        QStringLiteral("background: #FFFFE0; color: black; border: 1px solid black;"));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeTwips(label, control.rect.x(), control.rect.y(), control.rect.width(),
               control.rect.height());
    label->hide();
    return label;
}

} // namespace

// FloatingWord is given this screen as a Stage. The Polish hover is made only when both the Polish
// picture and the heading exist, so it depends on buildChooser having run; its timer is registered
// with addModeTimer.
FamilyScreen::FamilyScreen(AppState& app, TopicHost& host, int topicIndex,
                           std::optional<SceneLayout> scene)
    : CommonTopicScreen(app, host, topicIndex, std::move(scene)),
      FloatingWord(static_cast<Stage&>(*this)), ClickFrameAnswers(marks()) {
    supplyExerciseHooks(std::make_unique<FamilyHooks>(topicIndex));
    supplyRoles({.words = this, .sentences = this, .answers = this, .controls = this});
    buildTreeLabels();
    buildChooser();
    if (polish_ && label1_) {
        polishHover_ = std::make_unique<HoverPicture>(app.platform.clock, *polish_, *label1_);
        polishHover_->holdLeftBetween(0, 360);
        addModeTimer(polishHover_->timerLabel);
    }
}

// Without a Picture2 control nothing here is built, and picture2_, label1_, the options and
// polish_ stay null. Moving over the panel calls pointerLeft and withdraws the Polish caption.
// Moving over the heading also feeds the hover, but only in Polish.
void FamilyScreen::buildChooser() {
    const SceneControl* panel = scene().control(QStringLiteral("Picture2"));
    if (!panel)
        return;
    picture2_ = new PictureBox(picture1(), panelGrey);
    placeTwips(picture2_, panel->rect.x(), panel->rect.y(), panel->rect.width(),
               panel->rect.height());
    connect(picture2_, &PictureBox::moved, this, [this] {
        pointerLeft();
        hidePolishPicture();
    });

    if (const SceneControl* c = scene().control(QStringLiteral("Label1"))) {
        label1_ = new ClickLabel(picture2_);
        label1_->setText(c->text);
        label1_->setFont(labelFont());
        const QRect r = inPanel(c->rect, panel->rect);
        placeTwips(label1_, r.x(), r.y(), r.width(), r.height());
        connect(label1_, &ClickLabel::moved, this, [this](QPoint at) {
            pointerLeft();
            if (isPolish(app().languageIndex) && polishHover_)
                polishHover_->pointerOnLabel(at);
        });
    }
    // Each option is found on Option1 by person index, and a click picks that person's view.
    for (int person = Peter; person <= Robert; ++person) {
        const SceneControl* c = scene().control(QStringLiteral("Option1"), person);
        if (!c)
            continue;
        auto* option = new QRadioButton(c->text, picture2_);
        option->setFont(labelFont());
        const QRect r = inPanel(c->rect, panel->rect);
        placeTwips(option, r.x(), r.y(), r.width(), r.height());
        connect(option, &QRadioButton::clicked, this, [this, person] { choosePerson(person); });
        option1_[person] = option;
    }
    // The caption ignores the mouse and starts hidden; applyOwnTooltips and the hover show it.
    if (const SceneControl* c = scene().control(QStringLiteral("Polish"))) {
        polish_ = new PictureBox(picture2_, panelGrey);
        polish_->setPicture(app().platform.pictures.load(c->picture));
        polish_->setAttribute(Qt::WA_TransparentForMouseEvents);
        const QRect r = inPanel(c->rect, panel->rect);
        placeTwips(polish_, r.x(), r.y(), r.width(), r.height());
        polish_->hide();
    }
    picture2_->hide();
}

// Image1 has four slots, one for each Person including RobertAndBaerbel, while the name labels
// have three; sentence labels are looked up by index 0 to 6.
void FamilyScreen::buildTreeLabels() {
    for (int person = Peter; person <= Robert; ++person)
        if (const SceneControl* c = scene().control(QStringLiteral("PersonLabel"), person))
            personLabel_[person] = makeTreeLabel(picture1(), *c);
    for (int i = 0; i < int(sentenceLabel_.size()); ++i)
        if (const SceneControl* c = scene().control(QStringLiteral("SentenceLabel"), i))
            sentenceLabel_[i] = makeTreeLabel(picture1(), *c);
    for (int i = 0; i < int(image1_.size()); ++i) {
        const SceneControl* c = scene().control(QStringLiteral("Image1"), i);
        if (!c)
            continue;
        auto* box = new PictureBox(picture1(), Qt::transparent);
        box->setPicture(app().platform.pictures.load(c->picture));
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        placeTwips(box, c->rect.x(), c->rect.y(), c->rect.width(), c->rect.height());
        box->hide();
        image1_[i] = box;
    }
}

QWidget* FamilyScreen::polishPicture() const {
    return polish_;
}
QWidget* FamilyScreen::personPicture(int person) const {
    return image1_[person];
}

// Used by the option buttons: it withdraws the Polish caption before switching the view.
void FamilyScreen::choosePerson(int person) {
    hidePolishPicture();
    showPerson(person);
}

// Only one person picture shows at a time, and the name labels are left alone. option1_ has three
// slots, so this expects a person from Peter to Robert.
void FamilyScreen::showPerson(int person) {
    for (int p = Peter; p <= Robert; ++p)
        if (image1_[p])
            image1_[p]->hide();
    chosenPerson_ = person;
    if (option1_[person])
        option1_[person]->setChecked(true);
    if (image1_[person])
        image1_[person]->show();
}

// Because the region is read through chosenPerson_, choosing another person changes which word a
// click on the same region names.
int FamilyScreen::wordIndexFor(int region) const {
    return wordIndexFromView(topicIndex(), region, chosenPerson_);
}

bool FamilyScreen::clickIgnored(int index) const {
    // The test asks every person; the words and the quiz pass over the silent ones.
    return index < 0 || (screenMode() != TestMode && isSilentFamilyWord(index));
}

void FamilyScreen::pointerOverScene() {
    hidePolishPicture();
}

void FamilyScreen::hidePolishPicture() {
    if (polishHover_)
        polishHover_->pointerAway();
}

// The heading's tooltip uses modeTooltipLanguage, which maps a negative index to 0. In Polish the
// caption is moved back to its layout place inside the panel and shown at once.
void FamilyScreen::applyOwnTooltips(int languageIndex) {
    hidePolishPicture();
    const int language = modeTooltipLanguage(languageIndex);
    if (label1_)
        label1_->setToolTip(
            furtherControlTooltip(topicIndex(), QStringLiteral("Label1"), language));
    if (isPolish(languageIndex) && polish_ && label1_ && picture2_) {
        // Polish reads the heading in Polish: the picture stands at its place in the panel.
        const SceneControl* panel = scene().control(QStringLiteral("Picture2"));
        const SceneControl* c = scene().control(QStringLiteral("Polish"));
        if (panel && c)
            polish_->move(px(inPanel(c->rect, panel->rect).topLeft()));
        polish_->show();
    }
}

int FamilyScreen::modeTooltipLanguage(int languageIndex) const {
    return languageIndex < 0 ? 0 : languageIndex;
}

// Names, pictures and sentence labels are hidden, but chosenPerson_ and the checked option stay
// unchanged.
void FamilyScreen::hidePersons() {
    for (QLabel* l : personLabel_)
        if (l)
            l->hide();
    for (PictureBox* p : image1_)
        if (p)
            p->hide();
    for (QLabel* l : sentenceLabel_)
        if (l)
            l->hide();
}

// Hiding the panel also hides its heading, options and caption with it.
void FamilyScreen::hideOwnControls() {
    hidePersons();
    if (picture2_)
        picture2_->hide();
}

// Only Words mode shows the chooser, raised above its siblings, together with every name label and
// Peter's view.
void FamilyScreen::modeStarted(int mode) {
    if (mode != WordsMode)
        return;
    if (picture2_) {
        picture2_->show();
        picture2_->raise();
    }
    for (QLabel* l : personLabel_)
        if (l)
            l->show();
    showPerson(Peter);
}

void FamilyScreen::modeEnded(int) {
    // The person the last question or word was about does not stay on the tree.
    hidePersons();
}

void FamilyScreen::questionAsked(int index) {
    // Clicks are read from the point of view of the person the question is about ("Finde
    // Birgits Mutter"), whose name and picture show; so do the word being written ("Das ist
    // Birgits ...") and the error under review.
    hidePersons();
    const int person = familyPersonOf(index);
    showPerson(person);
    // Unlike the chooser path, the asked person's name label is shown as well.
    if (personLabel_[person])
        personLabel_[person]->show();
}

// Sentences outside 0 to 7 do nothing. Nothing already shown is hidden here, so earlier sentences'
// pictures, frames and labels stay until withdraw. Example: n = 7 sets chosenPerson_ to
// RobertAndBaerbel (3), which has no name label, and shows picture 3, frame 11, answer label 6 and
// Robert's name.
void FamilyScreen::present(int n) {
    if (n < 0 || n > 7)
        return;
    chosenPerson_ = sentencePerson[n];
    if (chosenPerson_ < RobertAndBaerbel && personLabel_[chosenPerson_])
        personLabel_[chosenPerson_]->show();
    if (image1_[chosenPerson_])
        image1_[chosenPerson_]->show();
    marks().setMarkVisible(sentenceFrame[n], true);
    // The last sentence names Robert and Bärbel together.
    const int answer = n <= 6 ? n : 6;
    if (sentenceLabel_[answer])
        sentenceLabel_[answer]->show();
    if (n == 7 && personLabel_[Robert])
        personLabel_[Robert]->show();
}

// This re-places the label that commonSentences positioned. Its width is taken from PageScale's
// base geometry and converted to twips, so it is compared with placement::NormalWidth in the same
// unit.
void FamilyScreen::showLabel(int n) {
    commonSentences().showLabel(n);
    // Centred on the window, over the person the sentence is about.
    const int width = twips(PageScale::baseGeometry(label()).width());
    label()->move(px(QPoint((placement::NormalWidth - width) / 2, sentenceLabelTop(n))));
}

// Both arguments are ignored: every person widget and every mark is hidden whichever sentence
// ends.
void FamilyScreen::withdraw(int, bool) {
    hidePersons();
    marks().hideAll();
}

} // namespace wortblick
