#include "exercises/ExerciseScreen.h"

#include "content/RegionClicks.h"
#include "exercises/QuizController.h"
#include "exercises/QuizForm.h"
#include "exercises/TestController.h"
#include "exercises/TestForms.h"
#include "exercises/WriterForms.h"
#include "exercises/WritingController.h"
#include "topics/family/FamilyScreen.h"

#include <QLabel>

using namespace wortblick;
using namespace wortblick::test;

namespace {

// From the Quiz button (or the dialog's answer) to the moment clicks count.
const int untilAnswersCount = 620;
const int verdictDelay = 100;

// Family on its own scene, with the names and pictures of the persons.
struct FamilyFixture : ExerciseFixture {
    FamilyScreen& openFamily() {
        openWith(Family, std::nullopt);
        common = static_cast<CommonTopicScreen*>(screen.get());
        return family();
    }
    FamilyScreen& family() const { return static_cast<FamilyScreen&>(*screen); }

    QuizController& quiz() { return dynamic_cast<QuizController&>(*screen->controller(QuizMode)); }
    TestController& test() { return dynamic_cast<TestController&>(*screen->controller(TestMode)); }
    WritingController& writing() {
        return dynamic_cast<WritingController&>(*screen->controller(WritingMode));
    }

    // A click on region r: on its person, or on a group frame (11 to 14) where no one stands.
    void clickRegion(int r) { clickOn(r, r >= 11 ? QPoint(3, 3) : region(r)->rect().center()); }
    // The click that names word index `index` from the view of the person it belongs to.
    void clickWord(int index) { clickRegion(index % FamilyWordsPerView); }

    // The persons whose name, and whose picture, show on the tree.
    QList<int> namesShown() const {
        QList<int> out;
        for (int p = 0; p < 3; ++p)
            if (family().personLabel(p)->isVisible())
                out << p;
        return out;
    }
    QList<int> picturesShown() const {
        QList<int> out;
        for (int p = 0; p < 4; ++p)
            if (family().personPicture(p)->isVisible())
                out << p;
        return out;
    }
};

} // namespace

