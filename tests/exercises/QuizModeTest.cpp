#include "ExerciseScreen.h"
#include "exercises/QuizController.h"
#include "exercises/QuizForm.h"
#include "topic/ModeBar.h"

using namespace wortblick;
using namespace wortblick::test;

namespace {

// From the Quiz button (or the dialog's answer) to the moment clicks count: the label after
// 500 ms, the prompt sound 20 ms later, answers 100 ms after that.
const int untilAnswersCount = 620;
const int verdictDelay = 100;

struct QuizFixture : ExerciseFixture {
    QuizController& quiz() { return dynamic_cast<QuizController&>(*screen->controller(QuizMode)); }
    QuizForm& form() { return quiz().form(); }
    bool formUp() { return form().isVisible(); }

    void startQuiz(QList<int> questions) {
        script(std::move(questions));
        screen->button(QuizMode)->click();
        clock.advance(untilAnswersCount);
    }
    // Clicks a region and waits for the verdict.
    void answer(int region) {
        click(region);
        clock.advance(verdictDelay);
    }
    // "Weiter" or "Noch einmal", and the question (again) up to where clicks count.
    void goOn() {
        form().command1()->click();
        clock.advance(untilAnswersCount);
    }
};

// Bathroom: region 21 is framed and asked as " Finde einen ... "; region 0 is no answer to it.
const int asked = 21;
const int wrong = 0;
const QString askedPrompt = "Bathroom\\Bath321.wav";
const QString wrongWord = "Bathroom\\Bath100.wav";

// A topic that marks another region than the asked one (as Family marks the person's).
struct MarkNext : ExerciseHooks {
    using ExerciseHooks::ExerciseHooks;
    int markRegion(int index) const override { return index + 1; }
};
class MarkNextScreen : public CommonTopicScreen {
  public:
    MarkNextScreen(AppState& app, TopicHost& host, int topicIndex,
                   std::optional<SceneLayout> scene = std::nullopt)
        : CommonTopicScreen(app, host, topicIndex, std::move(scene)) {
        supplyExerciseHooks(std::make_unique<MarkNext>(topicIndex));
    }
};

} // namespace

class QuizModeTest : public QObject {
    Q_OBJECT
  private slots:
    // One question answered at each attempt, or missed three times: the sounds in order, the
    // points, the best score and the dialog that closes the question.
    void oneQuestion_data() {
        QTest::addColumn<int>("misses");
        QTest::addColumn<QStringList>("sounds");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("best");
        const QStringList missed{"gen001.wav", wrongWord};
        QTest::newRow("first try") << 0 << QStringList{askedPrompt, "gen101.wav"} << 3 << 3;
        QTest::newRow("second try")
            << 1 << QStringList{askedPrompt} + missed + QStringList{askedPrompt, "gen207.wav"} << 2
            << 2;
        QTest::newRow("third try") << 2
                                   << QStringList{askedPrompt} + missed + QStringList{askedPrompt} +
                                          missed + QStringList{askedPrompt, "gen207.wav"}
                                   << 1 << 1;
        QTest::newRow("three misses")
            << 3
            << QStringList{askedPrompt} + missed + QStringList{askedPrompt} + missed +
                   QStringList{askedPrompt} + missed
            << 0 << -1;
    }
    void oneQuestion() {
        QFETCH(int, misses);
        QFETCH(QStringList, sounds);
        QFETCH(int, score);
        QFETCH(int, best);
        QuizFixture f;
        TopicScreen& s = f.openTopic(Bathroom);
        f.startQuiz({asked});
        QCOMPARE(s.label()->text(), QString(" Finde einen Spiegel. "));
        for (int m = 0; m < misses; ++m) {
            f.answer(wrong);
            QVERIFY(!f.labelShows());
            if (m < 2) {
                // "Noch einmal" under "Falsch !", while the clicked word is said under it.
                QVERIFY(f.formUp());
                QCOMPARE(f.form().command1()->text(), QString("Noch einmal"));
                f.clock.advance(800);
                QCOMPARE(f.sound.last(), wrongWord);
                f.goOn();
            }
        }
        if (misses == 3) {
            // No second-try dialog: the right object flashes for 3 s, then "Weiter".
            QWidget* mark = s.marks().shape2(asked);
            QVERIFY(!f.formUp());
            QVERIFY(mark->isVisibleTo(&s));
            f.clock.advance(500);
            QVERIFY(!mark->isVisibleTo(&s));
            f.clock.advance(500);
            QVERIFY(mark->isVisibleTo(&s));
            f.clock.advance(1999);
            QVERIFY(!f.formUp());
            f.clock.advance(1);
            QVERIFY(f.formUp());
            f.form().command1()->click();
            QVERIFY(!mark->isVisibleTo(&s));
        } else {
            f.answer(asked);
            QVERIFY(f.formUp());
        }
        QCOMPARE(f.sound.names(), sounds);
        QCOMPARE(f.state().score, score);
        QCOMPARE(f.app.progress.quizBest[Bathroom], best);
        if (misses < 3)
            QCOMPARE(f.form().label1()->text(), QString("Richtig !"));
        QCOMPARE(f.form().command1()->text(), QString("Weiter"));
    }

