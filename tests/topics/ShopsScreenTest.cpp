#include "exercises/ExerciseScreen.h"

#include "exercises/QuizController.h"
#include "exercises/QuizForm.h"
#include "exercises/TestController.h"
#include "exercises/WriterForms.h"
#include "exercises/WritingController.h"
#include "topics/shops/ShopsScreen.h"

#include <QLabel>

using namespace wortblick;
using namespace wortblick::test;

namespace {
using Played = RecordingSoundPlayer::Played;

// The shopping street on its real scene, with scripted exercises.
struct ShopsFixture : ExerciseFixture {
    ShopsScreen& openShops() {
        openWith(Shops, std::nullopt);
        common = static_cast<CommonTopicScreen*>(screen.get());
        return shops();
    }
    ShopsScreen& shops() const { return static_cast<ShopsScreen&>(*screen); }

    QList<int> shownSigns() const {
        QList<int> out;
        for (int shop = 0; shop <= 22; ++shop)
            if (shops().sign(shop) && shops().sign(shop)->isVisibleTo(screen.get()))
                out << shop;
        return out;
    }
    bool frameShows(int region) const {
        return screen->marks().shape2(region)->isVisibleTo(screen.get());
    }

    QuizController& quiz() const {
        return dynamic_cast<QuizController&>(*screen->controller(QuizMode));
    }
    // Starts the quiz on these questions and waits until answers count.
    void startQuiz(QList<int> questions) {
        script(std::move(questions));
        screen->button(QuizMode)->click();
        clock.advance(620);
    }
    // A counted click and its verdict dialog.
    void answer(int region) {
        click(region);
        clock.advance(100);
    }
    void clickSign(int shop) {
        QTest::mouseClick(screen->windowHandle(), Qt::LeftButton, {},
                          shops().sign(shop)->mapTo(screen.get(), QPoint(5, 5)));
    }

    WritingController& writing() const {
        return dynamic_cast<WritingController&>(*screen->controller(WritingMode));
    }
    void startWriting(QList<int> words) {
        script(std::move(words));
        screen->button(WritingMode)->click();
    }
    // Three checks of the untouched box: the word is filled in.
    void failThrice() {
        for (int i = 0; i < 3; ++i)
            writing().writer().comOK()->click();
    }
};
} // namespace

