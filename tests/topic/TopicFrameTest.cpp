/*
 * Drives the topic screen through a test harness with a controllable clock and a recording sound
 * player. It checks the frame around a topic: the delayed start in words mode, where the mode
 * highlight sits for each mode and topic, Europe's vertical bar, which mode switches are ignored,
 * tooltips per language, the Menü button and Esc, the close box, and window placement in normal
 * and maximised states. Each test builds its own Harness and opens a topic by clicking its
 * selector on the index page. It then advances the fake clock by exact milliseconds so
 * timer-driven steps happen at known times, and compares positions in twips converted from pixels
 * with twips(), or pixels made from twips with px().
 */
#include "Harness.h"
#include "topic/SentencesController.h"
#include "topic/SentencesDialog.h"
#include "topic/WordsController.h"

#include "platform/Twips.h"
#include "topic/ModeBar.h"
#include "widgets/PageScale.h"
#include "widgets/Widgets.h"

#include <QLabel>
#include <QTest>

using namespace wortblick;
using namespace wortblick::test;

namespace {
// Starts the harness at the index page and clicks the topic's selector 5 pixels in from its
// corner, then dereferences the harness's topic screen, so the click must have created it. The
// reference becomes unusable once Menü or the close box removes the screen and the deletes are
// flushed.
TopicScreen& open(Harness& h, int topic) {
    IndexPage& page = h.startToIndexPage();
    QTest::mouseClick(page.pageSelector(topic), Qt::LeftButton, {}, QPoint(5, 5));
    return *h.topicScreen();
}
// shape3 is the mode highlight; its top-left is given in twips so that the data tables can use
// layout units.
QPoint highlightAt(TopicScreen& s) {
    return twips(s.shape3()->pos());
}
} // namespace

class TopicFrameTest : public QObject {
    Q_OBJECT
  private slots:
    // Before 20 ms have passed, the screen is in NoMode with the highlight at x 0 and no tooltips.
    // At exactly 20 ms it enters words mode, moves the highlight to x 2745 and sets the tooltips.
    // Advancing 19 and then 1 pins the switch to the 20th millisecond.
    void opensInWordsMode20msAfterShowing() {
        // The harness argument is the language, as in modeButtonTooltips; with language 0 the
        // Words button gets the tooltip " Words ".
        Harness h(0);
        TopicScreen& s = open(h, Bathroom);
        QCOMPARE(s.screenMode(), int(NoMode));
        QCOMPARE(highlightAt(s), QPoint(0, 9240));
        QVERIFY(s.button(1)->toolTip().isEmpty());
        h.clock.advance(19);
        QCOMPARE(s.screenMode(), int(NoMode));
        h.clock.advance(1);
        QCOMPARE(s.screenMode(), int(WordsMode));
        QCOMPARE(highlightAt(s), QPoint(2745, 9240));
        QVERIFY(s.shape3()->isVisibleTo(&s));
        QCOMPARE(s.button(1)->toolTip(), QString(" Words "));
    }

