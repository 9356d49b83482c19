/*
 * Runs the Sentences mode as a chain of three timers and one dialog: start() presents the first
 * sentence, labelStep writes its label, soundStep speaks it, pauseStep opens the dialog, and
 * answered() moves to the next sentence, replays the sound or ends. Each step stops its own timer
 * before starting the next, so at most one link is pending at a time.
 */
#include "SentencesController.h"

#include "SentencesDialog.h"
#include "SentencesTables.h"
#include "Stage.h"
#include "content/SoundNames.h"
#include "state/AppState.h"
#include "widgets/Widgets.h"

#include <QLabel>
#include <algorithm>

namespace wortblick {

namespace {
// Pause in ms before the dialog when the topic sets no positive pause of its own.
const int commonSentencePause = 2000;
} // namespace

SentencesController::SentencesController(Stage& stage)
    : labelTimer2(stage.clock(), 20),
      soundTimer2(stage.clock(), stage.profile().sentenceSoundDelayMs),
      timerContinue(stage.clock(), stage.topic().sentencePauseMs > 0 ? stage.topic().sentencePauseMs
                                                                     : commonSentencePause),
      stage_(stage),
      dialog_(new SentencesDialog(stage.app(), stage.screenWindow(), stage.sceneArea())) {
    labelTimer2.onTimeout([this] { labelStep(); });
    soundTimer2.onTimeout([this] { soundStep(); });
    timerContinue.onTimeout([this] { pauseStep(); });
}

SentencesController::~SentencesController() = default;

void SentencesController::start() {
    const IndexSet& sentences = stage_.topic().sentences;
    // With no sentences nothing is presented and no timer starts, so the mode stays idle.
    if (sentences.isEmpty())
        return;
    sentenceIndex_ = sentences.indices().first();
    stage_.presentSentence(sentenceIndex_);
    labelTimer2.start();
}

void SentencesController::labelStep() {
    labelTimer2.stop();
    stage_.showSentenceLabel(sentenceIndex_);
    soundTimer2.start();
}

void SentencesController::soundStep() {
    soundTimer2.stop();
    stage_.app().playSoundFile(sentenceSoundName(stage_.topicIndex(), sentenceIndex_));
    timerContinue.start();
}

void SentencesController::pauseStep() {
    timerContinue.stop();
    const int topic = stage_.topicIndex();
    // The Menu button is greyed only here and only when the profile asks; menuGreyed_ records it
    // so giveMenuBack re-enables only what this mode greyed.
    if (!stage_.profile().menuStaysEnabledDuringDialog) {
        stage_.setModeButtonEnabled(0, false);
        menuGreyed_ = true;
    }
    // After the last sentence there is no "Weiter", and the topic's sentences count as done
    // whatever the pupil answers.
    const bool last = sentenceIndex_ >= stage_.topic().sentences.last();
    // On the last sentence "Weiter" is greyed, and the dialog then puts the focus on "Beenden".
    dialog_->command1()->setEnabled(!last);
    if (last)
        stage_.app().progress.sentencesDone[topic] = true;
    dialog_->open([this](SentencesAnswer answer) { answered(answer); });
}

void SentencesController::answered(SentencesAnswer answer) {
    giveMenuBack();
    switch (answer) {
    case SentencesAnswer::Next: {
        stage_.withdrawSentence(sentenceIndex_, false);
        stage_.label()->hide();
        stage_.label()->setText({});
        // The next sentence that exists: House has no sentence 2, School no sentence 5.
        const QList<int>& numbers = stage_.topic().sentences.indices();
        // upper_bound needs the indices in ascending order: from 1 in {1, 3, 4} it finds 3, and
        // from 4 it finds the end, which ends the mode.
        const auto next = std::upper_bound(numbers.begin(), numbers.end(), sentenceIndex_);
        if (next == numbers.end()) {
            end();
            return;
        }
        sentenceIndex_ = *next;
        stage_.presentSentence(sentenceIndex_);
        labelTimer2.start();
        return;
    }
    case SentencesAnswer::Again:
        // Only the sound step repeats: the label stays, and the pause and the dialog follow again.
        soundTimer2.start();
        return;
    case SentencesAnswer::End:
        end();
        return;
    }
}

void SentencesController::end() {
    stage_.withdrawSentence(sentenceIndex_, true);
    stage_.label()->hide();
    stage_.label()->setText({});
    stage_.endMode();
}

void SentencesController::stop() {
    labelTimer2.stop();
    soundTimer2.stop();
    timerContinue.stop();
    dialog_->cancel();
    giveMenuBack();
    // ending is true, so the sentence panel is hidden as well.
    stage_.withdrawSentence(sentenceIndex_, true);
}

void SentencesController::giveMenuBack() {
    // std::exchange clears the flag before enabling, so a second call does nothing.
    if (std::exchange(menuGreyed_, false))
        stage_.setModeButtonEnabled(0, true);
}

} // namespace wortblick
