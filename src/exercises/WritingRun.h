#pragma once

#include "ExerciseHooks.h"
#include "ExerciseState.h"
#include "Scoring.h"
#include "TypedWord.h"
#include "content/TooltipTable.h"

#include <QString>
#include <optional>

namespace wortblick {

class PoolMemory;
class RandomSource;

// A word as the Writer dialog presents it.
struct WriterWord {
    int region = -1;
    QString label;        // "Das ist der "
    QString leadInSound;  // empty: none
    QString text;         // the box: "????????"
    int dialogOffset = 0; // the dialog's top below the scene picture's top, twips
    int boxGap = 0;       // the box's left edge right of the label, twips
};

// What a check leads to.
struct WriterCheck {
    bool right = false;
    bool finished = false; // right, or wrong for the third time: "Weiter" is offered
    QString sound;         // empty: none
    // The word is spoken after this pause; -1: it is not spoken and the dialog closes at
    // once (the run has reached 30 points).
    int speakAfterMs = -1;
};

enum class WriterAfterWord { PresentWord, ShowResult, Ended };

// One writing run: ten words, three checks each, up to 30 points, with help limited per word
// and per run. Steps for the mode controller:
//   start -> presentWord (show Writer, flash the mark) -> key, caretKey, letterButton, help,
//   check -> [SoundTimer1] play wordSound; closesAfterSpeaking: close at once, otherwise on
//   "Weiter" -> [TimerNext1] wordClosed (the score may now become the best) -> PresentWord,
//   ShowResult (resultText; "Noch einmal" there starts a new run) or Ended.
class WritingRun {
  public:
    static constexpr int MaxHelpsPerRun = 20;

    WritingRun(const ExerciseHooks& hooks, ExerciseState& state) : hooks_(hooks), state_(state) {}

    // Draws the ten words with the screen's memory of asked regions.
    void start(PoolMemory& memory, RandomSource& random);
    WriterWord presentWord();

    // The dialog's state.
    const TypedWord& word() const { return word_; }
    bool boxEnabled() const { return boxEnabled_; }
    bool okEnabled() const { return boxEnabled_; }
    bool helpEnabled() const { return helpEnabled_; }
    bool finished() const { return finished_; } // Command1 reads "Weiter"
    QString command1Caption() const;
    const TooltipRow& command1Tooltip() const { return *command1Tip_; }
    int helpsUsed() const { return helpsUsed_; }
    int helpsThisWord() const { return helpsThisWord_; }

    // Keys and letter buttons act only while the box is enabled. Typing::Check: call check().
    Typing key(char16_t key);
    Typing caretKey(CaretKey key);
    Typing letterButton(char16_t letter);
    // A click in the box puts the caret there.
    void placeCaret(int position) {
        if (boxEnabled_)
            word_.setCaret(position);
    }
    // "Hilf mir!": a check when the last question mark was revealed.
    std::optional<WriterCheck> help();
    WriterCheck check();

    // Whether the dialog closes by itself once the word has been spoken (the tenth word).
    bool closesAfterSpeaking() const { return state_.questionIndex >= QuestionsPerRun - 1; }
    QString wordSound() const { return hooks_.wordSound(state_.currentQuestion()); }
    // "Weiter" (or closing by itself) and "Beenden" close the dialog.
    WriterAfterWord wordClosed(bool ended);
    QString resultText() const;

  private:
    bool helpLimitReached() const;

    const ExerciseHooks& hooks_;
    ExerciseState& state_;
    TypedWord word_;
    int helpsUsed_ = 0;
    int helpsThisWord_ = 0;
    bool boxEnabled_ = false;
    bool helpEnabled_ = false;
    bool finished_ = false;
    const TooltipRow* command1Tip_ = &writingTooltip(WritingTip::HelpOnOpen);
};

} // namespace wortblick
