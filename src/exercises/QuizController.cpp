/*
 * Runs one quiz as a chain of one-shot timers: each timeout handler stops its own timer, takes one
 * step of QuizRun and starts the timer of the next step. start draws the questions and arms
 * labelTimer3. The prompt is shown, spoken, and answers count once pauseTimer1 fires. A counted
 * click plays the verdict through soundTimer4, which opens the next dialog at once, offers a
 * retry, or flashes the answer and waits on timerWait. The QuizForm's answer comes back through
 * dialogClosed, which asks again, ends the mode or switches to Quiz mode anew; end and stop both
 * go through stopTimers, so no pending step fires after the quiz is left.
 */
#include "QuizController.h"

#include "ExerciseContext.h"
#include "ExercisePrompt.h"
#include "QuizForm.h"
#include "QuizTables.h"
#include "state/AppState.h"
#include "topic/SceneMarks.h"
#include "topic/Stage.h"
#include "widgets/Widgets.h"

#include <QLabel>

namespace wortblick {

// Intervals in milliseconds: 500 before the prompt shows, 20 before it is spoken, 100 before
// answers count, 100 before the verdict sound, 800 before the clicked word (reset by each
// reaction), 3000 after the flash.
QuizController::QuizController(Stage& stage, ExerciseContext& context)
    : labelTimer3(stage.clock(), 500), soundTimer3(stage.clock(), 20),
      pauseTimer1(stage.clock(), 100), soundTimer4(stage.clock(), 100),
      soundTimer5(stage.clock(), 800), flash(stage), timerWait(stage.clock(), 3000), stage_(stage),
      context_(context), run_(*context.hooks, context.state), prompt_(stage.app()),
      form_(new QuizForm(stage.app(), stage.screenWindow(), stage.sceneArea())) {
    labelTimer3.onTimeout([this] { promptStep(); });
    soundTimer3.onTimeout([this] { speakStep(); });
    pauseTimer1.onTimeout([this] { allowStep(); });
    soundTimer4.onTimeout([this] { reactStep(); });
    soundTimer5.onTimeout([this] { clickedWordStep(); });
    // The handler stops its own timer first, so the 3 s wait opens the dialog only once.
    timerWait.onTimeout([this] {
        timerWait.stop();
        quizNext();
    });
}

QuizController::~QuizController() = default;

void QuizController::start() {
    // The source only has to live through run_.start, which draws all ten questions at once.
    std::unique_ptr<RandomSource> random = context_.newRandom();
    run_.start(context_.quizMemory, *random);
    labelTimer3.start();
}

void QuizController::promptStep() {
    labelTimer3.stop();
    stage_.questionAsked(run_.askedRegion());
    showPromptLabel(stage_, run_.prompt().labelText);
    soundTimer3.start();
}

void QuizController::speakStep() {
    soundTimer3.stop();
    // pauseTimer1 is started only from the speech's completion, so answers count 100 ms after the
    // prompt has been said, not after it began.
    prompt_.speak(run_.promptSpeech(), [this] { pauseTimer1.start(); });
}

void QuizController::allowStep() {
    pauseTimer1.stop();
    run_.allowAnswers();
}

// Restarting soundTimer3 goes through speakStep again, so the repeated prompt's completion also
// re-arms pauseTimer1.
void QuizController::labelClicked() {
    // A click on the prompt says it again.
    if (!stage_.label()->isHidden())
        soundTimer3.start();
}

void QuizController::regionClicked(int region, int index) {
    // nullopt (answers not yet allowed, or a click in the other answer group) leaves every timer
    // and the screen as they were.
    const std::optional<QuizVerdict> verdict = run_.answer(index);
    if (!verdict)
        return;
    // An answer given while the prompt is said again ends the prompt: its word would cut off
    // the verdict, and its PauseTimer1 would let clicks count before the next question.
    for (Timer* timer : {&soundTimer3, &pauseTimer1})
        timer->stop();
    prompt_.stop();
    stage_.hideWord();
    stage_.answerClicked(region);
    // The best score is raised as right answers earn points, so a quiz left early through stop
    // keeps what it reached.
    if (verdict->right)
        ProgressRecord::raiseBest(stage_.app().progress.quizBest[stage_.topicIndex()],
                                  verdict->score);
    soundTimer4.start();
}

void QuizController::reactStep() {
    soundTimer4.stop();
    const QuizReactionStep step = run_.react();
    stage_.app().playSoundFile(step.sound);
    // Only wrong answers carry a clicked word; its delay comes from the step, e.g. 1100 ms for
    // Numbers.
    if (!step.clickedWordSound.isEmpty()) {
        clickedWordSound_ = step.clickedWordSound;
        soundTimer5.setInterval(step.clickedWordDelayMs);
        soundTimer5.start();
    }
    // A right answer keeps NextQuestion and opens the "Weiter" or final dialog at once, while the
    // praise is still playing.
    switch (step.then) {
    case QuizReactionStep::Then::NextQuestion:
        quizNext();
        return;
    case QuizReactionStep::Then::OfferRetry:
        showDialog(run_.retryDialog());
        return;
    case QuizReactionStep::Then::FlashAnswer:
        // The mark flashes and the answer is revealed before timerWait starts, so both are seen
        // for the whole 3 s before the dialog.
        flash.show(context_.hooks->markRegion(run_.askedRegion()));
        stage_.answerRevealed(run_.askedRegion());
        timerWait.start();
        return;
    }
}

void QuizController::clickedWordStep() {
    soundTimer5.stop();
    stage_.app().playSoundFile(clickedWordSound_);
}

void QuizController::quizNext() {
    showDialog(run_.next());
}

void QuizController::showDialog(const QuizDialog& dialog) {
    // Example: the final score dialog stands at 7905 twips for every topic; a verdict dialog in
    // Europe stands at 8760, in the other topics at 7905.
    const int offset = dialog.kind == QuizDialog::Kind::Final
                           ? QuizFinalDialogOffset
                           : quizReaction(stage_.topicIndex()).verdictDialogOffset;
    // The state's score at this moment fills the final tooltip's %1.
    form_->open(dialog, context_.state.score, offset, [this](bool goOn) { dialogClosed(goOn); });
}

void QuizController::dialogClosed(bool goOn) {
    flash.hide();
    // Read before run_.dialogClosed, which advances questionIndex after "Weiter"; comparing the
    // index afterwards tells a retry of the same question from the next one.
    const int asked = run_.askedRegion();
    const int question = context_.state.questionIndex;
    const QuizAfterDialog after = run_.dialogClosed(goOn);
    // "Noch einmal" after a miss asks the same question again; anything else closes it.
    if (after != QuizAfterDialog::AskQuestion || context_.state.questionIndex != question)
        stage_.questionClosed(asked);
    switch (after) {
    case QuizAfterDialog::AskQuestion:
        labelTimer3.start();
        return;
    case QuizAfterDialog::Ended:
        end();
        return;
    // end runs first, so this quiz's timers and marks are cleared before the Quiz mode is entered
    // again.
    case QuizAfterDialog::Restart:
        // "Noch einmal" presses the Quiz button again: a new quiz with new questions.
        end();
        stage_.modeSwitch(QuizMode);
        return;
    }
}

// Shared by end and stop; it also silences a prompt still being spoken.
void QuizController::stopTimers() {
    for (Timer* timer :
         {&labelTimer3, &soundTimer3, &pauseTimer1, &soundTimer4, &soundTimer5, &timerWait})
        timer->stop();
    prompt_.stop();
}

void QuizController::end() {
    // The clicked word still pending under the dialog is not said after the quiz.
    stopTimers();
    stage_.marks().hideAll();
    stage_.endMode();
}

// Unlike end, it takes the dialog away without an answer and closes answers, so a click after the
// quiz is left counts nothing.
void QuizController::stop() {
    stopTimers();
    form_->cancel();
    flash.hide();
    context_.state.answerAllowed = false;
    stage_.hideWord();
}

} // namespace wortblick
