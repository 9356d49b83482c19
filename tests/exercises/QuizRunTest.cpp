/*
 * Tests QuizRun by driving it through a small Quiz helper that bundles hooks, state and pool
 * memory. It feeds the run a ScriptedRandom, so a test chooses which regions are asked first.
 * Every test keeps the call order the run needs: start, then prompt and allowAnswers, then answer
 * and react. After that comes retryDialog or next, and finally dialogClosed, whose result says
 * whether to ask again, end or restart. The checks cover the score and sound per attempt, the
 * dialogs after misses and at the end, when clicks count, one-way aliases, topic hooks, and how
 * pool memory spreads questions over repeated quizzes.
 */
#include "exercises/QuizRun.h"
#include "ScriptedRandom.h"
#include "content/ExercisePools.h"
#include "content/SoundNames.h"
#include "content/Topic.h"
#include "exercises/AliasTable.h"
#include "exercises/QuestionDraw.h"
#include "exercises/QuizTables.h"

#include <QSet>
#include <QTest>

using namespace wortblick;
using namespace wortblick::test;

namespace {

using Then = QuizReactionStep::Then;

// The member order matters: run is built from hooks and state, so both must be declared, and
// therefore constructed, before it. The one memory is kept across start() calls, so repeated
// quizzes on one Quiz share what was already asked.
struct Quiz {
    ExerciseHooks hooks;
    ExerciseState state;
    PoolMemory memory;
    QuizRun run{hooks, state};

    explicit Quiz(int topic) : hooks(topic) {}

    // The script's regions are drawn first, one per draw, and the seeded generator takes over
    // after that. With the default empty script, the draw depends only on the seed.
    void start(QList<int> script = {}, std::uint32_t seed = 1) {
        ScriptedRandom random(quizPool(hooks.topicIndex()), std::move(script), seed);
        run.start(memory, random);
    }
    // Answers are only accepted after allowAnswers; before it, answer() returns no verdict.
    void ask() {
        run.prompt();
        run.allowAnswers();
    }
    // This is the first region of the pool that is not a right answer to the asked region, so it
    // is stable for a given question.
    int wrongRegion() const { return wrongAnswerFor(hooks.topicIndex(), run.askedRegion()); }
    // Each attempt re-prompts before answering, because the run needs a fresh prompt and
    // allowAnswers after every retry. The assert fails if the answer was refused.
    QuizReactionStep click(int region) {
        ask();
        const std::optional<QuizVerdict> verdict = run.answer(region);
        Q_ASSERT(verdict);
        return run.react();
    }
    // Answers the asked question right at the given attempt (1 to 3), or misses it three times
    // (0), and closes its dialogs going on. Returns the reaction to the last answer.
    QuizReactionStep answerAt(int attempt) {
        // Worked example: attempt 2 gives one miss and then the right click; attempt 0 gives three
        // misses and no right click.
        const int misses = attempt == 0 ? 3 : attempt - 1;
        QuizReactionStep step;
        for (int i = 0; i < misses; ++i) {
            step = click(wrongRegion());
            // Only the first two misses offer a retry, and that dialog must be built and closed
            // before the same question is asked again. The third miss flashes the answer, and
            // closeQuestion handles that dialog.
            if (step.then == Then::OfferRetry) {
                run.retryDialog();
                run.dialogClosed(true);
            }
        }
        // For attempt 0, step is left holding the reaction to the third miss.
        if (attempt > 0)
            step = click(run.askedRegion());
        return step;
    }
    // next() builds the question's closing dialog; dialogClosed(goOn) returns AskQuestion, Ended
    // or Restart.
    QuizAfterDialog closeQuestion(bool goOn = true) {
        run.next();
        return run.dialogClosed(goOn);
    }
};

} // namespace

