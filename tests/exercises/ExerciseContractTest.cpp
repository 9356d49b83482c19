/*
 * Drives each exercise (quiz, writing and test, including the restaurant and the alphabet) to a
 * chosen moment and then switches to Words or Menu, checking that nothing of the exercise remains.
 * Each row names a topic, a mode and a lead: the pupil's clicks and typing, interleaved with
 * advances of the fixture's controlled clock, so that the switch lands while a timer is pending, a
 * dialog is up or an answer is flashing. The leads are built from small composable helpers; answer
 * timing is derived from the topic's quiz reaction pause. After the switch, the fixture's own
 * check runs first, then the test requires hidden child windows, an enabled Menu button, unchanged
 * best scores and, for the restaurant, no dish shown.
 */
#include "ExerciseScreen.h"
#include "exercises/QuizController.h"
#include "exercises/QuizForm.h"
#include "exercises/QuizTables.h"
#include "exercises/TestController.h"
#include "exercises/TestForms.h"
#include "exercises/WriterForms.h"
#include "exercises/WritingController.h"
#include "topic/ModeBar.h"
#include "topics/restaurant/FoodAndDrinkScreen.h"

#include <functional>

using namespace wortblick;
using namespace wortblick::test;

namespace {

// A reference dynamic_cast throws std::bad_cast if the Quiz controller is some other type, so this
// helper is only used on screens whose Quiz mode has a QuizController.
QuizController& quizOf(TopicScreen& s) {
    return dynamic_cast<QuizController&>(*s.controller(QuizMode));
}

// The pupil's steps in an exercise up to the moment of the switch, from the press of its
// button.
using Lead = std::function<void(ExerciseFixture&)>;

// A right answer clicks the asked region itself; a wrong one clicks the region wrongAnswerFor
// picks for that topic and question.
void answerQuiz(ExerciseFixture& f, bool right) {
    const int asked = f.state().currentQuestion();
    f.click(right ? asked : wrongAnswerFor(f.screen->topicIndex(), asked));
}
Lead wait(int ms) {
    // Only advances the clock, so the switch falls while whatever the exercise scheduled within
    // those milliseconds is still pending or just shown.
    return [ms](ExerciseFixture& f) { f.clock.advance(ms); };
}
// From the Quiz button to the moment answers count: the prompt after 520 ms, the word after it
// where the prompt is a lead-in and the word, and 100 ms more.
int untilAnswersCount(ExerciseFixture& f) {
    // With a prompt-word pause of 0 this gives 620 ms; a pause of 800 ms gives 1420 ms.
    return 620 + quizReaction(f.screen->topicIndex()).promptWordPauseMs;
}
Lead quizAnswered(bool right, int thenMs) {
    // thenMs chooses the moment of the switch after the answer: rows use 50 ms for a pending
    // verdict and 100 or 200 ms for the dialog stage.
    return [=](ExerciseFixture& f) {
        f.clock.advance(untilAnswersCount(f));
        answerQuiz(f, right);
        f.clock.advance(thenMs);
    };
}
Lead quizMissedThrice(int thenMs) {
    return [=](ExerciseFixture& f) {
        f.clock.advance(untilAnswersCount(f));
        // After each wrong answer the lead waits 100 ms; after the first two it presses command1
        // and waits again until answers count, so the third miss leaves the answer flashing.
        for (int m = 0; m < 3; ++m) {
            answerQuiz(f, false);
            f.clock.advance(100);
            if (m < 2) {
                quizOf(*f.screen).form().command1()->click();
                f.clock.advance(untilAnswersCount(f));
            }
        }
        f.clock.advance(thenMs);
    };
}
Lead quizToTheEnd() {
    return [](ExerciseFixture& f) {
        f.clock.advance(untilAnswersCount(f));
        // Ten right answers, each followed by command1 and a fresh wait except the tenth, so the
        // run stops on its final score.
        for (int q = 0; q < 10; ++q) {
            answerQuiz(f, true);
            f.clock.advance(100);
            if (q < 9) {
                quizOf(*f.screen).form().command1()->click();
                f.clock.advance(untilAnswersCount(f));
            }
        }
    };
}

// Answers `count` of the test's questions, the first of them wrong, and waits `thenMs` after
// the last answer (400 ms after the others).
Lead testAnswered(int count, int thenMs) {
    return [=](ExerciseFixture& f) {
        for (int i = 0; i < count; ++i) {
            // With count 3 and thenMs 200: a wrong answer, 400 ms, a right one, 400 ms, a right
            // one, then 200 ms.
            answerQuiz(f, i > 0);
            f.clock.advance(i + 1 < count ? 400 : thenMs);
        }
    };
}
Lead testReviewed(int thenMs) {
    return [=](ExerciseFixture& f) {
        // Answers every question in the state's list, then presses comYes on the test's result
        // form to open the review, then waits thenMs.
        testAnswered(int(f.state().questionList.size()), 400)(f);
        dynamic_cast<TestController&>(*f.screen->controller(TestMode)).form().comYes()->click();
        f.clock.advance(thenMs);
    };
}

WritingController& writingOf(TopicScreen& s) {
    return dynamic_cast<WritingController&>(*s.controller(WritingMode));
}
// Writes `count` words right, going on with "Weiter" after each but the last, and waits
// `thenMs` after the last check.
Lead wordsWritten(int count, int thenMs) {
    return [=](ExerciseFixture& f) {
        WritingController& writing = writingOf(*f.screen);
        for (int i = 0; i < count; ++i) {
            // The expected text goes in as individual key presses, and Return triggers the check.
            typeInto(writing.writer().text1(), writing.run().word().expected());
            QTest::keyClick(writing.writer().text1(), Qt::Key_Return);
            if (i + 1 < count) {
                // command1 ("Weiter") moves on to the next word, with 500 ms for it to appear; the
                // last word gets no press, so its checked state stays up.
                writing.writer().command1()->click();
                f.clock.advance(500);
            }
        }
        f.clock.advance(thenMs);
    };
}

// Checks the untouched box three times, so that the word is filled in, and waits `thenMs`.
Lead wordFilledIn(int thenMs) {
    return [=](ExerciseFixture& f) {
        for (int i = 0; i < 3; ++i)
            writingOf(*f.screen).writer().comOK()->click();
        f.clock.advance(thenMs);
    };
}

// One scene: name labels the test row, and lead runs right after the mode's button is pressed.
struct Row {
    const char* name;
    int topic;
    int mode;
    Lead lead;
};

const QList<Row>& rows() {
    // Built once on first call; the data function stores row positions, so order and count must
    // stay stable for the test run.
    static const QList<Row> all = {
        {"Quiz, prompt pending", Bathroom, QuizMode, wait(100)},
        {"Quiz, prompt shown", Bathroom, QuizMode, wait(510)},
        {"Quiz, Numbers' word pending", Numbers, QuizMode, wait(530)},
        {"Quiz, Time's word pending", Time, QuizMode, wait(1300)},
        {"Quiz, Leisure's word pending", Leisure, QuizMode, wait(530)},
        {"Quiz, Road's word pending", Road, QuizMode, wait(1200)},
        {"Quiz, Going's word pending", Going, QuizMode, wait(530)},
        {"Quiz, word pending after the prompt was clicked", Road, QuizMode,
         [](ExerciseFixture& f) {
             // 1400 ms in, the lead clicks the prompt label at its point (5, 5), mapped into
             // screen coordinates, then waits 300 ms for the word still pending.
             f.clock.advance(1400);
             QTest::mouseClick(f.screen->windowHandle(), Qt::LeftButton, {},
                               f.screen->label()->mapTo(f.screen.get(), QPoint(5, 5)));
             f.clock.advance(300);
         }},
        {"Quiz, answers count", Bathroom, QuizMode, wait(700)},
        {"Quiz, verdict pending", Bathroom, QuizMode, quizAnswered(true, 50)},
        {"Quiz, right answer's dialog", Bathroom, QuizMode, quizAnswered(true, 100)},
        {"Quiz, clicked word pending under the dialog", Bathroom, QuizMode,
         quizAnswered(false, 200)},
        {"Quiz, answer flashing", Bathroom, QuizMode, quizMissedThrice(1200)},
        {"Quiz, dialog over the flashing answer", Bathroom, QuizMode, quizMissedThrice(3000)},
        {"Quiz, final score", Bathroom, QuizMode, quizToTheEnd()},
        {"Quiz, remark on another group pending", Seasons, QuizMode, quizAnswered(false, 50)},
        {"Quiz, remark on another group under the dialog", Seasons, QuizMode,
         quizAnswered(false, 200)},
        {"Quiz, answer flashing after remarks", Seasons, QuizMode, quizMissedThrice(1200)},
        {"Quiz, signs of the clicked shops", Shops, QuizMode, quizAnswered(false, 200)},
        {"Quiz, the asked shop's sign with the flashing frame", Shops, QuizMode,
         quizMissedThrice(1200)},
        {"Writing, first word", Bathroom, WritingMode, wait(700)},
        {"Writing, word filled in, its shop's sign up", Shops, WritingMode, wordFilledIn(200)},
        {"Writing, word to be spoken", Bathroom, WritingMode, wordsWritten(1, 200)},
        {"Writing, closing after Weiter", Bathroom, WritingMode,
         [](ExerciseFixture& f) {
             // Writes one word with no extra wait, presses Weiter, and switches 100 ms later,
             // while the writer is closing.
             wordsWritten(1, 0)(f);
             writingOf(*f.screen).writer().command1()->click();
             f.clock.advance(100);
         }},
        {"Writing, result", Bathroom, WritingMode, wordsWritten(10, 600)},
        {"Writing, word led in by its group", Seasons, WritingMode, wait(700)},
        {"Writing, next word led in by its group", Seasons, WritingMode, wordsWritten(1, 200)},
        {"Test, prompt pending", Bathroom, TestMode, wait(100)},
        {"Test, prompt spoken", Bathroom, TestMode, wait(600)},
        {"Test, Numbers' word pending", Numbers, TestMode, wait(530)},
        {"Test, Time's word pending", Time, TestMode, wait(1300)},
        {"Test, Leisure's word pending", Leisure, TestMode, wait(530)},
        {"Test, Road's word pending", Road, TestMode, wait(1200)},
        {"Test, Going's word pending", Going, TestMode, wait(530)},
        {"Test, pause after an answer", Bathroom, TestMode, testAnswered(3, 200)},
        {"Test, result dialog", Bathroom, TestMode, testAnswered(32, 400)},
        {"Test, review dialog, mark flashing", Bathroom, TestMode, testReviewed(700)},
        // The restaurant answers on quiz regions of its own and shows its dishes.
        {"Restaurant quiz, clicked word pending", FoodAndDrink, QuizMode, quizAnswered(false, 200)},
        {"Restaurant quiz, answer flashing", FoodAndDrink, QuizMode, quizMissedThrice(1200)},
        {"Restaurant writing, dish on the table", FoodAndDrink, WritingMode, wait(700)},
        {"Restaurant writing, word to be spoken", FoodAndDrink, WritingMode, wordsWritten(1, 200)},
        {"Restaurant test, pause after an answer", FoodAndDrink, TestMode, testAnswered(3, 200)},
        {"Letter quiz, letter pending", Alphabet, QuizMode, wait(530)},
        {"Letter quiz, answers count", Alphabet, QuizMode, wait(1420)},
        {"Letter quiz, clicked letter pending under the dialog", Alphabet, QuizMode,
         quizAnswered(false, 1000)},
        {"Letter quiz, letter flashing", Alphabet, QuizMode, quizMissedThrice(1200)},
        {"Letter quiz, final score", Alphabet, QuizMode, quizToTheEnd()},
        {"Letter test, letter pending", Alphabet, TestMode, wait(530)},
        {"Letter test, review dialog, letter flashing", Alphabet, TestMode, testReviewed(700)},
    };
    return all;
}

} // namespace

