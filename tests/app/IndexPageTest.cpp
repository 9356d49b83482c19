/*
 * Drives the index page through whole runs on the virtual clock. Each test starts a Harness,
 * presses through the title screen, then clicks titles, buttons and keys or moves the pointer, and
 * checks the shared AppState, the recorded sounds and the widgets. Opening a topic hides the page
 * and shows a TopicScreen. Switching that screen to MenuMode and flushing deferred deletes brings
 * the page back; the exit and contrast tests do this first so that a topic has been visited.
 * Contrast is judged on grabbed pictures of the title labels.
 */
#include "Contrast.h"
#include "Harness.h"

#include "app/IndexLayout.h"
#include "app/Messages.h"
#include "platform/Twips.h"
#include "widgets/Widgets.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>

using namespace wortblick;
using namespace wortblick::test;

namespace {
// Clicks five pixels in from the title's top-left corner, with no modifiers, which lies inside
// even the shortest label.
void clickTitle(IndexPage& page, int topic) {
    QTest::mouseClick(page.pageSelector(topic), Qt::LeftButton, {}, QPoint(5, 5));
}
void moveOver(QWidget* widget, QPoint pixels) {
    QMouseEvent move(QEvent::MouseMove, pixels, widget->mapToGlobal(pixels), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}
// Reads the text colour from the label's style sheet: the text after the first "color:" up to the
// next semicolon, trimmed. So "color: #007000; ..." gives "#007000". Only the first "color:" in
// the sheet is read.
QString colourOf(QLabel* label) {
    return label->styleSheet().section("color:", 1).section(';', 0, 0).trimmed();
}
} // namespace

class IndexPageTest : public QObject {
    Q_OBJECT
  private slots:
    // Expected rectangles go through pxRect, so the check follows the same scaling as the page.
    // Seasons's long title gets a selector 750 high, against 390 for the others. button(1) starts
    // disabled because no topic has been opened yet; openingATopic sees it enabled after one.
    void titlesStandInThreeColumns() {
        Harness h;
        IndexPage& page = h.startToIndexPage();
        QCOMPARE(page.pageSelector(Bathroom)->geometry(), pxRect(1200, 4530, 2955, 390));
        QCOMPARE(page.pageSelector(Alphabet)->geometry(), pxRect(5520, 2700, 2955, 390));
        QCOMPARE(page.pageSelector(Seasons)->geometry(), pxRect(5520, 4320, 2955, 750));
        QCOMPARE(page.pageSelector(Zoo)->geometry(), pxRect(9720, 8010, 2955, 390));
        QCOMPARE(page.pageSelector(Seasons)->text(), topicInfo(Seasons).title);
        QVERIFY(!page.button(1)->isEnabled());
        QCOMPARE(page.heading(2)->text(), QString("Ausgehen"));
    }

    void openingATopic() {
        Harness h;
        IndexPage& page = h.startToIndexPage();
        // Clearing the record leaves only what the click plays. openedAt lets the title sound be
        // matched to the exact millisecond of the click, with no delay.
        h.sound.played.clear();
        const qint64 openedAt = h.clock.nowMs();
        clickTitle(page, Bathroom);

        QVERIFY(h.app.progress.visited[Bathroom]);
        QCOMPARE(h.app.currentTopic, int(Bathroom));
        // An opened title turns #007000 while an unopened one such as Kitchen stays #0000ff.
        QCOMPARE(colourOf(page.pageSelector(Bathroom)), QString("#007000"));
        QCOMPARE(colourOf(page.pageSelector(Kitchen)), QString("#0000ff"));
        QVERIFY(h.app.reportPending);
        QVERIFY(page.button(1)->isEnabled());
        QVERIFY(!page.isVisible());
        QVERIFY(!page.musicTimer.isRunning());
        QCOMPARE(h.sound.played,
                 (QList<RecordingSoundPlayer::Played>{{openedAt, "Bathroom\\Bath001.wav"}}));

        TopicScreen* screen = h.topicScreen();
        QVERIFY(screen && screen->isVisible());
        QCOMPARE(screen->windowTitle(), QString("Wortblick - Das Badezimmer"));
        // The music does not come back while the topic is open.
        h.clock.advance(100000);
        // 100000 ms spans more than two music periods of 35900 ms, so a running restart timer
        // would have added Music.wav.
        QCOMPARE(h.sound.names(), QStringList{"Bathroom\\Bath001.wav"});
    }

    void openingTheSameTopicAgainStaysGreen() {
        Harness h;
        IndexPage& page = h.startToIndexPage();
        for (int round = 0; round < 2; ++round) {
            // Seasons's title starts with a blank, so the window title has two blanks after the
            // dash.
            clickTitle(page, Seasons);
            QCOMPARE(h.topicScreen()->windowTitle(),
                     QString("Wortblick -  Jahreszeiten, Monate, Tage und Daten"));
            h.clock.advance(100);
            // Returning to the menu and then flushing deferred deletes removes the old topic
            // screen before the second click.
            h.topicScreen()->modeSwitch(MenuMode);
            Harness::flushDeletes();
        }
        QCOMPARE(colourOf(page.pageSelector(Seasons)), QString("#007000"));
        // The title sound plays on each opening, not only the first.
        QCOMPARE(h.sound.names().count("Seasons\\Seasons001.wav"), 2);
    }

