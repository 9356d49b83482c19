/*
 * Keeps the rules of one quiz over the shared ExerciseState while the controller calls its steps
 * in order. start resets the score and attempts and draws QuestionsPerRun questions; answer counts
 * an attempt and adds its points; react chooses the sounds and what follows. retryDialog and next
 * build the dialog and record its kind in shown_, which dialogClosed reads to decide what follows;
 * only a "Weiter" answer to the next dialog moves to the next question and clears the attempts.
 */
#include "QuizRun.h"

#include "AliasTable.h"
#include "QuestionDraw.h"
#include "QuizTables.h"
#include "Scoring.h"
#include "content/ExercisePools.h"

namespace wortblick {

void QuizRun::start(PoolMemory& memory, RandomSource& random) {
    state_.score = 0;
    // Clicks before the first prompt has been said count nothing.
    state_.answerAllowed = false;
    state_.questionList =
        drawQuestions(quizPool(hooks_.topicIndex()), QuestionsPerRun, random, &memory);
    state_.questionIndex = 0;
    state_.attemptCount = 0;
}

QuestionPrompt QuizRun::prompt() {
    const int q = askedRegion();
    // Where the hook has no word for the region, the last word found is kept and given to
    // promptText.
    if (const std::optional<QString> word = hooks_.wordOf(q))
        currentWord_ = *word;
    return {q, hooks_.promptText(q, currentWord_)};
}

std::optional<QuizVerdict> QuizRun::answer(int clicked) {
    if (!state_.answerAllowed)
        return std::nullopt;
    const int q = askedRegion();
    // Example with Time's split of 10: asked region 12, click on 4 gives false != true, so the
    // click is ignored, answers stay open and no attempt is counted.
    if (const int split = quizReaction(hooks_.topicIndex()).answerGroupSplit;
        split > 0 && (q < split) != (clicked < split))
        return std::nullopt;
    // Answers close until allowAnswers, so a second click during the verdict returns nullopt.
    state_.answerAllowed = false;
    ++state_.attemptCount;
    lastClicked_ = clicked;
    lastRight_ = isRightAnswer(hooks_.topicIndex(), q, clicked);
    if (lastRight_)
        state_.score += pointsForAttempt(state_.attemptCount);
    verdictLabel_ = lastRight_ ? QStringLiteral("Richtig !") : QStringLiteral("Falsch !");
    return QuizVerdict{lastRight_, state_.score, verdictLabel_};
}

QuizReactionStep QuizRun::react() const {
    QuizReactionStep step;
    if (lastRight_) {
        step.sound = quizPraiseSound(hooks_.topicIndex(), state_.score, state_.attemptCount);
        return step;
    }
    const WrongAnswerSounds wrong = hooks_.wrongAnswer(askedRegion(), lastClicked_);
    step.sound = wrong.sound;
    step.clickedWordSound = wrong.clickedWord;
    step.clickedWordDelayMs = wrong.clickedWordDelayMs;
    // The first and second misses offer a retry, the third flashes the answer; a right answer
    // keeps the default NextQuestion.
    step.then = state_.attemptCount > 2 ? QuizReactionStep::Then::FlashAnswer
                                        : QuizReactionStep::Then::OfferRetry;
    return step;
}

QuizDialog QuizRun::retryDialog() {
    const QuizReaction& reaction = quizReaction(hooks_.topicIndex());
    // dialogClosed reads the kind recorded here.
    shown_ = QuizDialog::Kind::Retry;
    return {shown_,
            verdictLabel_,
            reaction.retryCaption,
            &quizTooltip(QuizTip::Wrong),
            &quizTooltip(QuizTip::TryAgain, hooks_.topicIndex()),
            reaction.dressRetryDialog};
}

QuizDialog QuizRun::next() {
    // Example: questionIndex 9 (the tenth question) is at least 9, so the final score dialog
    // follows.
    if (state_.questionIndex >= QuestionsPerRun - 1) {
        shown_ = QuizDialog::Kind::Final;
        return {shown_,  scoreText(state_.score, MaxRunScore),
                {},      &quizTooltip(QuizTip::FinalScore),
                nullptr, true};
    }
    shown_ = QuizDialog::Kind::Next;
    return {shown_, verdictLabel_, QStringLiteral("Weiter"), nullptr, &quizTooltip(QuizTip::Next),
            true};
}

QuizAfterDialog QuizRun::dialogClosed(bool goOn) {
    switch (shown_) {
    case QuizDialog::Kind::Retry:
        // A retry keeps the question and its attempt count, so a later right answer earns fewer
        // points.
        return goOn ? QuizAfterDialog::AskQuestion : QuizAfterDialog::Ended;
    case QuizDialog::Kind::Next:
        if (!goOn)
            return QuizAfterDialog::Ended;
        ++state_.questionIndex;
        state_.attemptCount = 0;
        return QuizAfterDialog::AskQuestion;
    case QuizDialog::Kind::Final:
        break;
    }
    return goOn ? QuizAfterDialog::Restart : QuizAfterDialog::Ended;
}

} // namespace wortblick
