#include "WordsController.h"

#include "Stage.h"
#include "TopicTables.h"
#include "WordsTables.h"
#include "content/SceneLayout.h"
#include "content/SoundNames.h"
#include "content/Vocabulary.h"
#include "platform/Twips.h"
#include "state/AppState.h"
#include "widgets/PageScale.h"
#include "widgets/Widgets.h"

#include <QLabel>

namespace wortblick {

namespace {
const int labelTopMin = 15;
const int gapRightOfPointer = 30;
const int soundDelayWhenShowing = 20;
const int soundDelayBeforeShowing = 200;
} // namespace

WordsController::WordsController(Stage& stage)
    : labelTimer1(stage.clock(), 300),
      soundTimer1(stage.clock(), stage.words().fixedSoundDelay().value_or(soundDelayWhenShowing)),
      stage_(stage), role_(stage.words()), rules_(stage.profile().wordsRules) {
    labelTimer1.onTimeout([this] { labelStep(); });
    soundTimer1.onTimeout([this] { soundStep(); });
}

void WordsController::start() {
    if (role_.forgetsObjectWhenLeft())
        currentRegion_ = -1;
}

void WordsController::stop() {
    labelTimer1.stop();
    soundTimer1.stop();
    role_.hideWord();
}

void WordsController::regionHovered(int region, QPoint at) {
    // Once the word shows, movements inside the same object change nothing.
    if (region == currentRegion_ && role_.restsOn(region))
        return;
    if (role_.pointerTaken(region, at))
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
    role_.hideWord();
    currentRegion_ = region;
    currentWordIndex_ = role_.wordIndexFor(region);
    if (!rules_.unlabelledHovers.contains(region))
        labelTimer1.start();
}

void WordsController::labelStep() {
    labelTimer1.stop();
    // A place without a word (land or sea the topic does not name) has no label: the word of
    // the place shown before must not stay.
    currentWord_ = stage_.profile().words.entry(currentWordIndex_).value_or(QString());
    if (currentWord_.isEmpty() && !rules_.showsEmptyWords)
        return;
    const QString end =
        rules_.sentenceWords.contains(currentRegion_) ? QStringLiteral(".") : QString();
    role_.showWord(currentRegion_, hoverAt_, currentWord_ + end);
}

void WordsController::regionClicked(int region, int index) {
    AppState& app = stage_.app();
    soundName_ = wordSoundName(stage_.topicIndex(), index);
    if (!role_.fixedSoundDelay())
        soundTimer1.setInterval(role_.wordShows(region) ? soundDelayWhenShowing
                                                        : soundDelayBeforeShowing);
    app.progress.listenedToWords[stage_.topicIndex()] = true;
    soundTimer1.start();
    labelTimer1.start();
}

void WordsController::soundStep() {
    soundTimer1.stop();
    stage_.app().playSoundFile(soundName_);
}

void WordsController::pointerLeft() {
    role_.hideWord();
    soundTimer1.stop();
    labelTimer1.stop();
    if (role_.forgetsObjectWhenLeft())
        currentRegion_ = -1;
}

void showFloatingWord(Stage& stage, int regionIndex, QPoint at, const QString& word) {
    const SceneRegion* region = stage.sceneRegion(regionIndex);
    if (!region)
        return;
    QLabel* label = stage.label();
    label->setText(QLatin1Char(' ') + word + QLatin1Char(' '));
    const int width = twips(PageScale::unscaled(label, label->sizeHint()).width());
    // The label's lower edge is level with the pointer.
    int top = region->rect.top() + at.y() - LabelHeight;
    if (top < labelTopMin)
        top = labelTopMin;
    int left = region->rect.left() + at.x() + gapRightOfPointer;
    const int rightEdge = stage.profile().wordsRules.labelRightEdge;
    if (left > rightEdge - width)
        left = rightEdge - width;
    placeTwips(label, left, top, width, LabelHeight);
    label->show();
    label->raise();
}

} // namespace wortblick
