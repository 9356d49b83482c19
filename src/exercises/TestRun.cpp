/*
 * Runs one test over the topic's drawn questions. start() resets the shared ExerciseState,
 * answer() scores at most one click per question, and nextQuestion() advances. Afterwards result()
 * and the review read the per-question flags. Review positions walk the question list and skip the
 * rightly answered questions.
 */
#include "TestRun.h"

#include "AliasTable.h"
#include "QuestionDraw.h"
#include "Scoring.h"
#include "content/ExercisePools.h"

namespace wortblick {

int TestRun::start(RandomSource& random) {
    const int count = testLength(hooks_.topicIndex());
    state_.score = 0;
    state_.questionList = drawQuestions(quizPool(hooks_.topicIndex()), count, random);
    // One flag per question, all false until answer() marks a right click.
    state_.testAnswerRight = QList<bool>(count, false);
    state_.questionIndex = 0;
    state_.answerAllowed = true;
    reviewPosition_ = -1;
    errorsShown_ = 0;
    return count;
}

QuestionPrompt TestRun::prompt() {
    const int q = askedRegion();
    // Where the hooks give no word for the region, the previous word stays and goes into the
    // prompt text.
    if (const std::optional<QString> word = hooks_.wordOf(q))
        currentWord_ = *word;
    return {q, hooks_.promptText(q, currentWord_)};
}

bool TestRun::answer(int clicked) {
    if (!state_.answerAllowed)
        return false;
    // Closed before scoring, so a second click on the same question is ignored until
    // nextQuestion() reopens it.
    state_.answerAllowed = false;
    if (isRightAnswer(hooks_.topicIndex(), askedRegion(), clicked)) {
        state_.testAnswerRight[state_.questionIndex] = true;
        ++state_.score;
    }
    return true;
}

bool TestRun::nextQuestion() {
    // With 32 questions the index stops at 31, and this returns false there.
    if (state_.questionIndex >= length() - 1)
        return false;
    ++state_.questionIndex;
    state_.answerAllowed = true;
    return true;
}

TestResult TestRun::result() const {
    TestResult r;
    r.score = state_.score;
    r.length = length();
    r.label1 = scoreText(r.score, r.length);
    r.allRight = r.score == r.length;
    r.label2 = r.allRight ? QStringLiteral("Ausgezeichnet!")
                          : QStringLiteral("Willst du deine Fehler sehen?");
    return r;
}

std::optional<ReviewItem> TestRun::errorFrom(int position) {
    while (position < length() && state_.testAnswerRight.value(position))
        ++position;
    if (position >= length())
        return std::nullopt;
    reviewPosition_ = position;
    const int region = state_.questionList.at(position);
    // Example: 32 questions with 25 right leaves 7 errors. On the first error 0 + 1 < 7 enables
    // "Weiter"; on the seventh 6 + 1 < 7 does not.
    return ReviewItem{region, hooks_.wordSound(region), errorsShown_ + 1 < length() - state_.score,
                      reviewDialogPlace(hooks_.topicIndex(), region)};
}

std::optional<ReviewItem> TestRun::review() {
    errorsShown_ = 0;
    return errorFrom(0);
}

std::optional<ReviewItem> TestRun::reviewClosed(ReviewAnswer answer) {
    switch (answer) {
    case ReviewAnswer::Repeat:
        return errorFrom(reviewPosition_);
    case ReviewAnswer::Next:
        ++errorsShown_;
        return errorFrom(reviewPosition_ + 1);
    case ReviewAnswer::End:
        break;
    }
    return std::nullopt;
}

} // namespace wortblick