    // A topic's own hook chooses the mark that flashes after the third miss.
    void aTopicChoosesTheMark() {
        QuizFixture f;
        TopicScreen& s = f.openTopicAs<MarkNextScreen>(Bathroom);
        f.startQuiz({asked});
        for (int m = 0; m < 3; ++m) {
            f.answer(wrong);
            if (m < 2)
                f.goOn();
        }
        QCOMPARE(visibleMarks(s), QList<QWidget*>{s.marks().shape2(asked + 1)});
    }

    // Clicks before the question is asked, and during the verdict, count no attempt.
    void clicksCountOnlyOnceAsked() {
        QuizFixture f;
        f.openTopic(Bathroom);
        f.script({asked});
        f.screen->button(QuizMode)->click();
        f.clock.advance(untilAnswersCount - 1);
        f.click(asked);
        f.clock.advance(1);
        QCOMPARE(f.state().attemptCount, 0);
        f.answer(wrong);
        f.click(asked); // the dialog is up
        QCOMPARE(f.state().attemptCount, 1);
        QCOMPARE(f.state().score, 0);
    }

    // Ten first tries: praise rising to "gen110.wav", then the score, and "Noch einmal" there
    // starts a new quiz whose questions were not asked yet.
    void aWholeQuizAndAnother() {
        QuizFixture f;
        TopicScreen& s = f.openTopic(Bathroom);
        f.startQuiz({});
        QList<int> first;
        for (int q = 0; q < 10; ++q) {
            first << f.state().currentQuestion();
            f.answer(first.last());
            QCOMPARE(f.sound.last(), QString("gen1%1.wav").arg(q + 1, 2, 10, QChar('0')));
            QVERIFY(f.formUp());
            if (q < 9)
                f.goOn();
        }
        QCOMPARE(f.form().label1()->text(), QString("Du hast 30 von 30 erreicht."));
        QVERIFY(f.form().command1()->isHidden());
        f.clock.advance(20);
        QVERIFY(f.form().comAgain()->isVisible());
        QVERIFY(f.form().comOK()->isVisible());
        QCOMPARE(f.form().label1()->toolTip(), QString(" You scored 30 out of 30. "));
        QCOMPARE(f.app.progress.quizBest[Bathroom], 30);

        f.form().comAgain()->click();
        QCOMPARE(s.screenMode(), int(QuizMode));
        f.clock.advance(untilAnswersCount);
        QVERIFY(f.labelShows());
        QVERIFY(!first.contains(f.state().currentQuestion()));
        QCOMPARE(f.state().score, 0);
        QCOMPARE(f.app.progress.quizBest[Bathroom], 30);
        // The next quiz's dialogs have "Weiter" and "Beenden" again.
        f.answer(f.state().currentQuestion());
        QVERIFY(f.form().command1()->isVisible());
        QVERIFY(f.form().command2()->isVisible());
        QVERIFY(!f.form().comOK()->isVisible());
    }

    // "Beenden" in a question's dialog or in the final one ends the quiz: no mode, no
    // highlight, nothing running, and the best score earned stays.
    void beendenEndsTheQuiz_data() {
        QTest::addColumn<bool>("atTheEnd");
        QTest::newRow("after a wrong answer") << false;
        QTest::newRow("final dialog") << true;
    }
    void beendenEndsTheQuiz() {
        QFETCH(bool, atTheEnd);
        QuizFixture f;
        TopicScreen& s = f.openTopic(Bathroom);
        f.startQuiz({asked});
        f.answer(asked);
        if (atTheEnd) {
            for (int q = 1; q < 10; ++q) {
                f.goOn();
                f.answer(wrongAnswerFor(Bathroom, f.state().currentQuestion()));
                for (int retry = 0; retry < 2; ++retry) {
                    f.goOn();
                    f.answer(wrongAnswerFor(Bathroom, f.state().currentQuestion()));
                }
                f.clock.advance(3000);
            }
            QCOMPARE(f.form().label1()->text(), QString("Du hast 3 von 30 erreicht."));
            f.form().comOK()->click();
        } else {
            f.goOn();
            f.answer(wrong);
            f.form().command2()->click();
        }
        QVERIFY(!f.formUp());
        QCOMPARE(s.screenMode(), int(NoMode));
        QVERIFY(s.shape3()->isHidden());
        QCOMPARE(f.clock.runningTimers(), 0);
        QCOMPARE(f.app.progress.quizBest[Bathroom], 3);
        const qsizetype heard = f.sound.played.size();
        f.click(asked);
        f.clock.advance(5000);
        QCOMPARE(f.sound.played.size(), heard);
    }