// Shops are named by their signs over the shop fronts, in every mode.
class ShopsScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void pointingShowsTheShopsSignAndNoLabel() {
        ShopsFixture f;
        ShopsScreen& s = f.openShops();
        f.moveOver(20, QPoint(40, 40));
        f.clock.advance(299);
        QCOMPARE(f.shownSigns(), QList<int>());
        f.clock.advance(1);
        QCOMPARE(f.shownSigns(), QList<int>{20});
        QCOMPARE(s.sign(20)->text(),
                 QString("S u p e r m a r k t                     S u p e r m a r k t"));
        QVERIFY(!f.labelShows());
        f.moveOver(0, QPoint(10, 10));
        QCOMPARE(f.shownSigns(), QList<int>());
        f.clock.advance(300);
        QCOMPARE(f.shownSigns(), QList<int>{0});
        f.moveOverBackground(QPoint(2, 2));
        QCOMPARE(f.shownSigns(), QList<int>());
    }

    // A shop whose sign shows speaks 20 ms after the click, else 200 ms; its sign answers too.
    void clicksOnShopsAndSigns() {
        ShopsFixture f;
        ShopsScreen& s = f.openShops();
        f.moveOver(8, QPoint(10, 10));
        const qint64 t0 = f.clock.nowMs();
        f.clickOn(8, QPoint(10, 10));
        f.clock.advance(500);
        QCOMPARE(f.sound.played, (QList<Played>{{t0 + 200, "Shops\\Shops108.wav"}}));
        QVERIFY(s.sign(8)->isVisible());
        const qint64 t1 = f.clock.nowMs();
        f.clickOn(8, QPoint(10, 10));
        f.clock.advance(500);
        QCOMPARE(f.sound.played.last(), (Played{t1 + 20, "Shops\\Shops108.wav"}));
        f.clickSign(8);
        f.clock.advance(500);
        QCOMPARE(f.sound.played.size(), 3);
        QCOMPARE(f.sound.played.last().name, QString("Shops\\Shops108.wav"));
    }

    // Each sentence shows the sign of its shop with its label, and takes it away at "Weiter";
    // "Beenden" takes the last one away.
    void sentencesShowTheirShopsSign() {
        ShopsFixture f;
        ShopsScreen& s = f.openShops();
        const QList<int> shopOfSentence = {5, 18, 9, 8, 7, 0, 1, 20};
        s.button(SentencesMode)->click();
        for (int n = 0; n < 8; ++n) {
            QCOMPARE(f.shownSigns(), QList<int>());
            f.clock.advance(20);
            QCOMPARE(f.shownSigns(), QList<int>{shopOfSentence[n]});
            if (n == 1) {
                QCOMPARE(s.sign(18)->text(), QString("Buchhandlung"));
                QCOMPARE(twips(s.label()->y()), 3600);
            }
            SentencesDialog& dialog = sentencesOf(s).dialog();
            for (int ms = 0; ms < 60000 && !dialog.isVisible(); ms += 10)
                f.clock.advance(10);
            QVERIFY(dialog.isVisible());
            (n < 7 ? dialog.command1() : dialog.command3())->click();
        }
        QCOMPARE(f.shownSigns(), QList<int>());
        QCOMPARE(s.screenMode(), int(NoMode));
    }

    // " Suche " and the word, with "einen " for the masculine shops.
    void quizPrompt_data() {
        QTest::addColumn<int>("shop");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("hairdresser") << 2 << " Suche einen Friseursalon. ";
        QTest::newRow("supermarket") << 20 << " Suche einen Supermarkt. ";
        QTest::newRow("toy shop") << 13 << " Suche einen Spielwarenladen. ";
        QTest::newRow("stationer") << 10 << " Suche ein Schreibwarengeschäft. ";
        QTest::newRow("bank") << 5 << " Suche eine Bank. ";
        QTest::newRow("post office") << 21 << " Suche die Post. ";
    }
    void quizPrompt() {
        QFETCH(int, shop);
        QFETCH(QString, prompt);
        ShopsFixture f;
        f.openShops();
        f.startQuiz({shop});
        QCOMPARE(f.screen->label()->text(), prompt);
        QCOMPARE(f.sound.last(), QString("Shops\\Shops3%1.wav").arg(shop, 2, 10, QChar('0')));
    }

    // Every counted click shows the clicked shop's sign, a click on a sign counts as one on its
    // shop, the third miss shows the asked shop's sign with its flashing frame, and the next
    // question starts without signs.
    void quizSignsUpToTheNextQuestion() {
        ShopsFixture f;
        f.openShops();
        f.startQuiz({20, 5});
        f.answer(0);
        QVERIFY(!f.labelShows());
        QCOMPARE(f.shownSigns(), QList<int>{0});
        QCOMPARE(f.quiz().form().label1()->text(), QString("Falsch !"));
        f.clock.advance(800);
        QCOMPARE(f.sound.names().mid(f.sound.names().size() - 2),
                 (QStringList{"gen001.wav", "Shops\\Shops100.wav"}));
        // Asked again: the sign of the shop clicked before stays, and answers for its shop.
        f.quiz().form().command1()->click();
        f.clock.advance(620);
        QCOMPARE(f.shownSigns(), QList<int>{0});
        f.clickSign(0);
        f.clock.advance(100);
        QCOMPARE(f.state().attemptCount, 2);
        QCOMPARE(f.quiz().form().label1()->text(), QString("Falsch !"));
        f.quiz().form().command1()->click();
        f.clock.advance(620);
        f.answer(8);
        QCOMPARE(f.shownSigns(), (QList<int>{0, 8, 20}));
        QVERIFY(f.frameShows(20));
        f.clock.advance(500);
        QVERIFY(!f.frameShows(20));
        QCOMPARE(f.shownSigns(), (QList<int>{0, 8, 20})); // the sign does not flash
        f.clock.advance(2500);
        QVERIFY(f.quiz().form().isVisible());
        QCOMPARE(f.shownSigns(), (QList<int>{0, 8, 20}));
        f.quiz().form().command1()->click(); // "Weiter"
        QCOMPARE(f.shownSigns(), QList<int>());
        f.clock.advance(620);
        QCOMPARE(f.screen->label()->text(), QString(" Suche eine Bank. "));
        // A right answer shows its sign too, until the next question.
        f.answer(5);
        QCOMPARE(f.shownSigns(), QList<int>{5});
        f.quiz().form().command1()->click();
        QCOMPARE(f.shownSigns(), QList<int>());
    }

    // Ending the quiz takes the signs away: "Beenden" after a miss, and the final score.
    void quizEndHidesTheSigns() {
        ShopsFixture f;
        f.openShops();
        f.startQuiz({20});
        f.answer(0);
        QCOMPARE(f.shownSigns(), QList<int>{0});
        f.quiz().form().command2()->click();
        QCOMPARE(f.screen->screenMode(), int(NoMode));
        QCOMPARE(f.shownSigns(), QList<int>());

        f.startQuiz({});
        for (int q = 0; q < 10; ++q) {
            f.answer(f.state().currentQuestion());
            if (q < 9) {
                f.quiz().form().command1()->click();
                f.clock.advance(620);
            }
        }
        QCOMPARE(f.shownSigns(), QList<int>{f.state().currentQuestion()});
        QCOMPARE(f.quiz().form().label1()->text(), QString("Du hast 30 von 30 erreicht."));
        f.quiz().form().comOK()->click();
        QCOMPARE(f.shownSigns(), QList<int>());
    }

    // The test shows no sign: a click only sounds "Click.wav" and takes the prompt away.
    void theTestShowsNoSigns() {
        ShopsFixture f;
        f.openShops();
        f.script({});
        f.screen->button(TestMode)->click();
        f.clock.advance(600);
        QVERIFY(f.labelShows());
        f.click(f.state().currentQuestion());
        QCOMPARE(f.sound.last(), QString("Click.wav"));
        QVERIFY(!f.labelShows());
        QCOMPARE(f.shownSigns(), QList<int>());
        QCOMPARE(f.state().score, 1);
        f.clock.advance(400 + 600);
        QVERIFY(f.labelShows());
        QCOMPARE(f.shownSigns(), QList<int>());
    }

    // "Das ist " and the article before the box; the lead-in by the shop.
    void writingPresentation_data() {
        QTest::addColumn<int>("shop");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("leadIn");
        QTest::newRow("butcher") << 0 << "Das ist eine "
                                 << "Shops/Shops002.wav";
        QTest::newRow("supermarket") << 20 << "Das ist ein "
                                     << "Shops/Shops002.wav";
        QTest::newRow("hairdresser") << 2 << "Das ist ein "
                                     << "gen201.wav";
        QTest::newRow("bank") << 5 << "Das ist eine "
                              << "gen201.wav";
        QTest::newRow("post office") << 21 << "Das ist die "
                                     << "gen201.wav";
        QTest::newRow("tourist office") << 22 << "Das ist das "
                                        << "gen201.wav";
    }
    void writingPresentation() {
        QFETCH(int, shop);
        QFETCH(QString, label);
        QFETCH(QString, leadIn);
        ShopsFixture f;
        f.openShops();
        f.startWriting({shop});
        QCOMPARE(f.writing().writer().label1()->text(), label);
        QCOMPARE(f.sound.names(), QStringList{leadIn});
    }

    // The word filled in after the third failed check shows its shop's sign with the flashing
    // frame until the next word; a word written right shows none; "Beenden" takes it away.
    void writingRevealsTheSign() {
        ShopsFixture f;
        f.openShops();
        f.startWriting({0, 5, 8});
        Writer& writer = f.writing().writer();
        f.failThrice();
        QCOMPARE(writer.text1()->text(), QString("Metzgerei"));
        QCOMPARE(f.shownSigns(), QList<int>{0});
        f.clock.advance(500);
        QCOMPARE(f.sound.last(), QString("Shops\\Shops100.wav"));
        QCOMPARE(f.shownSigns(), QList<int>{0});
        writer.command1()->click(); // "Weiter"
        f.clock.advance(500);
        QCOMPARE(f.state().currentQuestion(), 5);
        QCOMPARE(f.shownSigns(), QList<int>());
        QVERIFY(f.frameShows(5));

        typeInto(writer.text1(), f.writing().run().word().expected());
        QTest::keyClick(writer.text1(), Qt::Key_Return);
        QCOMPARE(writer.command1()->text(), QString("Weiter"));
        f.clock.advance(500);
        QCOMPARE(f.shownSigns(), QList<int>());
        writer.command1()->click();
        f.clock.advance(500);

        f.failThrice();
        QCOMPARE(f.shownSigns(), QList<int>{8});
        writer.command2()->click(); // "Beenden"
        QCOMPARE(f.screen->screenMode(), int(NoMode));
        QCOMPARE(f.shownSigns(), QList<int>());
        QCOMPARE(visibleMarks(*f.screen), QList<QWidget*>());
    }
};

QTEST_MAIN(ShopsScreenTest)
#include "ShopsScreenTest.moc"
