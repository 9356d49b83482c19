/*
 * Runs QuizRun, WritingRun and TestRun through whole sessions on each topic. A member mt19937 with
 * a fixed seed picks the pupil's actions, and every run gets its own SeededRandom, so any failure
 * repeats exactly. Each run is stepped in the order its API needs: start, then per question prompt
 * or presentWord, then answer, key or check, then the dialog or review calls. The checks are
 * invariants that do not depend on the choices made: score ranges, attempt counts, distinct
 * questions drawn from the pool, help limits, and the review's length.
 */
#include "content/ExercisePools.h"
#include "content/Topic.h"
#include "exercises/QuestionDraw.h"
#include "exercises/QuizRun.h"
#include "exercises/RandomSource.h"
#include "exercises/TestRun.h"
#include "exercises/TypedWord.h"
#include "exercises/WritingRun.h"

#include <QSet>
#include <QTest>
#include <random>

using namespace wortblick;

// Plays whole quizzes, writing runs and tests on every topic with random clicks and keys
// (seeded) and checks what must hold whatever the pupil does.
class RandomPlayTest : public QObject {
    Q_OBJECT

    std::mt19937 dice{20261213};
    // Returns a uniform value in 0..n-1, so n must be at least 1.
    int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(dice); }

    void checkDistinctInPool(const QList<int>& asked, const IndexSet& pool, int count) {
        QCOMPARE(asked.size(), count);
        // If the set has as many members as the list, no region was drawn twice.
        QCOMPARE(QSet<int>(asked.begin(), asked.end()).size(), count);
        for (int r : asked)
            QVERIFY(pool.contains(r));
    }

  private slots:
    void quizzes() {
        for (int topic = 0; topic < TopicCount; ++topic) {
            ExerciseHooks hooks(topic);
            ExerciseState state;
            PoolMemory memory;
            QuizRun run(hooks, state);
            // Five quizzes share one run and one memory, so the later quizzes draw from what is
            // left of the pool.
            for (int quiz = 0; quiz < 5; ++quiz) {
                SeededRandom random(topic * 100 + quiz);
                run.start(memory, random);
                checkDistinctInPool(state.questionList, quizPool(topic), 10);
                int lastScore = 0;
                for (bool going = true; going;) {
                    run.prompt();
                    // Three times in four answers are allowed. Otherwise answer() gives no verdict
                    // and the loop prompts again.
                    if (roll(4))
                        run.allowAnswers();
                    // Half the clicks hit the asked region; the rest fall anywhere in 0..99,
                    // possibly outside the pool.
                    const int clicked = roll(2) ? run.askedRegion() : roll(100);
                    const std::optional<QuizVerdict> verdict = run.answer(clicked);
                    if (!verdict)
                        continue;
                    QVERIFY(state.score >= lastScore && state.score <= 30);
                    QVERIFY(state.attemptCount >= 1 && state.attemptCount <= 3);
                    lastScore = state.score;
                    const QuizReactionStep step = run.react();
                    QVERIFY(!step.sound.isEmpty());
                    if (step.then == QuizReactionStep::Then::OfferRetry)
                        run.retryDialog();
                    else
                        run.next();
                    // Any result other than AskQuestion ends the quiz; after the tenth question
                    // that leaves questionIndex at 9.
                    going = run.dialogClosed(true) == QuizAfterDialog::AskQuestion;
                }
                QVERIFY(state.questionIndex == 9);
            }
        }
    }

    void writingRuns() {
        // The indices used are 0 to 25, ending in backspace and return. The letter buttons take
        // indices 12 to 14, which are ä, ö and ü.
        const QString keys = QString::fromUtf8("aeknrsAEKNRSäöüßÄÖÜ -.1x\b\r");
        // The Alphabet has no writing exercise.
        for (int topic = 0; topic < Alphabet; ++topic) {
            ExerciseHooks hooks(topic);
            ExerciseState state;
            PoolMemory memory;
            WritingRun run(hooks, state);
            SeededRandom random(topic);
            run.start(memory, random);
            checkDistinctInPool(state.questionList, writingPool(topic), 10);
            for (bool going = true; going;) {
                run.presentWord();
                const TypedWord& word = run.word();
                const int n = int(word.expected().size());
                int checks = 0;
                while (!run.finished()) {
                    // Of the 40 outcomes, 26 type a key, 7 press a caret key, 3 press a letter
                    // button, 3 ask for help and 1 checks.
                    const int action = roll(40);
                    std::optional<WriterCheck> check;
                    if (action < 26) {
                        if (run.key(keys.at(action).unicode()) == Typing::Check)
                            check = run.check();
                    } else if (action < 33) {
                        run.caretKey(CaretKey(action - 26));
                    } else if (action < 36) {
                        run.letterButton(keys.at(12 + action - 33).unicode());
                    } else if (action < 39) {
                        check = run.help();
                    } else {
                        check = run.check();
                    }
                    checks += check ? 1 : 0;
                    QCOMPARE(word.text().size(), n);
                    QVERIFY(word.caret() >= 0 && word.caret() <= n);
                    // Blanks, hyphens and full stops never change.
                    for (int i = 0; i < n; ++i)
                        if (!TypedWord::isLetter(word.expected().at(i).unicode()))
                            QCOMPARE(word.text().at(i), word.expected().at(i));
                    QVERIFY(run.helpsUsed() <= WritingRun::MaxHelpsPerRun);
                    // Worked example: a 7-letter word allows 3 helps, and a 1-letter word still
                    // allows 1.
                    QVERIFY(run.helpsThisWord() <= qMax(1, n / 2));
                }
                // Each word closes after at least one and at most three checks.
                QVERIFY(checks >= 1 && checks <= 3);
                QVERIFY(state.score >= 0 && state.score <= 30);
                going = run.wordClosed(false) == WriterAfterWord::PresentWord;
            }
        }
    }

    void tests() {
        for (int topic = 0; topic < TopicCount; ++topic) {
            ExerciseHooks hooks(topic);
            ExerciseState state;
            TestRun run(hooks, state);
            SeededRandom random(topic);
            const int length = run.start(random);
            checkDistinctInPool(state.questionList, quizPool(topic), length);
            do {
                run.prompt();
                // Two clicks in three hit the asked region. Every answer must be accepted, since
                // test mode has no retries.
                QVERIFY(run.answer(roll(3) ? run.askedRegion() : roll(100)));
            } while (run.nextQuestion());
            const TestResult result = run.result();
            QVERIFY(result.score >= 0 && result.score <= length);
            int errors = 0;
            for (auto item = run.review(); item; item = run.reviewClosed(ReviewAnswer::Next)) {
                ++errors;
                // Next is only enabled while another error follows the one shown.
                QCOMPARE(item->nextEnabled, errors < length - result.score);
            }
            QCOMPARE(errors, length - result.score);
        }
    }
};

QTEST_GUILESS_MAIN(RandomPlayTest)
#include "RandomPlayTest.moc"
