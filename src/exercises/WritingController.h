#pragma once

#include "FlashingMark.h"
#include "WritingRun.h"
#include "platform/Timer.h"
#include "topic/ModeController.h"

namespace wortblick {

class Stage;
class Writer;
class WriterForm;
struct ExerciseContext;

// The Schreiben mode: ten words, each presented in the Writer dialog while its object's mark
// flashes on the scene (TimerFlash, which keeps running under the dialog). After the tenth
// word the WriterForm shows the score; "Noch einmal" there starts a new run. The best score
// is kept after every word, so a run left early still counts. stop() ends it at any step.
class WritingController : public ModeController {
  public:
    WritingController(Stage& stage, ExerciseContext& context);
    ~WritingController() override;

    void start() override;
    void stop() override;

    Writer& writer() const { return *writer_; }
    WriterForm& form() const { return *form_; }
    const WritingRun& run() const { return run_; }

    // TimerFlash: the word's object.
    FlashingMark flash;

  private:
    void presentWord();
    void wordClosed(bool ended);
    void end();

    Stage& stage_;
    ExerciseContext& context_;
    WritingRun run_;
    Writer* writer_; // child windows of the screen
    WriterForm* form_;
};

} // namespace wortblick
