#pragma once

#include "ExerciseHooks.h"
#include "ExerciseState.h"
#include "content/TooltipTable.h"

#include <QString>
#include <optional>

namespace wortblick {

class PoolMemory;
class RandomSource;

// The written prompt of the question being asked.
struct QuestionPrompt {
    int region = -1;
    QString labelText; // " Finde den Fußboden. "
};

// The judgement of a counted click.
struct QuizVerdict {
    bool right = false;
    int score = 0;       // after the answer; a right answer offers it as the best score
    QString dialogLabel; // "Richtig !" or "Falsch !"
};

// What the quiz does when the verdict sound is due.
struct QuizReactionStep {
    enum class Then {
        NextQuestion, // close the question with the "Weiter" dialog
        OfferRetry,   // the "Noch einmal" dialog
        FlashAnswer,  // flash the asked region's mark, then after 3 s the "Weiter" dialog
    };
    QString sound;              // praise or the wrong-answer sound, at once
    QString clickedWordSound;   // empty: none
    int clickedWordDelayMs = 0; // after the sound
    Then then = Then::NextQuestion;
};

// The QuizForm dialog as the quiz shows it.
struct QuizDialog {
    enum class Kind { Retry, Next, Final };
    Kind kind = Kind::Next;
    QString label;
    QString command1;                     // "Noch einmal" / "Weiter"; empty in the final dialog
    const TooltipRow* labelTip = nullptr; // nullptr: no tooltip
    const TooltipRow* command1Tip = nullptr;
    bool dress = true; // the dialog sets its tooltips and buttons 20 ms after it shows
};

// What follows when the QuizForm closes.
enum class QuizAfterDialog { AskQuestion, Ended, Restart };

// One quiz: ten questions, three answers each, up to 30 points. Each call is one step of the
// quiz; the mode controller times the steps and shows what they return:
//   start -> [LabelTimer3] prompt -> [SoundTimer3] promptSpeech -> [PauseTimer1] allowAnswers
//   -> answer -> [SoundTimer4] react -> retryDialog or (flash, [TimerWait]) next
//   -> dialogClosed -> AskQuestion (prompt again), Ended or Restart.
class QuizRun {
  public:
    QuizRun(const ExerciseHooks& hooks, ExerciseState& state) : hooks_(hooks), state_(state) {}

    // Draws the ten questions with the screen's memory of asked regions.
    void start(PoolMemory& memory, RandomSource& random);

    int askedRegion() const { return state_.currentQuestion(); }
    QuestionPrompt prompt();
    PromptSpeech promptSpeech() const { return hooks_.promptSpeech(askedRegion()); }
    void allowAnswers() { state_.answerAllowed = true; }

    // A click on a region while the quiz runs. nullopt when it does not count (before the
    // question is asked, during a verdict or dialog, or in the other group of the Time topic):
    // no attempt is counted.
    std::optional<QuizVerdict> answer(int clicked);
    QuizReactionStep react() const;

    QuizDialog retryDialog();
    // Closes the question: the "Weiter" dialog, or after the tenth question the final score.
    QuizDialog next();
    QuizAfterDialog dialogClosed(bool goOn);

  private:
    const ExerciseHooks& hooks_;
    ExerciseState& state_;
    QString currentWord_;
    bool lastRight_ = false;
    int lastClicked_ = -1;
    QString verdictLabel_;
    QuizDialog::Kind shown_ = QuizDialog::Kind::Next;
};

} // namespace wortblick
