/*
 * Runs the Schreiben mode by tying a WritingRun to the Writer and WriterForm dialogs. start draws
 * the run and presents the first word, and each Writer completion comes back to wordClosed.
 * wordClosed asks the run what follows: the next word, the score form, or the end of the mode. The
 * flashing mark is shown for each word and hidden again on every close, end and stop.
 */
#include "WritingController.h"

#include "ExerciseContext.h"
#include "WriterForms.h"
#include "WritingTables.h"
#include "state/AppState.h"
#include "topic/ModeBar.h"
#include "topic/Stage.h"
#include "widgets/Widgets.h"

namespace wortblick {

WritingController::WritingController(Stage& stage, ExerciseContext& context)
    : flash(stage), stage_(stage), context_(context), run_(*context.hooks, context.state),
      writer_(new Writer(stage.app(), run_, stage.screenWindow(), stage.sceneArea())),
      form_(new WriterForm(stage.app(), stage.screenWindow(), stage.sceneArea())) {
    // The Writer fills in the word after the third failed check, and the stage then learns that
    // the current question's answer was revealed.
    QObject::connect(writer_, &Writer::wordFilledIn,
                     [this] { stage_.answerRevealed(context_.state.currentQuestion()); });
}

WritingController::~WritingController() = default;

void WritingController::start() {
    std::unique_ptr<RandomSource> random = context_.newRandom();
    run_.start(context_.writingMemory, *random);
    presentWord();
}

void WritingController::presentWord() {
    const WriterWord word = run_.presentWord();
    stage_.questionAsked(word.region);
    flash.show(context_.hooks->writingMarkRegion(word.region));
    if (!word.leadInSound.isEmpty())
        stage_.app().playSoundFile(word.leadInSound);
    writer_->open(word, [this](bool ended) { wordClosed(ended); });
}

void WritingController::wordClosed(bool ended) {
    // The best score is raised before the run decides what follows, so a word closed with
    // "Beenden" still counts toward it.
    ProgressRecord::raiseBest(stage_.app().progress.writingBest[stage_.topicIndex()],
                              context_.state.score);
    flash.hide();
    stage_.questionClosed(context_.state.currentQuestion());
    switch (run_.wordClosed(ended)) {
    case WriterAfterWord::PresentWord:
        presentWord();
        return;
    case WriterAfterWord::ShowResult:
        form_->open(run_.resultText(), context_.state.score, writerFormOffset(stage_.topicIndex()),
                    [this](bool again) {
                        end();
                        // "Noch einmal" presses the Schreiben button again: a new run.
                        if (again)
                            stage_.modeSwitch(WritingMode);
                    });
        return;
    case WriterAfterWord::Ended:
        end();
        return;
    }
}

void WritingController::end() {
    flash.hide();
    stage_.endMode();
}

void WritingController::stop() {
    // Both dialogs are cancelled whichever is open, since stop can come at any step.
    writer_->cancel();
    form_->cancel();
    flash.hide();
}

} // namespace wortblick
