#include "WordsController.h"

#include "TopicScreen.h"
#include "TopicTables.h"
#include "WordsTables.h"
#include "content/SceneLayout.h"
#include "content/SoundNames.h"
#include "content/Vocabulary.h"
#include "platform/Twips.h"
#include "state/AppState.h"
#include "widgets/Widgets.h"

#include <QLabel>

namespace wortblick {

namespace {
const int labelTopMin = 15;
const int gapRightOfPointer = 30;
const int soundDelayWhenShowing = 20;
const int soundDelayBeforeShowing = 200;
} // namespace

WordsController::WordsController(TopicScreen& screen)
    : labelTimer1(screen.app().platform.clock, 300),
      soundTimer1(screen.app().platform.clock, soundDelayWhenShowing), screen_(screen),
      rules_(wordsRules(screen.topicIndex())) {
    labelTimer1.onTimeout([this] { labelStep(); });
    soundTimer1.onTimeout([this] { soundStep(); });
}

void WordsController::stop() {
    labelTimer1.stop();
    soundTimer1.stop();
    screen_.hideWord();
}

void WordsController::regionHovered(int region, QPoint at) {
    // Once the word shows, movements inside the same object change nothing.
    if (region == currentRegion_ && screen_.wordShows(region))
        return;
    // A pending word sound or label of the object left behind is dropped.
    if (region != currentRegion_) {
        soundTimer1.stop();
        labelTimer1.stop();
    }
    hoverAt_ = at;
    // Each movement restarts the countdown, unless a click's word sound is pending: then the
    // label keeps the countdown from the pointer's last movement before the click.
    if (!soundTimer1.isRunning())
        labelTimer1.stop();
    screen_.hideWord();
    currentRegion_ = region;
    currentWordIndex_ = screen_.wordIndexFor(region);
    if (!rules_.unlabelledHovers.contains(region))
        labelTimer1.start();
}

void WordsController::labelStep() {
    labelTimer1.stop();
    if (const std::optional<QString> word =
            wordTable(screen_.topicIndex()).entry(currentWordIndex_))
        currentWord_ = *word;
    if (currentWord_.isEmpty() && !rules_.showsEmptyWords)
        return;
    const QString end =
        rules_.sentenceWords.contains(currentRegion_) ? QStringLiteral(".") : QString();
    screen_.showWord(currentRegion_, hoverAt_, currentWord_ + end);
}

void WordsController::regionClicked(int region, int index) {
    AppState& app = screen_.app();
    soundName_ = wordSoundName(screen_.topicIndex(), index);
    soundTimer1.setInterval(screen_.wordShows(region) ? soundDelayWhenShowing
                                                      : soundDelayBeforeShowing);
    app.progress.listenedToWords[screen_.topicIndex()] = true;
    soundTimer1.start();
    labelTimer1.start();
}

void WordsController::soundStep() {
    soundTimer1.stop();
    screen_.app().playSoundFile(soundName_);
}

void WordsController::pointerLeft() {
    screen_.hideWord();
    soundTimer1.stop();
    labelTimer1.stop();
}

void showFloatingWord(TopicScreen& screen, int regionIndex, QPoint at, const QString& word) {
    const SceneRegion* region = screen.sceneRegion(regionIndex);
    if (!region)
        return;
    QLabel* label = screen.label();
    label->setText(QLatin1Char(' ') + word + QLatin1Char(' '));
    const int width = twips(label->sizeHint().width());
    // The label's lower edge is level with the pointer.
    int top = region->rect.top() + at.y() - LabelHeight;
    if (top < labelTopMin)
        top = labelTopMin;
    int left = region->rect.left() + at.x() + gapRightOfPointer;
    const int rightEdge = wordsRules(screen.topicIndex()).labelRightEdge;
    if (left > rightEdge - width)
        left = rightEdge - width;
    placeTwips(label, left, top, width, LabelHeight);
    label->show();
    label->raise();
}

} // namespace wortblick