// Whatever an exercise was doing when the pupil switches to another mode, nothing of it is
// left: no timer of it fires later, none of its labels, marks or dialogs stays, and the best
// scores already earned are kept.
class ExerciseContractTest : public QObject {
    Q_OBJECT
  private slots:
    void aSwitchLeavesNothingOfTheExercise_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("switchTo");
        // Every row is tried twice, once switching to Words and once to Menu.
        for (int r = 0; r < rows().size(); ++r)
            for (int to : {int(WordsMode), int(MenuMode)})
                QTest::addRow("%s, to %s", rows()[r].name, to == MenuMode ? "Menu" : "Words")
                    << r << to;
    }
    void aSwitchLeavesNothingOfTheExercise() {
        QFETCH(int, row);
        QFETCH(int, switchTo);
        const Row& r = rows()[row];
        ExerciseFixture f;
        TopicScreen& s = f.openTopic(r.topic);
        // An empty script, set before the mode's button is pressed, leaves the exercise to draw at
        // random from seed 1, so each run asks the same questions.
        f.script({});
        s.button(r.mode)->click();
        r.lead(f);
        // Copied before the switch so the best scores earned so far can be compared afterwards.
        const ProgressRecord earned = f.app.progress;
        // The restaurant's Words mode starts with its dish frame, empty.
        auto* food = dynamic_cast<FoodAndDrinkScreen*>(&s);
        // In the restaurant, switching to Words leaves the dish frame up, so it is given to the
        // fixture as a control allowed to stand.
        if (food && switchTo == WordsMode)
            f.standingControls = {food->dishFrame()};

        f.switchLeavesNothing(switchTo);
        // The fixture's checks fail without returning from this function, so the test stops here
        // rather than pile later failures on the first.
        if (QTest::currentTestFailed())
            return;
        const QList<QWidget*> windows = s.findChildren<QWidget*>();
        // A child that is its own window, such as a dialog, must be hidden; its object name
        // appears in the failure message.
        for (QWidget* w : windows)
            QVERIFY2(!w->isWindow() || !w->isVisible(), qPrintable(w->objectName()));
        QVERIFY(s.button(MenuMode)->isEnabled());
        QCOMPARE(f.app.progress.quizBest, earned.quizBest);
        QCOMPARE(f.app.progress.writingBest, earned.writingBest);
        QCOMPARE(f.app.progress.testBest, earned.testBest);
        if (food)
            QCOMPARE(food->dishShown(), -1);
    }
};

// QTEST_MAIN creates a full application, which the widget screens need.
QTEST_MAIN(ExerciseContractTest)
#include "ExerciseContractTest.moc"
