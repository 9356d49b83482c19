#include "ExerciseScreen.h"
#include "exercises/QuizController.h"
#include "exercises/QuizForm.h"
#include "topic/ModeBar.h"

#include <functional>

using namespace wortblick;
using namespace wortblick::test;

namespace {

QuizController& quizOf(TopicScreen& s) {
    return dynamic_cast<QuizController&>(*s.controller(QuizMode));
}

// The pupil's steps in an exercise up to the moment of the switch, from the press of its
// button.
using Lead = std::function<void(ExerciseFixture&)>;

void answerQuiz(ExerciseFixture& f, bool right) {
    const int asked = f.state().currentQuestion();
    f.click(right ? asked : wrongAnswerFor(f.screen->topicIndex(), asked));
}
Lead waitQuiz(int ms) {
    return [ms](ExerciseFixture& f) { f.clock.advance(ms); };
}
Lead quizAnswered(bool right, int thenMs) {
    return [=](ExerciseFixture& f) {
        f.clock.advance(620);
        answerQuiz(f, right);
        f.clock.advance(thenMs);
    };
}
Lead quizMissedThrice(int thenMs) {
    return [=](ExerciseFixture& f) {
        f.clock.advance(620);
        for (int m = 0; m < 3; ++m) {
            answerQuiz(f, false);
            f.clock.advance(100);
            if (m < 2) {
                quizOf(*f.screen).form().command1()->click();
                f.clock.advance(620);
            }
        }
        f.clock.advance(thenMs);
    };
}
Lead quizToTheEnd() {
    return [](ExerciseFixture& f) {
        f.clock.advance(620);
        for (int q = 0; q < 10; ++q) {
            answerQuiz(f, true);
            f.clock.advance(100);
            if (q < 9) {
                quizOf(*f.screen).form().command1()->click();
                f.clock.advance(620);
            }
        }
    };
}

struct Row {
    const char* name;
    int topic;
    int mode;
    Lead lead;
};

const QList<Row>& rows() {
    static const QList<Row> all = {
        {"Quiz, prompt pending", Bathroom, QuizMode, waitQuiz(100)},
        {"Quiz, prompt shown", Bathroom, QuizMode, waitQuiz(510)},
        {"Quiz, prompt's word pending", Numbers, QuizMode, waitQuiz(530)},
        {"Quiz, answers count", Bathroom, QuizMode, waitQuiz(700)},
        {"Quiz, verdict pending", Bathroom, QuizMode, quizAnswered(true, 50)},
        {"Quiz, right answer's dialog", Bathroom, QuizMode, quizAnswered(true, 100)},
        {"Quiz, clicked word pending under the dialog", Bathroom, QuizMode,
         quizAnswered(false, 200)},
        {"Quiz, answer flashing", Bathroom, QuizMode, quizMissedThrice(1200)},
        {"Quiz, dialog over the flashing answer", Bathroom, QuizMode, quizMissedThrice(3000)},
        {"Quiz, final score", Bathroom, QuizMode, quizToTheEnd()},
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
        f.script({});
        s.button(r.mode)->click();
        r.lead(f);
        const ProgressRecord earned = f.app.progress;

        f.switchLeavesNothing(switchTo);
        if (QTest::currentTestFailed())
            return;
        const QList<QWidget*> windows = s.findChildren<QWidget*>();
        for (QWidget* w : windows)
            QVERIFY2(!w->isWindow() || !w->isVisible(), qPrintable(w->objectName()));
        QVERIFY(s.button(MenuMode)->isEnabled());
        QCOMPARE(f.app.progress.quizBest, earned.quizBest);
        QCOMPARE(f.app.progress.writingBest, earned.writingBest);
        QCOMPARE(f.app.progress.testBest, earned.testBest);
    }
};

QTEST_MAIN(ExerciseContractTest)
#include "ExerciseContractTest.moc"
