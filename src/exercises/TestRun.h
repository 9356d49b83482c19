#pragma once

#include "ExerciseHooks.h"
#include "ExerciseState.h"
#include "QuizRun.h"
#include "TestTables.h"

#include <QString>
#include <optional>

namespace wortblick {

class RandomSource;

// The TestForm after the last question.
struct TestResult {
    int score = 0;
    int length = 0;
    QString label1;        // "Du hast 25 von 32 erreicht."
    QString label2;        // "Willst du deine Fehler sehen?" or "Ausgezeichnet!"
    bool allRight = false; // only "OK"; otherwise "Ja" and "Nein"
};

// One wrongly answered question as the review shows it.
struct ReviewItem {
    int region = -1;
    QString wordSound;
    bool nextEnabled = false; // "Weiter": another error follows
    DialogPlace place;
};

// The buttons of the review dialog, by the value it closes with.
enum class ReviewAnswer { Next = 1, Repeat = 2, End = 3 };

// One test: every question of the topic's test once, one click each, no verdict until the end;
// then the result and, on request, the review of the errors. Steps for the mode controller:
//   start -> [LabelTimer3] prompt -> [SoundTimer3] promptSpeech; answer (Click.wav)
//   -> [TimerWait2] nextQuestion -> prompt again, or result -> review -> reviewClosed ...
class TestRun {
  public:
    TestRun(const ExerciseHooks& hooks, ExerciseState& state) : hooks_(hooks), state_(state) {}

    // Draws the questions and allows answers at once. Returns the test's length, which the
    // progress record keeps beside the best score.
    int start(RandomSource& random);
    int length() const { return int(state_.questionList.size()); }

    int askedRegion() const { return state_.currentQuestion(); }
    QuestionPrompt prompt();
    PromptSpeech promptSpeech() const { return hooks_.promptSpeech(askedRegion()); }

    // A click while answers count: true when it counts (it sounds "Click.wav"); false when it
    // is ignored and makes no sound.
    bool answer(int clicked);
    // After the pause that follows an answer: true when another question is asked, false after
    // the last one (then the result; its score may become the best).
    bool nextQuestion();
    TestResult result() const;

    // The review: the first error, then each answer of its dialog gives the error to show
    // (the same again for "Noch einmal") or nullopt when the review ends.
    std::optional<ReviewItem> review();
    std::optional<ReviewItem> reviewClosed(ReviewAnswer answer);

  private:
    std::optional<ReviewItem> errorFrom(int position);

    const ExerciseHooks& hooks_;
    ExerciseState& state_;
    QString currentWord_;
    int reviewPosition_ = -1; // position in the question list of the error shown
    int errorsShown_ = 0;
};

} // namespace wortblick
