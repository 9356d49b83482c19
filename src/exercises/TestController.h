#pragma once

#include "ExercisePrompt.h"
#include "FlashingMark.h"
#include "TestRun.h"
#include "platform/Timer.h"
#include "topic/ModeController.h"

namespace wortblick {

class TestForm;
class TestNextForm;
class Stage;
struct ExerciseContext;

// The Test mode: every object of the topic's pool once, one click each with a click sound and
// no verdict. LabelTimer3 shows each prompt, SoundTimer3 speaks it; answers count from the
// moment a question is set. TimerWait2 moves on 400 ms after an answer; after the last one the
// TestForm shows the score and, on "Ja", the review shows each error with its mark flashing
// (TimerFlash2) and its word spoken, in the TestNextForm. stop() ends it at any step; only a
// finished test records its score.
class TestController : public ModeController {
  public:
    TestController(Stage& stage, ExerciseContext& context);
    ~TestController() override;

    void start() override;
    void stop() override;
    void regionClicked(int region, int index) override;
    void labelClicked() override;

    TestForm& form() const { return *form_; }
    TestNextForm& nextForm() const { return *nextForm_; }
    // The region of the error the review shows; -1 outside the review.
    int reviewRegion() const { return reviewRegion_; }

    Timer labelTimer3;
    Timer soundTimer3;
    Timer timerWait2;
    // TimerFlash2: the object of the error the review shows.
    FlashingMark flash2;

  private:
    void promptStep();
    void speakStep();
    void nextQuestion();
    void showError(const std::optional<ReviewItem>& item);
    void end();
    void stopAll();

    Stage& stage_;
    ExerciseContext& context_;
    TestRun run_;
    SpokenPrompt prompt_;
    TestForm* form_; // child windows of the screen
    TestNextForm* nextForm_;
    int reviewRegion_ = -1;
};

} // namespace wortblick
