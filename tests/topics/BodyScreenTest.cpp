#include "exercises/ExerciseScreen.h"

#include "exercises/QuizController.h"
#include "exercises/QuizForm.h"
#include "topics/body/BodyScreen.h"

using namespace wortblick;
using namespace wortblick::test;

namespace {

constexpr int untilAnswersCount = 620;
constexpr int verdictDelay = 100;

// The body on its real scene, with scripted exercises.
struct BodyFixture : ExerciseFixture {
    BodyScreen& openBody() {
        openWith(Body, std::nullopt);
        common = static_cast<CommonTopicScreen*>(screen.get());
        return static_cast<BodyScreen&>(*screen);
    }
    QuizController& quiz() const {
        return dynamic_cast<QuizController&>(*screen->controller(QuizMode));
    }
    bool trunksTakeClicks() const { return region(BodyScreen::Trunks)->isVisibleTo(screen.get()); }
    // A click in the middle of the trunks, wherever their click region is.
    void clickTrunks() {
        const QPoint middle = px(QPoint(2725, 5025));
        QTest::mouseClick(screen->windowHandle(), Qt::LeftButton, {},
                          screen->picture1()->mapTo(screen.get(), middle));
    }
    // A miss on the asked question, and "Noch einmal" asks it again.
    void missAndRetry(int wrong) {
        click(wrong);
        clock.advance(verdictDelay);
        QCOMPARE(quiz().form().label1()->text(), QString("Falsch !"));
        quiz().form().command1()->click();
        clock.advance(untilAnswersCount);
    }
};

} // namespace

// The swimming trunks have no word: the quiz takes their click region away while it asks.
class BodyScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void theQuizTakesTheTrunksAway() {
        BodyFixture f;
        BodyScreen& s = f.openBody();
        f.clock.advance(20);
        QVERIFY(f.trunksTakeClicks());
        f.script({0, 1});
        s.button(QuizMode)->click();
        f.clock.advance(untilAnswersCount);
        QVERIFY(!f.trunksTakeClicks());
        // A click there is no answer: no try counted, no verdict, no sound.
        const qsizetype heard = f.sound.played.size();
        f.clickTrunks();
        f.clock.advance(1000);
        QCOMPARE(f.state().attemptCount, 0);
        QVERIFY(!f.quiz().form().isVisible());
        QCOMPARE(f.sound.played.size(), heard);
    }

    // The third miss of "sein Rücken" shows the trunks with the flashing arrow until the
    // verdict's dialog closes; the next question is asked without them.
    void theThirdMissOfTheBackShowsThem() {
        BodyFixture f;
        BodyScreen& s = f.openBody();
        f.script({BodyScreen::Back, 0});
        s.button(QuizMode)->click();
        f.clock.advance(untilAnswersCount);
        f.missAndRetry(0);
        QVERIFY(!f.trunksTakeClicks());
        f.missAndRetry(0);
        f.click(0);
        f.clock.advance(verdictDelay);
        QVERIFY(f.trunksTakeClicks());
        QVERIFY(f.screen->marks().arrow(BodyScreen::Back)->isVisibleTo(f.screen.get()));
        f.clock.advance(3000);
        QVERIFY(f.quiz().form().isVisible());
        QVERIFY(f.trunksTakeClicks());
        f.quiz().form().command1()->click(); // "Weiter"
        QVERIFY(!f.trunksTakeClicks());
        f.clock.advance(untilAnswersCount);
        QCOMPARE(f.state().currentQuestion(), 0);
        QVERIFY(!f.trunksTakeClicks());
    }

    // Whichever way the quiz ends, the trunks come back for the other modes.
    void theEndOfTheQuizGivesThemBack_data() {
        QTest::addColumn<int>("ending");
        QTest::newRow("Beenden after a miss") << int(NoMode);
        QTest::newRow("Wörter") << int(WordsMode);
        QTest::newRow("Test") << int(TestMode);
    }
    void theEndOfTheQuizGivesThemBack() {
        QFETCH(int, ending);
        BodyFixture f;
        BodyScreen& s = f.openBody();
        f.script({0});
        s.button(QuizMode)->click();
        f.clock.advance(untilAnswersCount);
        if (ending == NoMode) {
            f.click(1);
            f.clock.advance(verdictDelay);
            f.quiz().form().command2()->click(); // "Beenden"
            QCOMPARE(s.screenMode(), int(NoMode));
            QVERIFY(f.trunksTakeClicks());
        } else {
            s.button(ending)->click();
            QVERIFY(f.trunksTakeClicks());
        }
    }
};

QTEST_MAIN(BodyScreenTest)
#include "BodyScreenTest.moc"
