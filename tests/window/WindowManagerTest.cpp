// The program's windows on an X display with a real window manager (openbox), as a desktop
// shows them: the frame that the window manager adds round each window, its close and
// maximise requests, the task bar's view of the dialogs and the keyboard's focus. Run by
// under-openbox.sh; the program's own timers run on the virtual clock as in every test.
#include "Desktop.h"
#include "Harness.h"

#include "app/Messages.h"
#include "help/Help.h"
#include "help/LingoSelector.h"
#include "platform/Twips.h"
#include "record/GetName.h"
#include "topic/ModeBar.h"
#include "widgets/PageScale.h"
#include "widgets/ScreenPlacement.h"

#include <QApplication>
#include <QTest>

using namespace wortblick;
using namespace wortblick::test;

namespace {

const QSize pageSize(934, 701); // 14010 x 10520 twips

// The dialog that shows, if any.
QWidget* shownDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() == Qt::Dialog)
            return w;
    return nullptr;
}

// A dialog of a topic screen: the mode runs on the virtual clock until its dialog comes up.
QWidget* dialogOfMode(Harness& h, int topic, int mode) {
    h.main.indexPage().openTopic(topic);
    h.clock.advance(100);
    h.topicScreen()->modeSwitch(mode);
    for (int waited = 0; waited < 30000 && !shownDialog(); waited += 100)
        h.clock.advance(100);
    return shownDialog();
}

