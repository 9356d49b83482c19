#include "WritingController.h"

#include "ExerciseContext.h"
#include "WriterForms.h"
#include "WritingTables.h"
#include "state/AppState.h"
#include "topic/ModeBar.h"
#include "topic/TopicScreen.h"
#include "widgets/Widgets.h"

namespace wortblick {

WritingController::WritingController(TopicScreen& screen, ExerciseContext& context)
    : flash(screen), screen_(screen), context_(context), run_(*context.hooks, context.state),
      writer_(new Writer(screen.app(), run_, &screen, screen.picture1())),
      form_(new WriterForm(screen.app(), &screen, screen.picture1())) {
    writer_->onWordFilledIn = [this] { screen_.answerRevealed(context_.state.currentQuestion()); };
}

WritingController::~WritingController() = default;

void WritingController::start() {
    std::unique_ptr<RandomSource> random = context_.newRandom();
    run_.start(context_.writingMemory, *random);
    presentWord();
}

void WritingController::presentWord() {
    const WriterWord word = run_.presentWord();
    screen_.questionAsked(word.region);
    flash.show(context_.hooks->writingMarkRegion(word.region));
    if (!word.leadInSound.isEmpty())
        screen_.app().playSoundFile(word.leadInSound);
    writer_->open(word, [this](bool ended) { wordClosed(ended); });
}

void WritingController::wordClosed(bool ended) {
    ProgressRecord::raiseBest(screen_.app().progress.writingBest[screen_.topicIndex()],
                              context_.state.score);
    flash.hide();
    screen_.questionClosed(context_.state.currentQuestion());
    switch (run_.wordClosed(ended)) {
    case WriterAfterWord::PresentWord:
        presentWord();
        return;
    case WriterAfterWord::ShowResult:
        form_->open(run_.resultText(), context_.state.score, writerFormOffset(screen_.topicIndex()),
                    [this](bool again) {
                        end();
                        // "Noch einmal" presses the Schreiben button again: a new run.
                        if (again)
                            screen_.modeSwitch(WritingMode);
                    });
        return;
    case WriterAfterWord::Ended:
        end();
        return;
    }
}

void WritingController::end() {
    flash.hide();
    screen_.endMode();
}

void WritingController::stop() {
    writer_->cancel();
    form_->cancel();
    flash.hide();
}

} // namespace wortblick
