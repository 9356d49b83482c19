#include "ExerciseScreen.h"
#include "content/SoundNames.h"
#include "exercises/TestController.h"
#include "exercises/TestForms.h"
#include "topic/ModeBar.h"

#include <QSet>

using namespace wortblick;
using namespace wortblick::test;

namespace {

// An answer is followed by the next question's prompt 400 ms later and its label 500 ms
// after that.
const int answerPause = 400;

struct TestFixture : ExerciseFixture {
    TestController& test() { return dynamic_cast<TestController&>(*screen->controller(TestMode)); }
    void startTest(QList<int> questions = {}) {
        script(std::move(questions));
        screen->button(TestMode)->click();
    }
    // Answers the current question right or wrong and waits out the pause.
    void answer(bool right) {
        const int asked = state().currentQuestion();
        click(right ? asked : wrongAnswerFor(screen->topicIndex(), asked));
        clock.advance(answerPause);
    }
    // Answers the whole test: the given positions wrong, the others right.
    void answerAll(const QSet<int>& wrongAt = {}) {
        const int length = int(state().questionList.size());
        for (int i = 0; i < length; ++i)
            answer(!wrongAt.contains(i));
    }
};

} // namespace

class TestModeTest : public QObject {
    Q_OBJECT
  private slots:
    // Every question of the pool once (Kitchen and Town leave one out), one click each with
    // the click sound and no verdict; all right gives "Ausgezeichnet!" with only "OK".
    void aWholeTestAllRight_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("length");
        QTest::newRow("Bathroom") << int(Bathroom) << 32;
        QTest::newRow("Kitchen") << int(Kitchen) << 34;
        QTest::newRow("Town") << int(Town) << 26;
        QTest::newRow("Numbers") << int(Numbers) << 54;
    }
    void aWholeTestAllRight() {
        QFETCH(int, topic);
        QFETCH(int, length);
        TestFixture f;
        TopicScreen& s = f.openTopic(topic);
        f.startTest();
        QCOMPARE(f.app.progress.testLength[topic], length);
        const QList<int> asked = f.state().questionList;
        QCOMPARE(QSet<int>(asked.begin(), asked.end()).size(), length);
        for (int q : asked)
            QVERIFY(quizPool(topic).contains(q));
        f.answerAll();
        QCOMPARE(f.sound.names().count("Click.wav"), length);
        for (const QString& name : f.sound.names())
            QVERIFY2(!name.startsWith("gen1") && name != "gen001.wav", qPrintable(name));
        TestForm& form = f.test().form();
        QVERIFY(form.isVisible());
        QCOMPARE(form.label1()->text(), QString("Du hast %1 von %1 erreicht.").arg(length));
        QCOMPARE(form.label2()->text(), QString("Ausgezeichnet!"));
        QVERIFY(form.comOK()->isVisible());
        QVERIFY(!form.comYes()->isVisible());
        QCOMPARE(f.app.progress.testBest[topic], length);
        f.clock.advance(20);
        QCOMPARE(form.label1()->toolTip(), QString(" You scored %1 out of %1. ").arg(length));
        form.comOK()->click();
        QCOMPARE(s.screenMode(), int(NoMode));
        QCOMPARE(f.clock.runningTimers(), 0);
    }

    // Answers count as soon as a question is set, even before its prompt shows; a click in
    // the pause after an answer is ignored and makes no sound.
    void whenClicksCount() {
        TestFixture f;
        f.openTopic(Bathroom);
        f.startTest();
        const int first = f.state().currentQuestion();
        f.click(first);
        QCOMPARE(f.sound.names(), QStringList{"Click.wav"});
        f.clock.advance(answerPause - 1);
        f.click(f.state().currentQuestion());
        QCOMPARE(f.sound.names().size(), 1);
        f.clock.advance(1);
        QCOMPARE(f.state().questionIndex, 1);
        QVERIFY(!f.labelShows());
        f.click(f.state().currentQuestion()); // before the second prompt shows
        QCOMPARE(f.state().score, 2);
        QCOMPARE(f.sound.names().size(), 2);
    }

    // The review shows each error in turn: its mark flashing, its word spoken, "Weiter" only
    // while another error follows; "Noch einmal" says it again; "Beenden" ends the test.
    void theReview_data() {
        QTest::addColumn<int>("errors");
        QTest::newRow("one error") << 1;
        QTest::newRow("two errors") << 2;
    }
    void theReview() {
        QFETCH(int, errors);
        TestFixture f;
        TopicScreen& s = f.openTopic(Bathroom);
        f.startTest({21, 2, 5});
        QSet<int> wrongAt;
        for (int e = 0; e < errors; ++e)
            wrongAt << e * 2;
        f.answerAll(wrongAt);
        TestForm& form = f.test().form();
        QCOMPARE(form.label1()->text(), QString("Du hast %1 von 32 erreicht.").arg(32 - errors));
        QCOMPARE(form.label2()->text(), QString("Willst du deine Fehler sehen?"));
        QVERIFY(form.comYes()->isVisible() && form.comNo()->isVisible());
        QVERIFY(!form.comOK()->isVisible());
        const qsizetype before = f.sound.played.size();
        form.comYes()->click();

        TestNextForm& next = f.test().nextForm();
        const QList<int> errorRegions = {21, 5};
        for (int e = 0; e < errors; ++e) {
            const int region = errorRegions[e];
            QVERIFY(next.isVisible());
            QCOMPARE(f.test().reviewRegion(), region);
            QCOMPARE(f.sound.last(), wordSoundName(Bathroom, region));
            QCOMPARE(next.command1()->isEnabled(), e + 1 < errors);
            const QList<QWidget*> mark = visibleMarks(s);
            QCOMPARE(mark.size(), 1);
            f.clock.advance(500);
            QCOMPARE(visibleMarks(s), QList<QWidget*>()); // it flashes under the dialog
            next.command2()->click();
            QCOMPARE(f.sound.last(), wordSoundName(Bathroom, region));
            if (e + 1 < errors) {
                f.clock.advance(500);
                QCOMPARE(visibleMarks(s), mark);
                next.command1()->click();
                QVERIFY(!mark.first()->isVisibleTo(&s));
            }
        }
        QCOMPARE(f.sound.played.size(), before + 2 * errors);
        next.command3()->click();
        QVERIFY(!next.isVisible());
        QCOMPARE(s.screenMode(), int(NoMode));
        QVERIFY(s.shape3()->isHidden());
        QCOMPARE(visibleMarks(s), QList<QWidget*>());
        QCOMPARE(f.clock.runningTimers(), 0);
        QCOMPARE(f.app.progress.testBest[Bathroom], 32 - errors);
    }

    // The review's dialog keeps clear of the object it shows.
    void reviewPlacement_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("region");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("left"); // -1: centred on the screen
        QTest::newRow("Bathroom, common") << int(Bathroom) << 21 << 7905 << -1;
        QTest::newRow("Bathroom, raised") << int(Bathroom) << 9 << 5505 << -1;
        QTest::newRow("Europe") << int(Europe) << 3 << 1800 << 600;
    }
    void reviewPlacement() {
        QFETCH(int, topic);
        QFETCH(int, region);
        QFETCH(int, top);
        QFETCH(int, left);
        TestFixture f;
        TopicScreen& s = f.openTopic(topic);
        f.startTest({region});
        f.answerAll({0});
        f.test().form().comYes()->click();
        TestNextForm& next = f.test().nextForm();
        QCOMPARE(next.y(), s.y() + s.picture1()->y() + px(top));
        const QRect screen = s.screen()->geometry();
        QCOMPARE(next.x(), left < 0 ? screen.x() + (screen.width() - next.width()) / 2
                                    : s.x() + s.picture1()->x() + px(left));
    }
};

QTEST_MAIN(TestModeTest)
#include "TestModeTest.moc"
