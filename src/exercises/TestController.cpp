/*
 * Runs the Test mode: the prompt shows after 500 ms and is spoken 20 ms later, but a counted click
 * gives no verdict, only a click sound, and 400 ms later the next question. After the last
 * question the best score is raised and TestForm shows the result; asking for the errors starts a
 * review loop in which TestNextForm's answer goes to run_.reviewClosed, whose next item is shown
 * until none is left. reviewRegion_ tracks the region whose mark is flashing, so it is marked only
 * when the region changes.
 */
#include "TestController.h"

#include "ExerciseContext.h"
#include "TestForms.h"
#include "state/AppState.h"
#include "topic/Stage.h"
#include "widgets/Widgets.h"

namespace wortblick {

TestController::TestController(Stage& stage, ExerciseContext& context)
    : labelTimer3(stage.clock(), 500), soundTimer3(stage.clock(), 20),
      timerWait2(stage.clock(), 400), flash2(stage), stage_(stage), context_(context),
      run_(*context.hooks, context.state), prompt_(stage.app()),
      form_(new TestForm(stage.app(), stage.screenWindow(), stage.sceneArea())),
      nextForm_(new TestNextForm(stage.app(), stage.screenWindow(), stage.sceneArea())) {
    labelTimer3.onTimeout([this] { promptStep(); });
    soundTimer3.onTimeout([this] { speakStep(); });
    timerWait2.onTimeout([this] { nextQuestion(); });
}

TestController::~TestController() = default;

void TestController::start() {
    std::unique_ptr<RandomSource> random = context_.newRandom();
    // The number of questions drawn is stored for the topic.
    stage_.app().progress.testLength[stage_.topicIndex()] = run_.start(*random);
    labelTimer3.start();
}

void TestController::promptStep() {
    labelTimer3.stop();
    stage_.questionAsked(run_.askedRegion());
    showPromptLabel(stage_, run_.prompt().labelText);
    soundTimer3.start();
}

void TestController::speakStep() {
    soundTimer3.stop();
    // No completion: the test has no pause before answers count.
    prompt_.speak(run_.promptSpeech(), {});
}

void TestController::labelClicked() {
    // A click on the prompt says it again.
    if (!stage_.label()->isHidden())
        soundTimer3.start();
}

// Answers go by index; the region number is not used.
void TestController::regionClicked(int, int index) {
    if (!run_.answer(index))
        return;
    // The answer ends the question: a word of its prompt still to be said would come after the
    // click and be cut off by the next question's prompt.
    soundTimer3.stop();
    prompt_.stop();
    stage_.app().playSoundFile(QStringLiteral("Click.wav"));
    stage_.hideWord();
    timerWait2.start();
}

void TestController::nextQuestion() {
    timerWait2.stop();
    // true while questions remain; otherwise the result dialog follows.
    if (run_.nextQuestion()) {
        labelTimer3.start();
        return;
    }
    stage_.hideWord();
    const TestResult result = run_.result();
    // Unlike the quiz, the best score is raised once, at the end.
    ProgressRecord::raiseBest(stage_.app().progress.testBest[stage_.topicIndex()], result.score);
    form_->open(result, [this](bool showErrors) {
        if (showErrors)
            showError(run_.review());
        else
            end();
    });
}

// Each closed review form calls back here with the next item, so nullopt ends the loop and the
// mode.
void TestController::showError(const std::optional<ReviewItem>& item) {
    if (!item) {
        end();
        return;
    }
    // "Noch einmal" shows the same error again; its mark goes on flashing.
    if (item->region != reviewRegion_) {
        reviewRegion_ = item->region;
        stage_.questionAsked(reviewRegion_);
        flash2.show(context_.hooks->markRegion(reviewRegion_));
    }
    stage_.app().playSoundFile(item->wordSound);
    nextForm_->command1()->setEnabled(item->nextEnabled);
    nextForm_->openAt(item->place, [this](ReviewAnswer answer) {
        // Any answer but Repeat resets reviewRegion_ to −1, so the next item is marked even if it
        // names the same region.
        if (answer != ReviewAnswer::Repeat) {
            flash2.hide();
            reviewRegion_ = -1;
        }
        showError(run_.reviewClosed(answer));
    });
}

void TestController::end() {
    stopAll();
    stage_.endMode();
}

void TestController::stopAll() {
    for (Timer* timer : {&labelTimer3, &soundTimer3, &timerWait2})
        timer->stop();
    prompt_.stop();
    flash2.hide();
    reviewRegion_ = -1;
    stage_.hideWord();
}

// Both forms are cancelled before stopAll, so neither answers after the mode is left.
void TestController::stop() {
    form_->cancel();
    nextForm_->cancel();
    context_.state.answerAllowed = false;
    stopAll();
}

} // namespace wortblick
