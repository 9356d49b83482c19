/*
 * Keeps one writing run's state and the Writer dialog's rules. Score, question list, question
 * index and attempt count live in the shared ExerciseState, and the help counters and enable flags
 * live here. start must come before presentWord, which resets the counters for each word. Keys,
 * help and check then change the TypedWord and the flags, and wordClosed moves the index on.
 */
#include "WritingRun.h"

#include "QuestionDraw.h"
#include "Scoring.h"
#include "content/ExercisePools.h"

namespace wortblick {

void WritingRun::start(PoolMemory& memory, RandomSource& random) {
    state_.score = 0;
    helpsUsed_ = 0;
    state_.questionList =
        drawQuestions(writingPool(hooks_.topicIndex()), QuestionsPerRun, random, &memory);
    state_.questionIndex = 0;
    command1Tip_ = &writingTooltip(WritingTip::HelpOnOpen);
}

WriterWord WritingRun::presentWord() {
    const int q = state_.currentQuestion();
    state_.attemptCount = 0;
    helpsThisWord_ = 0;
    const WordPresentation p = hooks_.presentWord(q, hooks_.wordOf(q).value_or(QString()));
    word_ = TypedWord(p.expected, p.shownTail);
    boxEnabled_ = true;
    helpEnabled_ = helpsUsed_ < MaxHelpsPerRun;
    finished_ = false;
    return {q,
            p.label,
            p.leadInSound,
            word_.text(),
            writerDialogOffset(hooks_.topicIndex(), q),
            writerBoxGap(hooks_.topicIndex())};
}

QString WritingRun::command1Caption() const {
    return finished_ ? QStringLiteral("Weiter") : QStringLiteral("Hilf mir!");
}

// The per-word cap is half the box length minus one. For an 8-character box it is 8/2-1=3, so the
// fourth help on that word disables help. A 1-character box gives -1, yet the first help stays
// possible because presentWord checks only the run total.
bool WritingRun::helpLimitReached() const {
    return helpsUsed_ >= MaxHelpsPerRun || helpsThisWord_ > int(word_.text().size()) / 2 - 1;
}

Typing WritingRun::key(char16_t key) {
    if (!boxEnabled_)
        return Typing::Ignored;
    return word_.typeKey(key);
}

Typing WritingRun::caretKey(CaretKey key) {
    if (!boxEnabled_)
        return Typing::Ignored;
    return word_.pressCaretKey(key);
}

Typing WritingRun::letterButton(char16_t letter) {
    if (!boxEnabled_)
        return Typing::Ignored;
    return word_.pressLetterButton(letter);
}

std::optional<WriterCheck> WritingRun::help() {
    if (!helpEnabled_ || finished_)
        return std::nullopt;
    // Each help counts toward the run's limit of 20 and the word's limit.
    ++helpsUsed_;
    ++helpsThisWord_;
    word_.revealNext();
    // Revealing the last question mark acts as a check, so it uses up an attempt.
    if (!word_.hasQuestionMarks())
        return check();
    helpEnabled_ = !helpLimitReached();
    boxEnabled_ = true;
    return std::nullopt;
}

WriterCheck WritingRun::check() {
    boxEnabled_ = false;
    // The count rises before scoring, so a right first check is scored as attempt 1.
    ++state_.attemptCount;
    WriterCheck out;
    out.right = word_.check();
    const WritingFeedback& feedback = writingFeedback(hooks_.topicIndex());
    if (out.right) {
        state_.score += pointsForAttempt(state_.attemptCount);
        out.finished = true;
        // At the full score speakAfterMs stays -1, so the word is not spoken and the dialog closes
        // at once.
        if (state_.score == MaxRunScore) {
            out.sound = QStringLiteral("gen110.wav");
        } else {
            out.sound = feedback.rightSound;
            out.speakAfterMs = feedback.rightPauseMs;
        }
    } else if (state_.attemptCount < 3) {
        out.sound = QStringLiteral("Uhu.wav");
        boxEnabled_ = true;
        helpEnabled_ = !helpLimitReached();
        command1Tip_ = &writingTooltip(WritingTip::HelpAfterFailure);
    } else {
        // The third wrong check fills in the expected word and gives no points.
        word_.showExpected();
        out.finished = true;
        out.sound = feedback.thirdWrongSound.isEmpty() ? QStringLiteral("Uhu.wav")
                                                       : feedback.thirdWrongSound;
        out.speakAfterMs = feedback.thirdWrongPauseMs;
    }
    if (out.finished) {
        finished_ = true;
        helpEnabled_ = true; // it now reads "Weiter"
        command1Tip_ = &writingTooltip(WritingTip::Next);
    }
    return out;
}

WriterAfterWord WritingRun::wordClosed(bool ended) {
    command1Tip_ = &writingTooltip(WritingTip::HelpAfterNext);
    if (ended)
        return WriterAfterWord::Ended;
    // Index 9 is the tenth and last word, so the index is not advanced and the result is shown
    // instead.
    if (state_.questionIndex >= QuestionsPerRun - 1)
        return WriterAfterWord::ShowResult;
    ++state_.questionIndex;
    return WriterAfterWord::PresentWord;
}

QString WritingRun::resultText() const {
    return scoreText(state_.score, MaxRunScore);
}

} // namespace wortblick
