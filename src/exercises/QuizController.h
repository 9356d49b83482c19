#pragma once

#include "ExercisePrompt.h"
#include "FlashingMark.h"
#include "QuizRun.h"
#include "platform/Timer.h"
#include "topic/ModeController.h"

#include <memory>

namespace wortblick {

class QuizForm;
class RandomSource;
class Stage;
struct ExerciseContext;

// The Quiz mode: ten objects are named in the label and by voice, the pupil clicks them. Each
// step of the quiz runs on a timer or on the answer of the QuizForm:
//   LabelTimer3 shows the prompt, SoundTimer3 speaks it (the prompt's SoundTimer7 adds the
//   word where the prompt is a lead-in and the word's own sound), PauseTimer1 lets answers count
//   100 ms later; a counted click starts SoundTimer4, which plays the praise or the wrong-answer
//   sound, SoundTimer5 then speaks the clicked word; after the third miss TimerFlash flashes the
//   asked object and TimerWait closes the question 3 s later. The screen's timers keep running
//   while the dialog is up; stop() ends the quiz at any step and keeps the best score earned.
class QuizController : public ModeController {
  public:
    QuizController(Stage& stage, ExerciseContext& context);
    ~QuizController() override;

    void start() override;
    void stop() override;
    void regionClicked(int region, int index) override;
    void labelClicked() override;

    QuizForm& form() const { return *form_; }
    const ExerciseContext& context() const { return context_; }

    Timer labelTimer3;
    Timer soundTimer3;
    Timer pauseTimer1;
    Timer soundTimer4;
    Timer soundTimer5;
    // TimerFlash: the asked object after the third miss.
    FlashingMark flash;
    Timer timerWait;

  private:
    void promptStep();
    void speakStep();
    void allowStep();
    void reactStep();
    void clickedWordStep();
    void quizNext();
    void showDialog(const QuizDialog& dialog);
    void dialogClosed(bool goOn);
    void end();
    void stopTimers();

    Stage& stage_;
    ExerciseContext& context_;
    QuizRun run_;
    SpokenPrompt prompt_;
    QuizForm* form_; // a child window of the screen
    QString clickedWordSound_;
};

} // namespace wortblick