class QuizRunTest : public QObject {
    Q_OBJECT
  private slots:
    // Each entry is one question: the attempt of the right answer, or 0 for three misses.
    void scoringAndPraise_data() {
        QTest::addColumn<QList<int>>("attempts");
        QTest::addColumn<QStringList>("sounds");
        QTest::addColumn<int>("score");
        // A first try scores 3 and a second try 2, so this row scores 3 + 2 + 3 = 8. The first-try
        // praise moves on with each first try (gen101, then gen102), while the second try plays
        // gen207.
        QTest::newRow("3 + 2, then first try")
            << QList<int>{1, 2, 1} << QStringList{"gen101.wav", "gen207.wav", "gen102.wav"} << 8;
        // A third try scores 1 and also plays gen207.
        QTest::newRow("third try") << QList<int>{3} << QStringList{"gen207.wav"} << 1;
        // Three misses score 0 + 3 = 3 over the two questions. The reaction to the last miss is
        // gen001, and the following first try still plays the first praise sound, gen101.
        QTest::newRow("three misses score nothing")
            << QList<int>{0, 1} << QStringList{"gen001.wav", "gen101.wav"} << 3;
        // Ten first tries score 10 × 3 = 30, with the praise sounds running gen101 to gen110 in
        // order.
        QTest::newRow("ten first tries")
            << QList<int>(10, 1)
            << QStringList{"gen101.wav", "gen102.wav", "gen103.wav", "gen104.wav", "gen105.wav",
                           "gen106.wav", "gen107.wav", "gen108.wav", "gen109.wav", "gen110.wav"}
            << 30;
    }
    void scoringAndPraise() {
        QFETCH(QList<int>, attempts);
        QFETCH(QStringList, sounds);
        QFETCH(int, score);
        Quiz quiz(Bathroom);
        quiz.start();
        QStringList heard;
        for (int attempt : attempts) {
            heard << quiz.answerAt(attempt).sound;
            // The tenth question has index 9; its closing dialog is the final one, which
            // tenthQuestionLeadsToTheScore covers.
            if (quiz.state.questionIndex < 9)
                QCOMPARE(quiz.closeQuestion(), QuizAfterDialog::AskQuestion);
        }
        QCOMPARE(heard, sounds);
        QCOMPARE(quiz.state.score, score);
    }

    void tenthQuestionLeadsToTheScore() {
        Quiz quiz(Bathroom);
        quiz.start();
        for (int i = 0; i < 9; ++i) {
            quiz.answerAt(1);
            quiz.closeQuestion();
        }
        quiz.answerAt(1);
        const QuizDialog final = quiz.run.next();
        QCOMPARE(final.kind, QuizDialog::Kind::Final);
        QCOMPARE(final.label, QString("Du hast 30 von 30 erreicht."));
        // The tooltip text is built from the score, so it needs the state's score passed in.
        QCOMPARE(final.labelTip->text(0, quiz.state.score), QString(" You scored 30 out of 30. "));
        QCOMPARE(quiz.run.dialogClosed(true), QuizAfterDialog::Restart);
    }

    void missesOfferRetryThenFlash() {
        Quiz quiz(Bathroom);
        // The script makes region 1 the first asked question. Its prompt, checked below, names
        // that object.
        quiz.start({1});
        const int wrong = quiz.wrongRegion();
        QuizReactionStep step = quiz.click(wrong);
        QCOMPARE(step.sound, QString("gen001.wav"));
        QCOMPARE(step.clickedWordSound, wordSoundName(Bathroom, wrong));
        // In Bathroom, the clicked object's word follows the wrong-answer sound after 800 ms.
        QCOMPARE(step.clickedWordDelayMs, 800);
        QCOMPARE(step.then, Then::OfferRetry);
        QuizDialog dialog = quiz.run.retryDialog();
        QCOMPARE(dialog.label, QString("Falsch !"));
        QCOMPARE(dialog.command1, QString("Noch einmal"));
        QCOMPARE(dialog.labelTip->text(0), QString(" Wrong! "));
        // Trying again asks the same question; the attempts go on counting.
        QCOMPARE(quiz.run.dialogClosed(true), QuizAfterDialog::AskQuestion);
        QCOMPARE(quiz.run.prompt().labelText, QString(" Finde den Fußboden. "));
        QCOMPARE(quiz.click(wrong).then, Then::OfferRetry);
        quiz.run.retryDialog();
        quiz.run.dialogClosed(true);
        // attemptCount keeps counting across retries and only resets when the question changes, as
        // the end of this test shows.
        QCOMPARE(quiz.state.attemptCount, 2);
        // The third miss offers no retry: the answer flashes, then "Weiter".
        QCOMPARE(quiz.click(wrong).then, Then::FlashAnswer);
        dialog = quiz.run.next();
        QCOMPARE(dialog.kind, QuizDialog::Kind::Next);
        QCOMPARE(dialog.label, QString("Falsch !"));
        QCOMPARE(dialog.command1, QString("Weiter"));
        QVERIFY(!dialog.labelTip);
        QCOMPARE(quiz.state.score, 0);
        QCOMPARE(quiz.run.dialogClosed(true), QuizAfterDialog::AskQuestion);
        QCOMPARE(quiz.state.questionIndex, 1);
        QCOMPARE(quiz.state.attemptCount, 0);
    }