    void musicButton() {
        Harness h;
        IndexPage& page = h.startToIndexPage();
        h.sound.played.clear();
        // Turning the music off plays Blank.wav at once. 40000 ms, past one 35900 ms restart
        // period, brings no Music.wav. Turned back on, Music.wav comes 20 ms after the click.
        page.button(0)->click();
        QVERIFY(!h.app.musicOn);
        QCOMPARE(h.sound.names(), QStringList{"Blank.wav"});
        h.clock.advance(40000);
        QCOMPARE(h.sound.names(), QStringList{"Blank.wav"});
        const qint64 on = h.clock.nowMs();
        page.button(0)->click();
        h.clock.advance(20);
        QCOMPARE(h.sound.played.last(), (RecordingSoundPlayer::Played{on + 20, "Music.wav"}));
    }

    void exitWithoutProgressEndsAtOnce() {
        Harness h;
        IndexPage& page = h.startToIndexPage();
        // No topic was opened, so button(3) ends the run without asking: endings goes to 1,
        // Blank.wav is the last sound and the message window stays hidden.
        page.button(3)->click();
        QCOMPARE(h.endings, 1);
        QCOMPARE(h.sound.last(), QString("Blank.wav"));
        QVERIFY(!page.messages().isVisible());
    }

    // The language column is the remembered value given to Harness: 0 English, 2 German, 3
    // Spanish, 4 Polish. With Polish, the button leaves caption and tooltip empty and shows the
    // polish widget. The close box instead keeps the German caption and leaves that widget hidden.
    // German has no tooltip.
    void exitWithProgressAsks_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<bool>("polishShown");
        const QString german = "Einen Fortschrittsbericht ausdrucken?";
        QTest::newRow("button, English")
            << false << 0 << german << " Do you want to print a report? " << false;
        QTest::newRow("button, Polish") << false << 4 << ""
                                        << "" << true;
        QTest::newRow("close box, Polish") << true << 4 << german << "" << false;
        QTest::newRow("button, German") << false << 2 << german << "" << false;
        QTest::newRow("button, Spanish")
            << false << 3 << german << QString::fromUtf8(" ¿Quiere imprimir un informe? ") << false;
    }
    void exitWithProgressAsks() {
        QFETCH(bool, closeBox);
        QFETCH(int, language);
        QFETCH(QString, caption);
        QFETCH(QString, tooltip);
        QFETCH(bool, polishShown);
        Harness h(language);
        IndexPage& page = h.startToIndexPage();
        // Opening Kitchen and returning to the menu leaves progress to report, which turns the
        // exit into a question. flushDeletes lets the page show again before the check.
        clickTitle(page, Kitchen);
        h.topicScreen()->modeSwitch(MenuMode);
        Harness::flushDeletes();
        QVERIFY(page.isVisible());

        if (closeBox)
            QVERIFY(!page.close()); // the page stays up while the question is asked
        else
            page.button(3)->click();
        // Whichever way the exit was asked for, the run must not end until the question is
        // answered. Clicking command2 then hides the question and ends the run exactly once.
        Messages& messages = page.messages();
        QVERIFY(messages.isVisible());
        QCOMPARE(h.endings, 0);
        QCOMPARE(messages.label1()->text(), caption);
        QCOMPARE(messages.label1()->toolTip(), tooltip);
        QCOMPARE(messages.polish()->isVisibleTo(&messages), polishShown);

        messages.command2()->click();
        QVERIFY(!messages.isVisible());
        QCOMPARE(h.endings, 1);
    }

    // Closed by the window manager, the exit question answers "Nein": the run ends unprinted.
    void exitQuestionClosedByTheWindowManager() {
        Harness h;
        IndexPage& page = h.startToIndexPage();
        int printed = 0;
        // The replacement counts any print request and reports success at once. So printed staying
        // 0 shows that printing was skipped, not that it failed.
        page.printWorkRecord = [&](std::function<void(bool)> done) {
            ++printed;
            done(true);
        };
        clickTitle(page, Kitchen);
        h.topicScreen()->modeSwitch(MenuMode);
        Harness::flushDeletes();
        page.button(3)->click();
        QVERIFY(page.messages().isVisible());
        page.messages().close();
        QVERIFY(!page.messages().isVisible());
        QCOMPARE(printed, 0);
        QCOMPARE(h.endings, 1);
    }

