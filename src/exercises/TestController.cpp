#include "TestController.h"

#include "ExerciseContext.h"
#include "TestForms.h"
#include "state/AppState.h"
#include "topic/TopicScreen.h"
#include "widgets/Widgets.h"

namespace wortblick {

TestController::TestController(TopicScreen& screen, ExerciseContext& context)
    : labelTimer3(screen.app().platform.clock, 500), soundTimer3(screen.app().platform.clock, 20),
      timerWait2(screen.app().platform.clock, 400), flash2(screen), screen_(screen),
      context_(context), run_(*context.hooks, context.state), prompt_(screen.app()),
      form_(new TestForm(screen.app(), &screen, screen.picture1())),
      nextForm_(new TestNextForm(screen.app(), &screen, screen.picture1())) {
    labelTimer3.onTimeout([this] { promptStep(); });
    soundTimer3.onTimeout([this] { speakStep(); });
    timerWait2.onTimeout([this] { nextQuestion(); });
}

TestController::~TestController() = default;

void TestController::start() {
    std::unique_ptr<RandomSource> random = context_.newRandom();
    screen_.app().progress.testLength[screen_.topicIndex()] = run_.start(*random);
    labelTimer3.start();
}

void TestController::promptStep() {
    labelTimer3.stop();
    screen_.questionAsked(run_.askedRegion());
    showPromptLabel(screen_, run_.prompt().labelText);
    soundTimer3.start();
}

void TestController::speakStep() {
    soundTimer3.stop();
    prompt_.speak(run_.promptSpeech(), {});
}

void TestController::labelClicked() {
    // A click on the prompt says it again.
    if (!screen_.label()->isHidden())
        soundTimer3.start();
}

void TestController::regionClicked(int, int index) {
    if (!run_.answer(index))
        return;
    // The answer ends the question: a word of its prompt still to be said would come after the
    // click and be cut off by the next question's prompt.
    soundTimer3.stop();
    prompt_.stop();
    screen_.app().playSoundFile(QStringLiteral("Click.wav"));
    screen_.hideWord();
    timerWait2.start();
}

void TestController::nextQuestion() {
    timerWait2.stop();
    if (run_.nextQuestion()) {
        labelTimer3.start();
        return;
    }
    screen_.hideWord();
    const TestResult result = run_.result();
    ProgressRecord::raiseBest(screen_.app().progress.testBest[screen_.topicIndex()], result.score);
    form_->open(result, [this](bool showErrors) {
        if (showErrors)
            showError(run_.review());
        else
            end();
    });
}

void TestController::showError(const std::optional<ReviewItem>& item) {
    if (!item) {
        end();
        return;
    }
    // "Noch einmal" shows the same error again; its mark goes on flashing.
    if (item->region != reviewRegion_) {
        reviewRegion_ = item->region;
        screen_.questionAsked(reviewRegion_);
        flash2.show(context_.hooks->markRegion(reviewRegion_));
    }
    screen_.app().playSoundFile(item->wordSound);
    nextForm_->command1()->setEnabled(item->nextEnabled);
    nextForm_->openAt(item->place, [this](ReviewAnswer answer) {
        if (answer != ReviewAnswer::Repeat) {
            flash2.hide();
            reviewRegion_ = -1;
        }
        showError(run_.reviewClosed(answer));
    });
}

void TestController::end() {
    stopAll();
    screen_.endMode();
}

void TestController::stopAll() {
    for (Timer* timer : {&labelTimer3, &soundTimer3, &timerWait2})
        timer->stop();
    prompt_.stop();
    flash2.hide();
    reviewRegion_ = -1;
    screen_.hideWord();
}

void TestController::stop() {
    form_->cancel();
    nextForm_->cancel();
    context_.state.answerAllowed = false;
    stopAll();
}

} // namespace wortblick