    void endingKeepsTheScore() {
        Quiz quiz(Bathroom);
        quiz.start();
        quiz.answerAt(1);
        quiz.closeQuestion();
        quiz.click(quiz.wrongRegion());
        quiz.run.retryDialog();
        // Declining the retry ends the quiz but keeps the 3 points from the first question.
        QCOMPARE(quiz.run.dialogClosed(false), QuizAfterDialog::Ended);
        QCOMPARE(quiz.state.score, 3);
        Quiz second(Bathroom);
        second.start();
        second.answerAt(2);
        // A second-try answer scores 2, and declining to go on keeps that score.
        QCOMPARE(second.closeQuestion(false), QuizAfterDialog::Ended);
        QCOMPARE(second.state.score, 2);
    }

    void clicksCountOnlyWhileAnswersAreAllowed() {
        Quiz quiz(Bathroom);
        quiz.start();
        quiz.run.prompt();
        // A click while the prompt is spoken gives no verdict and uses no attempt.
        QVERIFY(!quiz.run.answer(quiz.run.askedRegion())); // the prompt is still being spoken
        QCOMPARE(quiz.state.attemptCount, 0);
        quiz.run.allowAnswers();
        QVERIFY(quiz.run.answer(quiz.wrongRegion()));
        // Once a verdict is given, further clicks are refused until react and the dialog have
        // moved the run on, so the attempt count stays at 1.
        QVERIFY(!quiz.run.answer(quiz.run.askedRegion())); // during the verdict
        QCOMPARE(quiz.state.attemptCount, 1);
    }

    void aliasesCountOneWay() {
        Quiz quiz(Bathroom);
        // The script asks region 6 first and region 37 second; 37 answers 6, but 6 does not answer
        // 37.
        quiz.start({6, 37});
        quiz.ask();
        QVERIFY(quiz.run.answer(37)->right);
        quiz.run.react();
        quiz.closeQuestion();
        quiz.ask();
        QVERIFY(!quiz.run.answer(6)->right);
    }

    // In Time a click on a clock while a weather phrase is asked (or the other way round)
    // does not count.
    void timeIgnoresTheOtherGroup() {
        Quiz quiz(Time);
        quiz.start({3});
        quiz.ask();
        // Region 13 is in the other group from the asked region 3, so no verdict is given and no
        // attempt is used. Region 4 is in the same group, so it counts as a wrong answer.
        QVERIFY(!quiz.run.answer(13));
        QCOMPARE(quiz.state.attemptCount, 0);
        const std::optional<QuizVerdict> verdict = quiz.run.answer(4);
        QVERIFY(verdict && !verdict->right);
    }