void pressKey(Qt::Key key) {
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

enum class ShownDialog {
    ExitQuestion,
    NameDialog,
    LanguageSelector,
    HelpScreen,
    Sentences,
    Writing
};
enum class Window { TitleScreen, IndexPageUnvisited, IndexPageVisited, TopicScreen };

} // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT
    Desktop desktop_;

    // The index page up and framed by the window manager.
    IndexPage& showIndexPage(Harness& h) {
        IndexPage& page = h.startToIndexPage();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(&page)); }();
        desktop_.settle(page);
        return page;
    }
    TopicScreen& showTopic(Harness& h, int topic) {
        h.main.indexPage().openTopic(topic);
        TopicScreen& screen = *h.topicScreen();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(&screen)); }();
        h.clock.advance(100);
        desktop_.settle(screen);
        return screen;
    }
    // "Menü", and the index page's re-placing 20 ms later, by when the window manager has
    // framed the page again.
    void backToIndexPage(Harness& h) {
        h.topicScreen()->button(MenuMode)->click();
        Harness::flushDeletes();
        IndexPage& page = h.main.indexPage();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(&page)); }();
        desktop_.settle(page);
        h.clock.advance(20);
        desktop_.settle(page);
    }
    // The size the desktop sees, noted for the record of what was measured.
    QSize measured(const char* what, QWidget& window) {
        const QSize size = desktop_.clientSize(window);
        qInfo("%s: client %d x %d, frame %s", what, size.width(), size.height(),
              qPrintable(QDebug::toString(desktop_.frameExtents(window))));
        return size;
    }

  private slots:
    void initTestCase() {
        QVERIFY2(desktop_.connected(), "no X display");
        QTRY_VERIFY_WITH_TIMEOUT(desktop_.windowManagerRunning(), 10000);
    }

    void cleanup() { QCOMPARE(QApplication::activeModalWidget(), nullptr); }

    void pageKeepsItsSizeInsideTheFrame() {
        Harness h;
        IndexPage& page = showIndexPage(h);
        // The window manager frames the page: the frame comes on top of the page's size.
        const QList<int> frame = desktop_.frameExtents(page);
        QVERIFY2(frame.size() == 4 && frame[2] > 0, "the window manager gave no frame");
        QCOMPARE(measured("index page at start", page), pageSize);
        QCOMPARE(page.pos(), px(QPoint(h.app.homeLeft, h.app.homeTop)));

        for (int round = 1; round <= 3; ++round) {
            TopicScreen& screen = showTopic(h, Bathroom);
            QCOMPARE(measured("topic screen", screen), pageSize);
            backToIndexPage(h);
            QCOMPARE(measured("index page after Menü", page), pageSize);
            QCOMPARE(page.size(), pageSize);
            QCOMPARE(page.pos(), px(QPoint(h.app.homeLeft, h.app.homeTop)));
        }
    }

    void maximiseAndRestore() {
        Harness h;
        IndexPage& page = showIndexPage(h);
        desktop_.requestMaximised(page, true);
        QTRY_VERIFY(page.isMaximized());
        desktop_.settle(page);
        const QSize maximised = measured("index page maximised", page);
        QVERIFY(maximised.width() > pageSize.width() && maximised.height() > pageSize.height());
        QVERIFY(h.app.windowMaximised);
        // The page fills the window at one factor, centred as the maximised content box.
        const double factor = PageScale::factorOf(page.picture1());
        QCOMPARE(factor,
                 std::min(twips(maximised.width()) / double(placement::MaximisedContentWidth),
                          twips(maximised.height()) / double(placement::MaximisedContentHeight)));
        QVERIFY(std::abs(page.picture1()->x() -
                         (maximised.width() - placement::MaximisedContentWidth * factor / 15) /
                             2) <= 1);
        QVERIFY(std::abs(page.picture1()->y() -
                         (maximised.height() - placement::MaximisedContentHeight * factor / 15) /
                             2) <= 1);
        QCOMPARE(page.picture1()->size(),
                 QSize(int(std::lround(px(13995) * factor)), int(std::lround(px(9999) * factor))));

        // A topic opened from the maximised page is maximised too; restored, it has the
        // page's size, and so has the index page it goes back to.
        TopicScreen& screen = showTopic(h, Kitchen);
        QVERIFY(screen.isMaximized());
        QCOMPARE(measured("topic screen maximised", screen), maximised);
        desktop_.requestMaximised(screen, false);
        QTRY_VERIFY(!screen.isMaximized());
        desktop_.settle(screen);
        QCOMPARE(measured("topic screen restored", screen), pageSize);
        QVERIFY(!h.app.windowMaximised);
        backToIndexPage(h);
        QVERIFY(!page.isMaximized());
        QCOMPARE(measured("index page after Menü", page), pageSize);

        // The index page's own maximise and restore.
        desktop_.requestMaximised(page, true);
        QTRY_VERIFY(page.isMaximized());
        desktop_.requestMaximised(page, false);
        QTRY_VERIFY(!page.isMaximized());
        desktop_.settle(page);
        QCOMPARE(measured("index page restored", page), pageSize);
        QCOMPARE(page.picture1()->pos(), QPoint(0, 0));
    }

    // Each dialog stays out of the task bar, and the window manager's close answers it as
    // its cancelling button does.
    void dialogs_data() {
        QTest::addColumn<ShownDialog>("dialog");
        QTest::newRow("exit question") << ShownDialog::ExitQuestion;
        QTest::newRow("name dialog") << ShownDialog::NameDialog;
        QTest::newRow("language selector") << ShownDialog::LanguageSelector;
        QTest::newRow("help") << ShownDialog::HelpScreen;
        QTest::newRow("sentences dialog") << ShownDialog::Sentences;
        QTest::newRow("writing dialog") << ShownDialog::Writing;
    }
    void dialogs() {
        QFETCH(ShownDialog, dialog);
        Harness h;
        IndexPage& page = showIndexPage(h);
        GetName getName(h.app);
        Help help(h.app);
        int answer = 0;
        std::function<void()> answered; // what shows that the dialog was cancelled
        QWidget* shown = nullptr;
        switch (dialog) {
        case ShownDialog::ExitQuestion:
            showTopic(h, Bathroom);
            backToIndexPage(h);
            page.exitButton();
            shown = &page.messages();
            answered = [&] { QCOMPARE(h.endings, 1); };
            break;
        case ShownDialog::NameDialog:
            getName.ask([&](int result, const QString&) { answer = result; });
            shown = &getName;
            answered = [&] { QCOMPARE(answer, 2); };
            break;
        case ShownDialog::LanguageSelector:
        case ShownDialog::HelpScreen:
            h.app.languageIndex = dialog == ShownDialog::HelpScreen ? 0 : -1;
            help.open([&] { ++answer; });
            h.clock.advance(20);
            shown = dialog == ShownDialog::HelpScreen ? static_cast<QWidget*>(&help)
                                                      : help.lingoSelector();
            answered = [&] {
                QCOMPARE(answer, 1);
                QVERIFY(!help.isVisible());
                QCOMPARE(h.app.languageIndex, dialog == ShownDialog::HelpScreen ? 0 : -1);
            };
            break;
        case ShownDialog::Sentences:
        case ShownDialog::Writing:
            shown = dialogOfMode(h, Bathroom,
                                 dialog == ShownDialog::Sentences ? SentencesMode : WritingMode);
            answered = [&] { QVERIFY(h.topicScreen()->isVisible()); };
            break;
        }
        QVERIFY(shown && shown->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        desktop_.settle(*shown);
        QVERIFY2(desktop_.states(*shown).contains("_NET_WM_STATE_SKIP_TASKBAR"),
                 desktop_.states(*shown).join(' ').constData());

        desktop_.requestClose(*shown);
        QTRY_VERIFY(!shown->isVisible());
        answered();
        if (dialog == ShownDialog::NameDialog) {
            // Asked again, it is kept out of the task bar again.
            getName.ask([&](int result, const QString&) { answer = result; });
            QVERIFY(QTest::qWaitForWindowExposed(&getName));
            desktop_.settle(getName);
            QVERIFY(desktop_.states(getName).contains("_NET_WM_STATE_SKIP_TASKBAR"));
            getName.command2()->click();
        }
    }

    void windowManagerClose_data() {
        QTest::addColumn<Window>("window");
        QTest::newRow("title screen") << Window::TitleScreen;
        QTest::newRow("index page, nothing opened") << Window::IndexPageUnvisited;
        QTest::newRow("index page after a topic") << Window::IndexPageVisited;
        QTest::newRow("topic screen") << Window::TopicScreen;
    }
    void windowManagerClose() {
        QFETCH(Window, window);
        Harness h;
        switch (window) {
        case Window::TitleScreen:
            h.main.start();
            QVERIFY(QTest::qWaitForWindowExposed(&h.main.titles()));
            desktop_.requestClose(h.main.titles());
            QTRY_COMPARE(h.endings, 1);
            break;
        case Window::IndexPageUnvisited:
            desktop_.requestClose(showIndexPage(h));
            QTRY_COMPARE(h.endings, 1);
            QVERIFY(!h.main.indexPage().messages().isVisible());
            break;
        case Window::IndexPageVisited: {
            IndexPage& page = showIndexPage(h);
            showTopic(h, Bathroom);
            backToIndexPage(h);
            desktop_.requestClose(page);
            QTRY_VERIFY(page.messages().isVisible());
            QCOMPARE(h.endings, 0);
            page.messages().command2()->click(); // "Nein": the run ends without a report
            QCOMPARE(h.endings, 1);
            break;
        }
        case Window::TopicScreen: {
            IndexPage& page = showIndexPage(h);
            desktop_.requestClose(showTopic(h, Bathroom));
            QTRY_VERIFY(page.isVisible());
            QCOMPARE(page.topicScreen(), nullptr);
            Harness::flushDeletes();
            desktop_.settle(page);
            QCOMPARE(measured("index page after the topic's close", page), pageSize);
            break;
        }
        }
    }

    // The first focus is the first title, and no two presses of the keys that move the focus
    // lead from there to "Beenden".
    void keyboardKeepsAwayFromBeenden() {
        Harness h;
        IndexPage& page = showIndexPage(h);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        QWidget* firstTitle = page.pageSelector(House);
        QCOMPARE(QApplication::focusWidget(), firstTitle);
        const Qt::Key moves[] = {Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Up,
                                 Qt::Key_Down, Qt::Key_Left,    Qt::Key_Right};
        for (Qt::Key first : moves) {
            for (Qt::Key second : moves) {
                firstTitle->setFocus();
                pressKey(first);
                pressKey(second);
                QVERIFY2(QApplication::focusWidget() != page.button(3),
                         qPrintable(QStringLiteral("keys %1, %2").arg(first).arg(second)));
            }
        }
        // Down, Down and Return open the third title of the first column.
        firstTitle->setFocus();
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Return);
        QCOMPARE(h.app.currentTopic, int(Kitchen));
        QCOMPARE(h.endings, 0);
    }

    // Return on "Beenden" does what a click does: ends at once when nothing was opened, asks
    // first when a topic was.
    void returnOnBeenden_data() {
        QTest::addColumn<bool>("visited");
        QTest::newRow("nothing opened") << false;
        QTest::newRow("a topic opened") << true;
    }
    void returnOnBeenden() {
        QFETCH(bool, visited);
        Harness h;
        IndexPage& page = showIndexPage(h);
        if (visited) {
            showTopic(h, Bathroom);
            backToIndexPage(h);
        }
        QVERIFY(QTest::qWaitForWindowActive(&page));
        page.button(3)->setFocus();
        pressKey(Qt::Key_Return);
        QCOMPARE(h.endings, visited ? 0 : 1);
        QCOMPARE(page.messages().isVisible(), visited);
        if (visited)
            page.messages().command2()->click();
    }
};

QTEST_MAIN(WindowManagerTest)
#include "WindowManagerTest.moc"