    // The keys people expect on the index page, pressed anywhere on it.
    void keysPeopleExpect_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("helpShown");
        QTest::addColumn<int>("endings");
        QTest::newRow("F1 is Notizen") << int(Qt::Key_F1) << 0 << 1 << 0;
        QTest::newRow("Ctrl+Q is Beenden") << int(Qt::Key_Q) << int(Qt::ControlModifier) << 0 << 1;
        QTest::newRow("Q alone is nothing") << int(Qt::Key_Q) << 0 << 0 << 0;
    }
    void keysPeopleExpect() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, helpShown);
        QFETCH(int, endings);
        Harness h;
        IndexPage& page = h.startToIndexPage();
        int shown = 0;
        // showHelp is replaced by a counter, so F1 can be seen without a real help window.
        page.showHelp = [&shown] { ++shown; };
        // The page is made the active window before the keys are sent. qWaitForWindowActive fails
        // the row if the window never becomes active.
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        // Keys go to a title label rather than to the page itself, so they must work wherever
        // focus sits on the page.
        QTest::keyClick(page.pageSelector(Kitchen), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(shown, helpShown);
        QCOMPARE(h.endings, endings);
    }

    // Titles read plainly against their cyan, opened or not: the text's colour and the
    // background's, the two commonest in the drawn label, differ by at least 4.5 : 1.
    void titlesMeetTheUsualContrast() {
        Harness h;
        IndexPage& page = h.startToIndexPage();
        // Bathroom is opened so that one checked title is green while Kitchen stays blue.
        clickTitle(page, Bathroom);
        h.topicScreen()->modeSwitch(MenuMode);
        Harness::flushDeletes();
        page.button(0)->setFocus(); // no focus mark in the pictures
        for (int topic : {int(Bathroom), int(Kitchen)}) {
            // textContrast takes the commonest colour as the background. It takes as the text the
            // colour seen at least twice that differs most from it. On failure the ratio found is
            // printed.
            const double ratio = textContrast(page.pageSelector(topic)->grab().toImage());
            QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
        }
    }

    void polishPictureTooltips() {
        // Remembered language 4 is Polish. Only some titles have a picture label: Bathroom has
        // one, Kitchen has none.
        Harness h(4);
        IndexPage& page = h.startToIndexPage();
        QLabel* bathroom = page.polishLabel(Bathroom);
        QVERIFY(bathroom && !page.polishLabel(Kitchen));

        // The picture waits 600 ms after the pointer enters: hidden at 599 ms, shown at 600 ms.
        moveOver(page.pageSelector(Bathroom), QPoint(30, 10));
        h.clock.advance(599);
        QVERIFY(!bathroom->isVisible());
        h.clock.advance(1);
        QVERIFY(bathroom->isVisible());
        // The expected place is the title's layout rectangle shifted by 450 - 240 across and 150 +
        // 300 down, then converted with px. For a title at left L the picture's x is px(L + 210).
        const QRect title = pageSelectorRect(Bathroom);
        QCOMPARE(bathroom->pos(),
                 QPoint(px(title.left() + 450 - 240), px(title.top() + 150 + 300)));

        // Moving within the label while the picture shows leaves it where it is.
        moveOver(page.pageSelector(Bathroom), QPoint(60, 12));
        // After another 1000 ms, enough for any restarted delay to fire, the picture is still in
        // the same place.
        h.clock.advance(1000);
        QCOMPARE(bathroom->pos(),
                 QPoint(px(title.left() + 450 - 240), px(title.top() + 150 + 300)));

        // A topic without a picture hides it and stops a pending one.
        moveOver(page.pageSelector(Kitchen), QPoint(5, 5));
        // Entering Kitchen, which has no picture, hides Bathroom's at once.
        QVERIFY(!bathroom->isVisible());
        // The pointer leaves Pets for Kitchen before 600 ms pass, so Pets's pending picture stays
        // hidden even after 1000 ms.
        moveOver(page.pageSelector(Pets), QPoint(5, 5));
        moveOver(page.pageSelector(Kitchen), QPoint(5, 5));
        h.clock.advance(1000);
        QVERIFY(!page.polishLabel(Pets)->isVisible());

        // The background hides it too.
        moveOver(page.pageSelector(Body), QPoint(5, 5));
        h.clock.advance(600);
        QVERIFY(page.polishLabel(Body)->isVisible());
        // picture1 is the page background; entering it hides the shown picture at once.
        moveOver(page.picture1(), QPoint(2, 2));
        QVERIFY(!page.polishLabel(Body)->isVisible());
    }

    void noPolishPicturesInOtherLanguages() {
        // In language 3 polishLabel(Bathroom) exists, since it is used unchecked below. Yet 2000
        // ms of hovering, far past the 600 ms delay, leaves it hidden.
        Harness h(3);
        IndexPage& page = h.startToIndexPage();
        moveOver(page.pageSelector(Bathroom), QPoint(30, 10));
        h.clock.advance(2000);
        QVERIFY(!page.polishLabel(Bathroom)->isVisible());
    }
};

QTEST_MAIN(IndexPageTest)
#include "IndexPageTest.moc"