    // One row per topic and mode: where the highlight is in twips after the switch, and whether it
    // is still visible. In Kitchen the highlight stays on the row at y 9240 and only writing mode
    // hides it, while Town and World keep it in writing mode. Europe's places all share x 11760
    // and differ only in y.
    void highlightPlaces_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<bool>("shown");
        QTest::newRow("Sätze") << int(Kitchen) << 2 << QPoint(9495, 9240) << true;
        QTest::newRow("Quiz") << int(Kitchen) << 3 << QPoint(4995, 9240) << true;
        QTest::newRow("Schreiben hides it") << int(Kitchen) << 4 << QPoint(7245, 9240) << false;
        QTest::newRow("Test") << int(Kitchen) << 5 << QPoint(11745, 9240) << true;
        QTest::newRow("Town writing") << int(Town) << 4 << QPoint(7245, 9240) << true;
        QTest::newRow("World writing") << int(World) << 4 << QPoint(7245, 9240) << true;
        QTest::newRow("Europe Wörter") << int(Europe) << 1 << QPoint(11760, 2160) << true;
        QTest::newRow("Europe Sätze") << int(Europe) << 2 << QPoint(11760, 6480) << true;
        QTest::newRow("Europe Quiz") << int(Europe) << 3 << QPoint(11760, 3600) << true;
        QTest::newRow("Europe Schreiben") << int(Europe) << 4 << QPoint(11760, 5040) << true;
        QTest::newRow("Europe Test") << int(Europe) << 5 << QPoint(11760, 7920) << true;
    }
    void highlightPlaces() {
        QFETCH(int, topic);
        QFETCH(int, mode);
        QFETCH(QPoint, place);
        QFETCH(bool, shown);
        Harness h;
        TopicScreen& s = open(h, topic);
        h.clock.advance(20);
        // Words mode is already running after 20 ms, so its button is not clicked again; a click
        // on the running mode's button is ignored.
        if (mode != WordsMode)
            s.button(mode)->click();
        QCOMPARE(s.screenMode(), mode);
        QCOMPARE(highlightAt(s), place);
        QCOMPARE(s.shape3()->isVisibleTo(&s), shown);
    }

    // Checked straight after opening, before the 20 ms start. Buttons 0 and 5 share x 11880 and
    // lie 8040 - 840 = 7200 twips apart, which is 1440 twips for each of the five steps. The
    // highlight still sits at y 0 in NoMode.
    void europeBarIsVertical() {
        Harness h;
        TopicScreen& s = open(h, Europe);
        QCOMPARE(twips(s.button(0)->pos()), QPoint(11880, 840));
        QCOMPARE(twips(s.button(5)->pos()), QPoint(11880, 8040));
        QCOMPARE(highlightAt(s), QPoint(11760, 0));
    }

    // Hiding the highlight by hand makes a second click on the running Sentences button
    // observable. A click on a different mode's button still switches and shows the highlight
    // again.
    void runningModesButtonIsIgnored() {
        Harness h;
        TopicScreen& s = open(h, Kitchen);
        h.clock.advance(20);
        s.button(2)->click();
        QCOMPARE(s.screenMode(), int(SentencesMode));
        s.shape3()->hide(); // a second click must not show or move anything
        s.button(2)->click();
        QVERIFY(!s.shape3()->isVisibleTo(&s));
        QCOMPARE(s.screenMode(), int(SentencesMode));
        s.button(1)->click();
        QCOMPARE(s.screenMode(), int(WordsMode));
        QVERIFY(s.shape3()->isVisibleTo(&s));
    }

    // Leaving a mode must stop that mode's timers and clear its label. The words controller's
    // labelTimer1 is started by hand and a label is shown; after Quiz is chosen, the timer is
    // stopped and the label is hidden with empty text.
    void modeSwitchStopsTheRunningModesTimers() {
        Harness h;
        TopicScreen& s = open(h, Kitchen);
        h.clock.advance(20);
        WordsController& words = dynamic_cast<WordsController&>(*s.controller(WordsMode));
        words.labelTimer1.start();
        s.label()->setText(" der Herd ");
        s.label()->show();
        s.button(3)->click();
        QVERIFY(!words.labelTimer1.isRunning());
        QVERIFY(!s.label()->isVisibleTo(&s));
        QVERIFY(s.label()->text().isEmpty());

        s.button(SentencesMode)->click();
        auto& sentences = dynamic_cast<SentencesController&>(*s.controller(SentencesMode));
        // 520 ms after sentences mode starts, its continue timer is running. Going back to words
        // must stop it, and a further minute of clock then plays no new sound and leaves the
        // sentence dialog hidden.
        h.clock.advance(520);
        QVERIFY(sentences.timerContinue.isRunning());
        QCOMPARE(sentences.timerContinue.interval(), 2000); // the topic's sentence pause
        s.button(WordsMode)->click();
        QVERIFY(!sentences.timerContinue.isRunning());
        const int played = h.sound.played.size();
        h.clock.advance(60000);
        QCOMPARE(h.sound.played.size(), played);
        QVERIFY(!sentences.dialog().isVisible());
    }

    // The label's top in twips in quiz mode and in test mode, per topic. Most topics use one row
    // for both, while Shops (8790 and 8880) and Going (8610 and 8760) place the test label lower.
    void labelRowsOfQuizAndTest_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("quizTop");
        QTest::addColumn<int>("testTop");
        QTest::newRow("Bathroom") << int(Bathroom) << 8700 << 8700;
        QTest::newRow("Europe") << int(Europe) << 1400 << 1400;
        QTest::newRow("Shops") << int(Shops) << 8790 << 8880;
        QTest::newRow("Going") << int(Going) << 8610 << 8760;
        QTest::newRow("Seasons") << int(Seasons) << 8160 << 8160;
    }
    void labelRowsOfQuizAndTest() {
        QFETCH(int, topic);
        QFETCH(int, quizTop);
        QFETCH(int, testTop);
        Harness h;
        TopicScreen& s = open(h, topic);
        h.clock.advance(20);
        s.button(3)->click();
        // The label's y is in pixels, so the expected twips go through px() before the comparison.
        QCOMPARE(s.label()->y(), px(quizTop));
        s.button(5)->click();
        QCOMPARE(s.label()->y(), px(testTop));
    }

    // Tooltips of the six mode buttons, Menü first. Language -1 and the row named German leave
    // every button without one. French in Kitchen leaves Quiz and Test empty, whereas World in
    // German sets only those two, so the set depends on the topic as well as the language.
    // fromUtf8 keeps the accent in the Spanish " Menú ".
    void modeButtonTooltips_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("tips");
        QTest::newRow("no language") << int(Kitchen) << -1 << QStringList{"", "", "", "", "", ""};
        QTest::newRow("French") << int(Kitchen) << 1
                                << QStringList{" Menu ", " Mots ", " Phrases", "", " Ecrire ", ""};
        QTest::newRow("German") << int(Kitchen) << 2 << QStringList{"", "", "", "", "", ""};
        QTest::newRow("World German")
            << int(World) << 2 << QStringList{"", "", "", " Quiz ", "", " Test "};
        QTest::newRow("World Polish")
            << int(World) << 4
            << QStringList{" Menu ", " Wyrazy ", " Zdania ", " Quiz ", " Pisanie ", " Test "};
        QTest::newRow("Spanish") << int(Zoo) << 3 << QStringList{QString::fromUtf8(" Menú "),
                                                                 " Palabras ",
                                                                 " Frases ",
                                                                 " Trivia ",
                                                                 " Escritura ",
                                                                 ""};
    }
    void modeButtonTooltips() {
        QFETCH(int, topic);
        QFETCH(int, language);
        QFETCH(QStringList, tips);
        Harness h(language);
        TopicScreen& s = open(h, topic);
        h.clock.advance(20);
        QStringList actual;
        // Every one of the ModeButtonCount buttons is read, so an extra or missing tooltip on any
        // button changes the list and fails the comparison.
        for (int i = 0; i < ModeButtonCount; ++i)
            actual << s.button(i)->toolTip();
        QCOMPARE(actual, tips);
        QCOMPARE(s.screenMode(), int(WordsMode));
    }

    // Menü removes the topic screen and shows the same index page again, whose setup timer then
    // runs for 20 ms. When it fires, Music.wav plays at the click time plus 20 and nothing else;
    // the sound list was cleared first so that only this sound counts.
    void menuRestartsMusicAndReplacesTheIndexPage() {
        Harness h;
        TopicScreen& s = open(h, Pets);
        h.clock.advance(20);
        IndexPage& page = h.main.indexPage();
        h.sound.played.clear();
        const qint64 at = h.clock.nowMs();
        s.button(0)->click();
        // The screen goes away by deferred deletion, which runs here before the harness is asked
        // for the topic screen.
        Harness::flushDeletes();
        QVERIFY(!h.topicScreen());
        QVERIFY(page.isVisible());
        QVERIFY(page.timerSetup.isRunning());
        h.clock.advance(20);
        QVERIFY(!page.timerSetup.isRunning());
        QCOMPARE(h.sound.played, (QList<RecordingSoundPlayer::Played>{{at + 20, "Music.wav"}}));
    }

    // Esc is the "Menü" button: it takes the topic away, and does nothing while the button is
    // greyed (the sentences run).
    void escapeIsMenu() {
        // The window is activated and awaited so that the key clicks reach it. modeSwitch is
        // called directly, and 10 seconds of clock disables Menü; Esc must then leave the same
        // screen in place, while after the switch back to words it removes the screen like Menü.
        Harness h;
        TopicScreen& s = open(h, Pets);
        h.clock.advance(20);
        s.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        s.modeSwitch(SentencesMode);
        h.clock.advance(10000); // the first sentence is said; its dialog greys "Menü"
        QVERIFY(!s.button(MenuMode)->isEnabled());
        s.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        QTest::keyClick(&s, Qt::Key_Escape);
        Harness::flushDeletes();
        QCOMPARE(h.topicScreen(), &s);
        s.modeSwitch(WordsMode);
        QTest::keyClick(&s, Qt::Key_Escape);
        Harness::flushDeletes();
        QVERIFY(!h.topicScreen());
        QVERIFY(h.main.indexPage().isVisible());
    }

    // The index page's first button turns music off. Returning through Menü then starts nothing: a
    // minute of clock afterwards records no sound, where with music on Music.wav would follow 20
    // ms after the click.
    void menuWithMusicOffStaysQuiet() {
        Harness h;
        IndexPage& page = h.startToIndexPage();
        page.button(0)->click(); // music off
        QTest::mouseClick(page.pageSelector(Zoo), Qt::LeftButton, {}, QPoint(5, 5));
        h.clock.advance(20);
        h.sound.played.clear();
        h.topicScreen()->button(0)->click();
        Harness::flushDeletes();
        h.clock.advance(60000);
        QVERIFY(h.sound.played.isEmpty());
    }

    // close() returning true means the close was accepted. The screen is removed and the index
    // page is shown as with Menü, but the page's setup timer is not started, and a minute later
    // still no sound has played.
    void closeBoxNeitherRestartsMusicNorReplaces() {
        Harness h;
        TopicScreen& s = open(h, Pets);
        h.clock.advance(20);
        IndexPage& page = h.main.indexPage();
        h.sound.played.clear();
        QVERIFY(s.close());
        Harness::flushDeletes();
        QVERIFY(!h.topicScreen());
        QVERIFY(page.isVisible());
        QVERIFY(!page.timerSetup.isRunning());
        h.clock.advance(60000);
        QVERIFY(h.sound.played.isEmpty());
    }

    // The index page opens at the home position recorded in the app state. Maximising it sets
    // windowMaximised, and a topic opened then starts maximised. showNormal clears the flag, moves
    // the window back home, puts the picture at the window's origin and fixes the size. The
    // minimum size equals the size, and a larger resize is undone, which QTRY_COMPARE waits for.
    // After Menü, the index page comes back unmaximised.
    void windowPlacementFollowsTheRecordedState() {
        Harness h;
        IndexPage& page = h.startToIndexPage();
        QCOMPARE(page.pos(), QPoint(px(h.app.homeLeft), px(h.app.homeTop)));

        page.showMaximized();
        QVERIFY(h.app.windowMaximised);
        QTest::mouseClick(page.pageSelector(House), Qt::LeftButton, {}, QPoint(5, 5));
        TopicScreen* s = h.topicScreen();
        QVERIFY(s->windowState() & Qt::WindowMaximized);
        QVERIFY(h.app.windowMaximised);
        // Maximised, the page fills the window at one factor, centred as if it were 14020 x
        // 10510 twips.
        const double factor = PageScale::factorOf(s->picture1());
        // The smaller ratio is the one that makes the whole page fit. A window of 21030 x 21020
        // twips, for example, gives min(1.5, 2.0) = 1.5.
        QCOMPARE(factor, std::min(twips(s->width()) / 14020.0, twips(s->height()) / 10510.0));
        // At the page's factor, dividing twips by 15 gives pixels. The unused width and height are
        // split equally on both sides, with one pixel of tolerance for rounding.
        QVERIFY(std::abs(s->picture1()->x() - (s->width() - 14020 * factor / 15) / 2) <= 1);
        QVERIFY(std::abs(s->picture1()->y() - (s->height() - 10510 * factor / 15) / 2) <= 1);

        s->showNormal();
        QVERIFY(!h.app.windowMaximised);
        QCOMPARE(s->picture1()->pos(), QPoint(0, 0));
        QCOMPARE(s->pos(), QPoint(px(h.app.homeLeft), px(h.app.homeTop)));
        // In normal state the page is 14010 x 10520 inside the window system's frame, and a
        // window made larger snaps back.
        QCOMPARE(s->size(), px(QSize(14010, 10520)));
        QCOMPARE(s->minimumSize(), s->size());
        s->resize(s->size() + QSize(50, 40));
        QTRY_COMPARE(s->size(), px(QSize(14010, 10520)));
        s->button(0)->click();
        Harness::flushDeletes();
        h.clock.advance(20);
        QVERIFY(!(page.windowState() & Qt::WindowMaximized));
        QCOMPARE(page.picture1()->pos(), QPoint(0, 0));
    }
};

// QTEST_MAIN provides main() and the application object for the widgets; the moc include supplies
// the meta-object code for this class's test slots.
QTEST_MAIN(TopicFrameTest)
#include "TopicFrameTest.moc"
