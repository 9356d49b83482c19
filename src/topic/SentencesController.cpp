#include "SentencesController.h"

#include "SentencesDialog.h"
#include "SentencesTables.h"
#include "TopicScreen.h"
#include "content/SoundNames.h"
#include "state/AppState.h"
#include "widgets/Widgets.h"

#include <QLabel>
#include <algorithm>

namespace wortblick {

namespace {
const int commonSentencePause = 2000;
} // namespace

SentencesController::SentencesController(TopicScreen& screen)
    : labelTimer2(screen.app().platform.clock, 20),
      soundTimer2(screen.app().platform.clock, sentenceSoundDelayMs(screen.topicIndex())),
      timerContinue(screen.app().platform.clock, screen.topic().sentencePauseMs > 0
                                                     ? screen.topic().sentencePauseMs
                                                     : commonSentencePause),
      screen_(screen), dialog_(new SentencesDialog(screen.app(), &screen, screen.picture1())) {
    labelTimer2.onTimeout([this] { labelStep(); });
    soundTimer2.onTimeout([this] { soundStep(); });
    timerContinue.onTimeout([this] { pauseStep(); });
}

SentencesController::~SentencesController() = default;

void SentencesController::start() {
    const IndexSet& sentences = screen_.topic().sentences;
    if (sentences.isEmpty())
        return;
    sentenceIndex_ = sentences.indices().first();
    screen_.presentSentence(sentenceIndex_);
    labelTimer2.start();
}

void SentencesController::labelStep() {
    labelTimer2.stop();
    screen_.showSentenceLabel(sentenceIndex_);
    soundTimer2.start();
}

void SentencesController::soundStep() {
    soundTimer2.stop();
    screen_.app().playSoundFile(sentenceSoundName(screen_.topicIndex(), sentenceIndex_));
    timerContinue.start();
}

void SentencesController::pauseStep() {
    timerContinue.stop();
    const int topic = screen_.topicIndex();
    if (!menuStaysEnabledDuringDialog(topic)) {
        screen_.button(0)->setEnabled(false);
        menuGreyed_ = true;
    }
    // After the last sentence there is no "Weiter", and the topic's sentences count as done
    // whatever the pupil answers.
    const bool last = sentenceIndex_ >= screen_.topic().sentences.last();
    dialog_->command1()->setEnabled(!last);
    if (last)
        screen_.app().progress.sentencesDone[topic] = true;
    dialog_->open([this](SentencesAnswer answer) { answered(answer); });
}

void SentencesController::answered(SentencesAnswer answer) {
    giveMenuBack();
    switch (answer) {
    case SentencesAnswer::Next: {
        screen_.withdrawSentence(sentenceIndex_, false);
        screen_.label()->hide();
        screen_.label()->setText({});
        // The next sentence that exists: House has no sentence 2, School no sentence 5.
        const QList<int>& numbers = screen_.topic().sentences.indices();
        const auto next = std::upper_bound(numbers.begin(), numbers.end(), sentenceIndex_);
        if (next == numbers.end()) {
            end();
            return;
        }
        sentenceIndex_ = *next;
        screen_.presentSentence(sentenceIndex_);
        labelTimer2.start();
        return;
    }
    case SentencesAnswer::Again:
        soundTimer2.start();
        return;
    case SentencesAnswer::End:
        end();
        return;
    }
}

void SentencesController::end() {
    screen_.withdrawSentence(sentenceIndex_, true);
    screen_.label()->hide();
    screen_.label()->setText({});
    screen_.endMode();
}

void SentencesController::stop() {
    labelTimer2.stop();
    soundTimer2.stop();
    timerContinue.stop();
    dialog_->cancel();
    giveMenuBack();
    screen_.withdrawSentence(sentenceIndex_, true);
}

void SentencesController::giveMenuBack() {
    if (std::exchange(menuGreyed_, false))
        screen_.button(0)->setEnabled(true);
}

} // namespace wortblick
