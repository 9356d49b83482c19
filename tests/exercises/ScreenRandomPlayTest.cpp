/*
 * Plays each topic's screen through ExerciseFixture for 3000 random steps: mode switches, clicks,
 * clock advances, dialog buttons and typing. The exercises' random source is replaced with one
 * seeded by the topic, and the pupil's dice has a fixed seed, so every run repeats exactly. After
 * every step it checks that at most one dialog is up, that the best scores never fall and stay
 * within their limits, and that the current quiz or writing question comes from its pool.
 * Switching to the menu at the end must leave no dialog up.
 */
#include "ExerciseScreen.h"
#include "exercises/TestTables.h"
#include "exercises/WriterForms.h"
#include "exercises/WritingController.h"
#include "topic/ModeBar.h"

#include <random>

using namespace wortblick;
using namespace wortblick::test;

namespace {

// The exercises' dialogs of a screen that are up.
QList<QWidget*> dialogsUp(TopicScreen& s) {
    // A dialog here is any visible child widget that is its own window.
    QList<QWidget*> out;
    for (QWidget* w : s.findChildren<QWidget*>())
        if (w->isWindow() && w->isVisible())
            out << w;
    return out;
}

} // namespace

// Plays every topic's exercises on the screen as a restless pupil would: mode buttons, clicks
// on the scene, keys in the writing box and dialog buttons at random moments (seeded), and
// checks what must hold whatever the pupil does.
class ScreenRandomPlayTest : public QObject {
    Q_OBJECT

    std::mt19937 dice{20261213};
    int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(dice); }

  private slots:
    void restlessPupil() {
        const QString keys = QStringLiteral("abcdefghijklmnopqrstuvwxyzäöüßABCXYZ -.");
        for (int topic = 0; topic < TopicCount; ++topic) {
            ExerciseFixture f;
            TopicScreen& s = f.openTopic(topic);
            // Every exercise started on this screen gets a SeededRandom seeded with the topic
            // index.
            f.common->exercises().newRandom = [topic] {
                return std::make_unique<SeededRandom>(std::uint32_t(topic));
            };
            // This is a copy, so each step compares against the progress after the previous step.
            ProgressRecord before = f.app.progress;
            for (int step = 0; step < 3000; ++step) {
                const QList<QWidget*> up = dialogsUp(s);
                // The message names the topic and step so that a failure can be found again.
                QVERIFY2(up.size() <= 1,
                         qPrintable(QString("topic %1 step %2").arg(topic).arg(step)));
                switch (roll(10)) {
                case 0: {
                    // A mode switch happens only when both rolls hit: 1 in 10 times 1 in 8, so
                    // once in about 80 steps.
                    if (roll(8) > 0)
                        break;
                    const int modes[] = {WordsMode, QuizMode, WritingMode, TestMode};
                    s.modeSwitch(modes[roll(4)]);
                    break;
                }
                case 1:
                case 2:
                    // Often the asked object, otherwise anything.
                    f.click(roll(2) ? std::max(0, f.state().currentQuestion()) : roll(60));
                    break;
                case 3:
                    // Now and then the prompt, which says it again.
                    if (up.isEmpty() && f.labelShows() && roll(3) == 0) {
                        QTest::mouseClick(s.windowHandle(), Qt::LeftButton, {},
                                          s.label()->mapTo(&s, QPoint(5, 5)));
                        break;
                    }
                    // When the prompt is not clicked, this case advances the clock like case 4.
                    [[fallthrough]];
                case 4:
                    // Advances by 0 to 1499 ms, enough to run the exercises' pending timers.
                    f.clock.advance(roll(1500));
                    break;
                case 5:
                case 6:
                    // The writing dialog's buttons less often, so that words get written.
                    if (!up.isEmpty() && (up.first()->objectName() != "Writer" || roll(4) == 0)) {
                        QList<FaceButton*> buttons;
                        for (FaceButton* b : up.first()->findChildren<FaceButton*>())
                            if (b->isVisible() && b->isEnabled())
                                buttons << b;
                        if (!buttons.isEmpty())
                            buttons[roll(int(buttons.size()))]->click();
                    }
                    break;
                default:
                    // The fifth button sings the alphabet song on the Alphabet screen.
                    if (s.screenMode() != WritingMode)
                        break;
                    if (auto* writing =
                            dynamic_cast<WritingController*>(s.controller(WritingMode))) {
                        WordBox* box = writing->writer().text1();
                        const TypedWord& word = writing->run().word();
                        const int dice = roll(16);
                        // 0 presses Backspace and 1 presses Return. 2 to 12 type the expected
                        // letter at the caret, unless the caret is at the end; everything else
                        // types a random key.
                        if (dice < 2)
                            QTest::keyClick(box, dice ? Qt::Key_Return : Qt::Key_Backspace);
                        else if (dice < 13 && !word.atEnd())
                            typeInto(box, QString(word.expected().at(word.caret())));
                        else
                            typeInto(box, QString(keys.at(roll(int(keys.size())))));
                    }
                    break;
                }
                const ProgressRecord& now = f.app.progress;
                QVERIFY(now.quizBest[topic] >= before.quizBest[topic]);
                QVERIFY(now.writingBest[topic] >= before.writingBest[topic]);
                QVERIFY(now.testBest[topic] >= before.testBest[topic]);
                QVERIFY(now.quizBest[topic] <= 30 && now.writingBest[topic] <= 30);
                // A test's best cannot exceed the topic's test length.
                QVERIFY(now.testBest[topic] <= testLength(topic));
                const ExerciseState& state = f.state();
                QVERIFY(state.score >= 0);
                if (s.screenMode() == QuizMode) {
                    QVERIFY(quizPool(topic).contains(state.currentQuestion()));
                    QVERIFY2(state.attemptCount <= 3,
                             qPrintable(QString("topic %1 step %2").arg(topic).arg(step)));
                }
                // Topics with an empty writing pool are skipped here.
                if (s.screenMode() == WritingMode && !writingPool(topic).isEmpty())
                    QVERIFY(writingPool(topic).contains(state.currentQuestion()));
                before = now;
            }
            // Leaving: nothing of any exercise goes on.
            f.switchLeavesNothing(MenuMode);
            QCOMPARE(dialogsUp(s), QList<QWidget*>());
            // A failure inside the fixture's helper does not leave this slot, so the loop stops
            // here instead of playing further topics.
            if (QTest::currentTestFailed())
                return;
        }
    }
};

// The screen needs real widgets, so this uses a full application rather than a GUI-less one.
QTEST_MAIN(ScreenRandomPlayTest)
#include "ScreenRandomPlayTest.moc"