    // The verdict dialogs stand over the mode bar, Europe's lower; the score always at 7905.
    // Across the screen they are centred, Europe's 600 twips left of the centre.
    void dialogPlacement_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("verdictTop");
        QTest::addColumn<int>("leftOfCentre");
        QTest::newRow("Bathroom") << int(Bathroom) << 7905 << 0;
        QTest::newRow("Europe") << int(Europe) << 8760 << 600;
    }
    void dialogPlacement() {
        QFETCH(int, topic);
        QFETCH(int, verdictTop);
        QFETCH(int, leftOfCentre);
        QuizFixture f;
        TopicScreen& s = f.openTopic(topic);
        f.startQuiz({});
        const int sceneTop = s.y() + s.picture1()->y();
        for (int q = 0; q < 10; ++q) {
            f.answer(f.state().currentQuestion());
            const int expected = q < 9 ? verdictTop : 7905;
            QCOMPARE(f.form().y(), sceneTop + px(expected));
            const QRect screenRect = s.screen()->geometry();
            QCOMPARE(f.form().x(), screenRect.x() + (screenRect.width() - f.form().width()) / 2 -
                                       px(leftOfCentre));
            if (q < 9)
                f.goOn();
        }
    }

    // The tooltips of the second-try dialog by instruction language; German empties them.
    // "Beenden" keeps the one the language choice gave it.
    void tooltipsByLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("tryAgain");
        QTest::addColumn<QString>("wrongTip");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("end");
        QTest::newRow("English") << 0 << " Try again "
                                 << " Wrong! "
                                 << " Next "
                                 << " End ";
        QTest::newRow("French") << 1 << " Essaie encore "
                                << " Faux!"
                                << " Suivant "
                                << " Finir ";
        QTest::newRow("German") << 2 << ""
                                << ""
                                << ""
                                << "";
        QTest::newRow("Spanish") << 3 << " Intente nuevamente "
                                 << " Incorrecto "
                                 << " Siguiente "
                                 << " Terminar ";
        QTest::newRow("Polish") << 4 << ""
                                << ""
                                << ""
                                << " Koniec ";
    }
    void tooltipsByLanguage() {
        QFETCH(int, language);
        QFETCH(QString, tryAgain);
        QFETCH(QString, wrongTip);
        QFETCH(QString, next);
        QFETCH(QString, end);
        QuizFixture f;
        f.openTopic(Bathroom, language);
        f.app.applyLanguage(language);
        f.startQuiz({asked});
        f.answer(wrong);
        QCOMPARE(f.form().command1()->toolTip(), tryAgain);
        QCOMPARE(f.form().command2()->toolTip(), end);
        f.clock.advance(20);
        QCOMPARE(f.form().label1()->toolTip(), wrongTip);
        f.goOn();
        f.answer(asked);
        QCOMPARE(f.form().command1()->toolTip(), next);
        f.clock.advance(20);
        QCOMPARE(f.form().label1()->toolTip(), QString());
    }

    // In Polish the pointer resting on the left button shows its word as a picture after
    // 700 ms; moving onto the dialog's background takes it away.
    void polishTooltipPictures() {
        QuizFixture f;
        f.openTopic(Bathroom, 4);
        f.startQuiz({asked});
        f.answer(wrong);
        QuizForm& form = f.form();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseMove(form.windowHandle(), form.command1()->geometry().center());
        f.clock.advance(699);
        QVERIFY(!form.tryAgainPolish()->isVisible());
        f.clock.advance(1);
        QVERIFY(form.tryAgainPolish()->isVisible());
        QVERIFY(!form.nextPolish()->isVisible());
        QTest::mouseMove(form.windowHandle(), QPoint(3, 3));
        QVERIFY(!form.tryAgainPolish()->isVisible());
    }
};

QTEST_MAIN(QuizModeTest)
#include "QuizModeTest.moc"
