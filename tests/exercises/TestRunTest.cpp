/*
 * Tests the question run of a test exercise with no widgets. The Test fixture starts a TestRun for
 * a topic, drawing from the topic's quiz pool through a scripted random source. It then drives the
 * run in the order prompt, answer, nextQuestion, and finally result, review and reviewClosed. The
 * slots check how many distinct regions a test asks, the result labels, that each question takes
 * only one answer, and how the review steps through the wrong answers.
 */
#include "exercises/TestRun.h"
#include "ScriptedRandom.h"
#include "content/ExercisePools.h"
#include "content/SoundNames.h"
#include "content/Topic.h"
#include "exercises/AliasTable.h"

#include <QSet>
#include <QTest>

using namespace wortblick;
using namespace wortblick::test;

namespace {

// run must be declared after hooks and state, because it is built with them and members are
// initialised in declaration order.
struct Test {
    ExerciseHooks hooks;
    ExerciseState state;
    TestRun run{hooks, state};

    // The script and seed go to ScriptedRandom with the topic's quiz pool. In the tests below, a
    // script of {9} makes the first question region 9.
    explicit Test(int topic, QList<int> script = {}, std::uint32_t seed = 1) : hooks(topic) {
        ScriptedRandom random(quizPool(topic), std::move(script), seed);
        run.start(random);
    }
    // Gives a region to click that counts as wrong for the asked question.
    int wrongRegion() const { return wrongAnswerFor(hooks.topicIndex(), run.askedRegion()); }
    // Answers every question, wrong at the given positions.
    void answerAll(const QSet<int>& wrongAt = {}) {
        // A do-while loop answers the first question before nextQuestion is ever called. The loop
        // stops when nextQuestion returns false after the last question.
        do {
            run.prompt();
            // wrongAt holds positions in the question list, compared with state.questionIndex, not
            // region numbers.
            QVERIFY(run.answer(wrongAt.contains(state.questionIndex) ? wrongRegion()
                                                                     : run.askedRegion()));
        } while (run.nextQuestion());
    }
};

} // namespace

class TestRunTest : public QObject {
    Q_OBJECT
  private slots:
    // The test asks its length of distinct pool regions; Kitchen and Town leave one out.
    void asksItsLength_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("length");
        QTest::newRow("Kitchen") << int(Kitchen) << 34;
        QTest::newRow("Town") << int(Town) << 26;
        QTest::newRow("Numbers") << int(Numbers) << 54;
        QTest::newRow("Bathroom") << int(Bathroom) << 32;
    }
    void asksItsLength() {
        QFETCH(int, topic);
        QFETCH(int, length);
        QSet<int> leftOut;
        // Thirty seeds give thirty draws. Across all of them, leftOut gathers every pool region
        // that some draw did not ask.
        for (std::uint32_t seed = 1; seed <= 30; ++seed) {
            Test test(topic, {}, seed);
            QCOMPARE(test.run.length(), length);
            const QList<int>& asked = test.state.questionList;
            const QSet<int> distinct(asked.begin(), asked.end());
            // A distinct count equal to the length proves that no region is asked twice.
            QCOMPARE(distinct.size(), length);
            for (int r : asked)
                QVERIFY(quizPool(topic).contains(r));
            for (int r : quizPool(topic))
                if (!distinct.contains(r))
                    leftOut.insert(r);
        }
        // Which region is left out differs from test to test.
        if (length < quizPool(topic).count())
            QVERIFY(leftOut.size() > 1);
        else
            QVERIFY(leftOut.isEmpty());
    }

    void allRight() {
        Test test(Bathroom);
        test.answerAll();
        const TestResult result = test.run.result();
        // Bathroom asks 32 questions, so all right gives 32 of 32.
        QCOMPARE(result.label1, QString("Du hast 32 von 32 erreicht."));
        QCOMPARE(result.label2, QString("Ausgezeichnet!"));
        QVERIFY(result.allRight);
        // With no errors, review returns an empty optional.
        QVERIFY(!test.run.review());
    }

    void oneClickPerQuestion() {
        Test test(Bathroom, {6});
        test.run.prompt();
        QVERIFY(test.run.answer(37)); // an alias of the windowsill
        // A second click on the same question returns false and leaves the score at 1.
        QVERIFY(!test.run.answer(6)); // during the pause after the answer: no click sound
        QCOMPARE(test.state.score, 1);
        QVERIFY(test.state.testAnswerRight[0]);
        QVERIFY(test.run.nextQuestion());
        // Answers count at once, before the prompt shows.
        QVERIFY(test.run.answer(test.wrongRegion()));
        QCOMPARE(test.state.score, 1);
    }

    void reviewOfTwoErrors() {
        Test test(Bathroom);
        // Wrong at positions 3 and 10 gives 32 - 2 = 30 points. The review then visits those two
        // questions in that order.
        test.answerAll({3, 10});
        const TestResult result = test.run.result();
        QCOMPARE(result.label1, QString("Du hast 30 von 32 erreicht."));
        QCOMPARE(result.label2, QString("Willst du deine Fehler sehen?"));
        const int first = test.state.questionList[3], second = test.state.questionList[10];
        std::optional<ReviewItem> item = test.run.review();
        QCOMPARE(item->region, first);
        QCOMPARE(item->wordSound, wordSoundName(Bathroom, first));
        QVERIFY(item->nextEnabled);
        // "Noch einmal" shows the same error again, as often as pressed.
        item = test.run.reviewClosed(ReviewAnswer::Repeat);
        item = test.run.reviewClosed(ReviewAnswer::Repeat);
        QCOMPARE(item->region, first);
        QVERIFY(item->nextEnabled);
        item = test.run.reviewClosed(ReviewAnswer::Next);
        QCOMPARE(item->region, second);
        QVERIFY(!item->nextEnabled); // the last error: only "Beenden" ends the review
        QCOMPARE(test.run.reviewClosed(ReviewAnswer::Repeat)->region, second);
        QVERIFY(!test.run.reviewClosed(ReviewAnswer::End));
    }

    void reviewPlacesTheDialogAwayFromTheObject() {
        Test test(Bathroom, {9});
        test.answerAll({0});
        const std::optional<ReviewItem> item = test.run.review();
        // Answering wrong at position 0 makes the scripted first region 9 the only error.
        QCOMPARE(item->region, 9);
        QCOMPARE(item->place.top, 5505);
        QVERIFY(!item->nextEnabled);
    }
};

// The run needs no widgets, so a GUI-less test main is enough.
QTEST_GUILESS_MAIN(TestRunTest)
#include "TestRunTest.moc"