    void spokenPromptTopics() {
        Quiz quiz(Numbers);
        quiz.start({5});
        // For Numbers the prompt is spoken: gen004 first, then the asked number's own word.
        QCOMPARE(quiz.run.promptSpeech().first, QString("gen004.wav"));
        QCOMPARE(quiz.run.promptSpeech().word, wordSoundName(Numbers, 5));
        const QuizReactionStep step = quiz.click(7);
        QCOMPARE(step.sound, QString("gen003.wav"));
        QCOMPARE(step.clickedWordSound, wordSoundName(Numbers, 7));
        // In Numbers the clicked word follows after 1100 ms, where Bathroom uses 800 ms.
        QCOMPARE(step.clickedWordDelayMs, 1100);
    }

    // A topic with a reaction of its own overrides the hook; the quiz plays what it says.
    void topicHooksReplaceTheCommonReaction() {
        // Worked example: with 3 asked, clicking 23 puts the two on different sides of 4, so the
        // hook's own sound plays with no clicked word. Clicking 2 keeps both below 4, so the
        // common reaction (gen001 plus the clicked word) applies.
        struct OwnRemarks : ExerciseHooks {
            using ExerciseHooks::ExerciseHooks;
            WrongAnswerSounds wrongAnswer(int asked, int clicked) const override {
                if ((asked < 4) != (clicked < 4))
                    return {"Seasons\\Seasons006.wav", {}, 0};
                return ExerciseHooks::wrongAnswer(asked, clicked);
            }
        };
        // The run is built by hand because Quiz holds a plain ExerciseHooks and cannot take the
        // override.
        const OwnRemarks hooks(Seasons);
        ExerciseState state;
        PoolMemory memory;
        QuizRun run(hooks, state);
        ScriptedRandom random(quizPool(Seasons), {3});
        run.start(memory, random);
        run.prompt();
        run.allowAnswers();
        run.answer(23);
        QuizReactionStep step = run.react();
        QCOMPARE(step.sound, QString("Seasons\\Seasons006.wav"));
        QVERIFY(step.clickedWordSound.isEmpty());
        run.retryDialog();
        run.dialogClosed(true);
        run.prompt();
        run.allowAnswers();
        run.answer(2);
        step = run.react();
        QCOMPARE(step.sound, QString("gen001.wav"));
        QCOMPARE(step.clickedWordSound, wordSoundName(Seasons, 2));
    }

    // Repeated quizzes on one screen meet every region of the pool before any comes back.
    void poolMemory_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("leftForFourth");
        // leftForFourth is the pool size minus the 30 regions used by three quizzes. Bathroom's 32
        // regions leave 2.
        QTest::newRow("Bathroom") << int(Bathroom) << 2;
        QTest::newRow("Europe") << int(Europe) << 3;
    }
    void poolMemory() {
        QFETCH(int, topic);
        QFETCH(int, leftForFourth);
        const IndexSet& pool = quizPool(topic);
        // Each seed gets a fresh Quiz and so a fresh memory. seed * 7 + run gives every start its
        // own seed.
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            Quiz quiz(topic);
            QSet<int> asked;
            for (int run = 0; run < 3; ++run) {
                quiz.start({}, seed * 7 + run);
                for (int q : quiz.state.questionList) {
                    QVERIFY(pool.contains(q));
                    QVERIFY(!asked.contains(q));
                    asked.insert(q);
                }
            }
            quiz.start({}, seed * 7 + 3);
            const QList<int> fourth = quiz.state.questionList;
            // The fourth quiz still asks 10 distinct regions, even though it straddles the memory
            // reset.
            QCOMPARE(QSet<int>(fourth.begin(), fourth.end()).size(), 10);
            for (int i = 0; i < leftForFourth; ++i)
                QVERIFY(!asked.contains(fourth[i]));
            for (int i = leftForFourth; i < 10; ++i)
                QVERIFY(pool.contains(fourth[i]));
            // The memory started afresh with the regions that completed the pool.
            QCOMPARE(quiz.memory.usedCount(), 10 - leftForFourth);
        }
    }
};

// QuizRun needs no widgets, so the test runs under a QCoreApplication.
QTEST_GUILESS_MAIN(QuizRunTest)
#include "QuizRunTest.moc"
