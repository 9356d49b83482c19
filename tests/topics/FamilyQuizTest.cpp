/*
 * Checks that the Family quiz builds its prompt and judges a click from the person the scripted
 * question belongs to, even after another person was chosen in Words mode. Each row scripts one
 * question, enters Quiz mode, waits for the prompt, clicks a region and reads the verdict from the
 * quiz form. The person is the question divided by 15. For example, 13 / 15 = 0, 27 / 15 = 1 and
 * 35 / 15 = 2.
 */
#include "exercises/ExerciseScreen.h"

#include "exercises/QuizController.h"
#include "exercises/QuizForm.h"
#include "topics/FamilyScreen.h"

#include <QLabel>

using namespace wortblick;
using namespace wortblick::test;

// The family quiz asks about one person's relatives, and reads the clicks from that person,
// whoever was chosen in Words mode.
class FamilyQuizTest : public QObject {
    Q_OBJECT
  private slots:
    void clicksAreReadFromTheAskedPerson_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("region");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("Peter's parents: the father") << 13 << 5 << " Finde Peters Eltern. "
                                                     << "Richtig !";
        QTest::newRow("Birgit's children: her son") << 27 << 3 << " Finde Birgits Kinder. "
                                                    << "Richtig !";
        // The same question as the row above, but this click on region 0 is expected to be judged
        // wrong.
        QTest::newRow("Birgit's children: Peter") << 27 << 0 << " Finde Birgits Kinder. "
                                                  << "Falsch !";
        QTest::newRow("Robert's son") << 35 << 5 << " Finde Roberts Sohn. "
                                      << "Richtig !";
    }
    void clicksAreReadFromTheAskedPerson() {
        QFETCH(int, asked);
        QFETCH(int, region);
        QFETCH(QString, prompt);
        QFETCH(QString, verdict);
        ExerciseFixture f;
        auto& s = static_cast<FamilyScreen&>(f.openTopic(Family));
        s.choosePerson(FamilyScreen::Robert); // chosen in Words mode: must not count in the quiz
        // The quiz draws this word as its question, so the prompt and the person are fixed in
        // advance.
        f.script({asked});
        s.button(QuizMode)->click();
        // The fixture's clock runs the quiz's timed steps up to the moment the prompt is shown.
        f.clock.advance(5000);
        QCOMPARE(s.label()->text(), prompt);
        // The quiz switches the chosen person to the asked one. For example, question 35 gives 35
        // / 15 = 2, replacing the person chosen above.
        QCOMPARE(s.chosenPerson(), asked / 15);
        f.click(region);
        // The verdict form appears only after the clock moves on past the click.
        f.clock.advance(100);
        auto& quiz = dynamic_cast<QuizController&>(*s.controller(QuizMode));
        QVERIFY(quiz.form().isVisible());
        QCOMPARE(quiz.form().label1()->text(), verdict);
    }
};

QTEST_MAIN(FamilyQuizTest)
#include "FamilyQuizTest.moc"
