/*
 * Runs the Words mode of a topic screen through the screen's two timers. hover records the region
 * and pointer position and starts LabelTimer1, whose timeout (labelStep) checks the looked-up word
 * and asks the screen to show it. click picks the word's sound and starts SoundTimer1, whose
 * timeout (soundStep) plays it. The constructor binds both timeouts to this object. hover and
 * leave act only in Words mode. showFloatingLabel places the screen's label from the stored hover
 * position.
 */
#include "WordsMode.h"

#include "ModeBar.h"
#include "TopicScreen.h"
#include "WordsTables.h"
#include "app/AppState.h"
#include "app/Widgets.h"
#include "content/SceneLayout.h"
#include "platform/Twips.h"

#include <QLabel>

namespace wortblick {

namespace {
// The label's height; its lower edge is level with the pointer.
const int labelHeight = 420;
const int labelTopMin = 15;
const int gapRightOfPointer = 30;
const int soundDelayWhenShowing = 20;
const int soundDelayBeforeShowing = 200;
} // namespace

WordsModeHandlers::WordsModeHandlers(TopicScreen& screen)
    : screen_(screen), rules_(wordsRules(screen.topicIndex())) {
    screen_.labelTimer1.onTimeout([this] { labelStep(); });
    screen_.soundTimer1.onTimeout([this] { soundStep(); });
}

void WordsModeHandlers::hover(int region, QPoint at) {
    // Outside Words mode a hover leaves the label and both timers untouched.
    if (screen_.screenMode() != WordsMode)
        return;
    // Once the word shows, movements inside the same object change nothing.
    if (region == currentRegion_ && screen_.wordShows(region))
        return;
    // A pending word sound or label of the object left behind is dropped.
    if (region != currentRegion_) {
        screen_.soundTimer1.stop();
        screen_.labelTimer1.stop();
    }
    hoverX_ = at.x();
    hoverY_ = at.y();
    // Each movement restarts the countdown, unless a click's word sound is pending: then the
    // label keeps the countdown from the pointer's last movement before the click.
    if (!screen_.soundTimer1.isRunning())
        screen_.labelTimer1.stop();
    screen_.hideWord();
    currentRegion_ = region;
    // The lookup index comes from the screen and need not equal the region.
    currentWordIndex_ = screen_.wordIndexFor(region);
    if (!rules_.unlabelledHovers.contains(region))
        screen_.labelTimer1.start();
}

void WordsModeHandlers::labelStep() {
    screen_.labelTimer1.stop();
    screen_.wordList(currentWordIndex_);
    // Without showsEmptyWords an empty word stops here, so no label appears. Of the rows in
    // WordsTables, only Time shows empty labels.
    if (screen_.currentWord().isEmpty() && !rules_.showsEmptyWords)
        return;
    screen_.showWord();
}

void WordsModeHandlers::showFloatingLabel() {
    const SceneRegion* region = screen_.sceneRegion(currentRegion_);
    if (!region)
        return;
    // With the leading space the text is padded on both sides: a word w becomes " w. " in a
    // sentence region and " w " elsewhere.
    const QString end =
        rules_.sentenceWords.contains(currentRegion_) ? QStringLiteral(". ") : QStringLiteral(" ");
    QLabel* label = screen_.label();
    label->setText(QLatin1Char(' ') + screen_.currentWord() + end);
    const int width = twips(label->sizeHint().width());
    // The lower edge sits level with the pointer. For a region top of 1000 and hoverY 200, top is
    // 1000 + 200 - 420 = 780. Any result under 15 is raised to 15.
    int top = region->rect.top() + hoverY_ - labelHeight;
    if (top < labelTopMin)
        top = labelTopMin;
    int left = region->rect.left() + hoverX_ + gapRightOfPointer;
    // Keeps the right edge inside labelRightEdge. With the default 13890 and a width of 1500, left
    // goes no further than 12390.
    if (left > rules_.labelRightEdge - width)
        left = rules_.labelRightEdge - width;
    placeTwips(label, left, top, width, labelHeight);
    label->show();
    label->raise();
}

void WordsModeHandlers::hideFloatingLabel() {
    // The text is cleared as well as hidden, so the old word does not reappear when the label is
    // next shown.
    screen_.label()->setText({});
    screen_.label()->hide();
}

bool WordsModeHandlers::floatingLabelShows() const {
    return !screen_.label()->isHidden();
}

void WordsModeHandlers::click(int region, int index) {
    AppState& app = screen_.app();
    app.soundName = wordSoundName(screen_.topic().soundStem, index);
    // The sound follows 20 ms after the click when the word already shows, and 200 ms after it
    // otherwise.
    screen_.soundTimer1.setInterval(screen_.wordShows(region) ? soundDelayWhenShowing
                                                              : soundDelayBeforeShowing);
    app.progress.listenedToWords[screen_.topicIndex()] = true;
    screen_.soundTimer1.start();
    // The label countdown starts as well, so the word also shows after a click.
    screen_.labelTimer1.start();
}

void WordsModeHandlers::soundStep() {
    screen_.soundTimer1.stop();
    screen_.app().playSoundFile(screen_.app().soundName);
}

void WordsModeHandlers::leave() {
    if (screen_.screenMode() != WordsMode)
        return;
    screen_.hideWord();
    screen_.soundTimer1.stop();
    screen_.labelTimer1.stop();
}

} // namespace wortblick