// The family's exercises ask about one person's relatives ("Finde Birgits Kinder") and read
// the clicks from that person, whoever was chosen in Words mode; the person's name and
// picture show while the question or word is about them, and go when the exercise ends.
class FamilyExercisesTest : public QObject {
    Q_OBJECT
  private slots:
    void clicksAreReadFromTheAskedPerson_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("region");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("Peter's parents: the father") << 13 << 5 << " Finde Peters Eltern. "
                                                     << "Richtig !";
        QTest::newRow("Peter's parents: the mother") << 13 << 6 << " Finde Peters Eltern. "
                                                     << "Richtig !";
        QTest::newRow("Peter's parents: the frame") << 13 << 13 << " Finde Peters Eltern. "
                                                    << "Richtig !";
        QTest::newRow("Peter's sister") << 1 << 1 << " Finde Peters Schwester. "
                                        << "Richtig !";
        QTest::newRow("Birgit's children: her son") << 27 << 3 << " Finde Birgits Kinder. "
                                                    << "Richtig !";
        QTest::newRow("Birgit's children: Peter") << 27 << 0 << " Finde Birgits Kinder. "
                                                  << "Falsch !";
        QTest::newRow("Birgit's nephew") << 15 << 2 << " Finde Birgits Neffen. "
                                         << "Richtig !";
        QTest::newRow("Robert's son") << 35 << 5 << " Finde Roberts Sohn. "
                                      << "Richtig !";
        QTest::newRow("Robert's son: his grandson") << 35 << 0 << " Finde Roberts Sohn. "
                                                    << "Falsch !";
    }
    void clicksAreReadFromTheAskedPerson() {
        QFETCH(int, asked);
        QFETCH(int, region);
        QFETCH(QString, prompt);
        QFETCH(QString, verdict);
        FamilyFixture f;
        FamilyScreen& s = f.openFamily();
        s.choosePerson(FamilyScreen::Robert); // chosen in Words mode: must not count in the quiz
        f.script({asked});
        s.button(QuizMode)->click();
        f.clock.advance(untilAnswersCount);
        QCOMPARE(s.label()->text(), prompt);
        const int person = asked / 15;
        QCOMPARE(s.chosenPerson(), person);
        QCOMPARE(f.namesShown(), QList<int>{person});
        QCOMPARE(f.picturesShown(), QList<int>{person});
        QCOMPARE(f.sound.last(), QString("Family\\Family3%1.wav").arg(asked, 2, 10, QChar('0')));
        f.clickRegion(region);
        f.clock.advance(verdictDelay);
        QVERIFY(f.quiz().form().isVisible());
        QCOMPARE(f.quiz().form().label1()->text(), verdict);
    }

    // However the quiz ends, the name and picture of the last person asked about go with it.
    void theEndOfAQuizTakesThePersonAway_data() {
        QTest::addColumn<bool>("toTheScore");
        QTest::newRow("the score, then Beenden") << true;
        QTest::newRow("Beenden after a miss") << false;
    }
    void theEndOfAQuizTakesThePersonAway() {
        QFETCH(bool, toTheScore);
        FamilyFixture f;
        FamilyScreen& s = f.openFamily();
        const QList<int> questions = {13, 27, 41, 1, 20, 35, 5, 29, 14, 40};
        f.script(questions);
        s.button(QuizMode)->click();
        f.clock.advance(untilAnswersCount);
        QuizForm& form = f.quiz().form();
        if (toTheScore) {
            for (int q = 0; q < 10; ++q) {
                QCOMPARE(f.state().currentQuestion(), questions[q]);
                QCOMPARE(f.namesShown(), QList<int>{questions[q] / 15});
                f.clickWord(questions[q]);
                f.clock.advance(verdictDelay);
                QVERIFY(form.isVisible());
                if (q < 9) {
                    form.command1()->click();
                    f.clock.advance(untilAnswersCount);
                }
            }
            QCOMPARE(form.label1()->text(), QString("Du hast 30 von 30 erreicht."));
            QCOMPARE(f.namesShown(), QList<int>{FamilyScreen::Robert});
            form.comOK()->click();
        } else {
            f.clickRegion(0); // Peter is not his parents
            f.clock.advance(verdictDelay);
            QCOMPARE(form.label1()->text(), QString("Falsch !"));
            QCOMPARE(f.namesShown(), QList<int>{FamilyScreen::Peter});
            form.command2()->click();
        }
        QCOMPARE(s.screenMode(), int(NoMode));
        QCOMPARE(f.namesShown(), QList<int>());
        QCOMPARE(f.picturesShown(), QList<int>());
        QCOMPARE(visibleMarks(s), QList<QWidget*>());
    }

    // The quiz asks 31 relatives, never a person by name; none comes back before all 31 have
    // been asked, then the whole pool is free again.
    void quizzesGoRoundThePool() {
        FamilyFixture f;
        FamilyScreen& s = f.openFamily();
        const QList<int> poolList = quizPool(Family).indices();
        const QSet<int> pool(poolList.begin(), poolList.end());
        QSet<int> asked;
        for (int round = 0; round < 4; ++round) {
            f.script({}, 7);
            s.button(QuizMode)->click();
            const QList<int> questions = f.state().questionList;
            QCOMPARE(QSet<int>(questions.begin(), questions.end()).size(), 10);
            for (int q : questions)
                QVERIFY2(pool.contains(q), qPrintable(QString::number(q)));
            if (round < 3) {
                for (int q : questions)
                    QVERIFY(!asked.contains(q));
                asked.unite(QSet<int>(questions.begin(), questions.end()));
            } else {
                // The one relative not yet asked comes first.
                asked.insert(questions.first());
                QCOMPARE(asked, pool);
            }
            s.button(WordsMode)->click();
        }
        for (int person : {0, 23, 39}) // Peter, Birgit, Robert by name
            QVERIFY(!asked.contains(person));
        QCOMPARE(pool.size(), 31);
    }

    // The quiz passes over the words no one is called from a view; the test takes every
    // click as an answer, with its click sound and no word of its own.
    void clicksOnWordsOfNoOne_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("region");
        QTest::addColumn<bool>("counts");
        QTest::newRow("quiz, Peter, region 11") << int(QuizMode) << 1 << 11 << false;
        QTest::newRow("quiz, Peter, region 12") << int(QuizMode) << 1 << 12 << false;
        QTest::newRow("quiz, Birgit, region 13") << int(QuizMode) << 20 << 13 << false;
        QTest::newRow("quiz, Robert, region 13") << int(QuizMode) << 35 << 13 << false;
        QTest::newRow("quiz, Robert, region 14") << int(QuizMode) << 35 << 14 << false;
        QTest::newRow("quiz, Robert, region 12") << int(QuizMode) << 35 << 12 << true;
        QTest::newRow("test, Peter, region 11") << int(TestMode) << 1 << 11 << true;
        QTest::newRow("test, Robert, region 14") << int(TestMode) << 35 << 14 << true;
    }
    void clicksOnWordsOfNoOne() {
        QFETCH(int, mode);
        QFETCH(int, asked);
        QFETCH(int, region);
        QFETCH(bool, counts);
        FamilyFixture f;
        FamilyScreen& s = f.openFamily();
        f.script({asked});
        s.button(mode)->click();
        f.clock.advance(untilAnswersCount);
        const qint64 clickedAt = f.clock.nowMs();
        f.clickRegion(region);
        // The verdict and the clicked word; the test's next prompt comes only after 900 ms.
        f.clock.advance(mode == TestMode ? 300 : 1000);
        QStringList heard;
        for (const auto& p : f.soundsFrom(clickedAt))
            heard << p.name;
        if (!counts) {
            QCOMPARE(heard, QStringList());
            QVERIFY(f.state().answerAllowed);
            QCOMPARE(f.state().attemptCount, 0);
            return;
        }
        const QString clickedWord =
            QString("Family\\Family1%1.wav").arg(region + 15 * (asked / 15), 2, 10, QChar('0'));
        if (mode == TestMode)
            QCOMPARE(heard, QStringList{"Click.wav"});
        else
            QCOMPARE(heard, (QStringList{"gen001.wav", clickedWord}));
    }

    // The word being written is a relative of one person, who shows; "Beenden" takes them away.
    void writingShowsWhoseRelative() {
        FamilyFixture f;
        FamilyScreen& s = f.openFamily();
        f.script({22, 40});
        s.button(WritingMode)->click();
        Writer& writer = f.writing().writer();
        QVERIFY(writer.isVisible());
        QCOMPARE(writer.label1()->text(), QString("Das ist Birgits "));
        QCOMPARE(f.namesShown(), QList<int>{FamilyScreen::Birgit});
        QCOMPARE(f.picturesShown(), QList<int>{FamilyScreen::Birgit});
        QVERIFY(s.marks().shape2(7)->isVisible()); // her husband's frame flashes

        typeInto(writer.text1(), "Mann");
        QTest::keyClick(writer.text1(), Qt::Key_Return);
        writer.command1()->click(); // "Weiter"
        f.clock.advance(500);
        QCOMPARE(writer.label1()->text(), QString("Das ist Roberts "));
        QCOMPARE(f.namesShown(), QList<int>{FamilyScreen::Robert});
        QCOMPARE(f.picturesShown(), QList<int>{FamilyScreen::Robert});

        writer.command2()->click(); // "Beenden"
        QCOMPARE(s.screenMode(), int(NoMode));
        QCOMPARE(f.namesShown(), QList<int>());
        QCOMPARE(f.picturesShown(), QList<int>());
        QCOMPARE(visibleMarks(s), QList<QWidget*>());
    }

    // The review of the test shows each error with its person, and takes them away at the end.
    void theReviewShowsWhoseRelative() {
        FamilyFixture f;
        FamilyScreen& s = f.openFamily();
        // Robert's son first (answered wrong), Peter's sister last.
        QList<int> order{35};
        for (int q : quizPool(Family).indices())
            if (q != 35 && q != 1)
                order << q;
        order << 1;
        f.script(order);
        s.button(TestMode)->click();
        const int length = int(f.state().questionList.size());
        QCOMPARE(length, 31);
        for (int i = 0; i < length; ++i) {
            f.clock.advance(untilAnswersCount);
            const int asked = f.state().currentQuestion();
            // Robert's son is answered with his grandson, the rest right.
            f.clickWord(i == 0 ? 30 : asked);
            f.clock.advance(400);
        }
        TestForm& form = f.test().form();
        QCOMPARE(form.label1()->text(), QString("Du hast 30 von 31 erreicht."));
        QCOMPARE(f.namesShown(), QList<int>{FamilyScreen::Peter});
        form.comYes()->click();
        QCOMPARE(f.test().reviewRegion(), 35);
        QCOMPARE(f.sound.last(), QString("Family\\Family135.wav"));
        QCOMPARE(f.namesShown(), QList<int>{FamilyScreen::Robert});
        QCOMPARE(f.picturesShown(), QList<int>{FamilyScreen::Robert});
        QVERIFY(s.marks().shape2(5)->isVisible());
        f.test().nextForm().command3()->click(); // "Beenden"
        QCOMPARE(s.screenMode(), int(NoMode));
        QCOMPARE(f.namesShown(), QList<int>());
        QCOMPARE(f.picturesShown(), QList<int>());
        QCOMPARE(visibleMarks(s), QList<QWidget*>());
    }
};

QTEST_MAIN(FamilyExercisesTest)
#include "FamilyExercisesTest.moc"
