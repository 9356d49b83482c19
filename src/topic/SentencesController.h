#pragma once

#include "ModeController.h"
#include "platform/Timer.h"

namespace wortblick {

class SentencesDialog;
class Stage;
enum class SentencesAnswer;

// The Sentences mode: each sentence of the topic shows with its frame or its picture, is
// written in the label 20 ms later (LabelTimer2), spoken 500 ms after that (SoundTimer2), and
// after the topic's sentence pause (TimerContinue) the Sentences dialog asks whether to go on,
// hear it again or stop. The chain runs on these timers and the dialog's answer, so stop()
// ends it at any step.
class SentencesController : public ModeController {
  public:
    explicit SentencesController(Stage& stage);
    ~SentencesController() override;

    void start() override;
    void stop() override;

    int sentenceIndex() const { return sentenceIndex_; }
    SentencesDialog& dialog() const { return *dialog_; }

    Timer labelTimer2;
    Timer soundTimer2;
    Timer timerContinue;

  private:
    void labelStep();
    void soundStep();
    void pauseStep();
    void answered(SentencesAnswer answer);
    void end();
    void giveMenuBack();

    Stage& stage_;
    SentencesDialog* dialog_; // a child window of the screen
    int sentenceIndex_ = 0;
    bool menuGreyed_ = false;
};

} // namespace wortblick
