/*
 * Drives the index page's report and leave buttons through a full run, with printing going to a
 * recording printer. The cases check the order in which the name dialog, the printout, the "New
 * user?" question and the end of the run follow each other. PrintingRun wires every index page it
 * makes to its own WorkRecordPrinting before reaching the first page, and its helpers visit topics
 * and answer the name dialog.
 */
#include "Harness.h"

#include "app/Messages.h"
#include "app/ReportButton.h"
#include "platform/RecordingPrinter.h"
#include "record/GetName.h"
#include "record/PrintWorkRecord.h"

#include <QTest>

using namespace wortblick;
using namespace wortblick::test;

namespace {
// A run whose index page prints through the recording printer.
struct PrintingRun : Harness {
    RecordingPrinter printer;
    // Members are built in declaration order, so the printer exists before printing takes it.
    WorkRecordPrinting printing{app, printer};
    IndexPage* page = nullptr;

    PrintingRun() {
        // Set before startToIndexPage so that the page made there is already connected to this
        // run's printing.
        main.onIndexPageMade = [this](IndexPage& made) {
            connectWorkRecord(made, [this]() -> WorkRecordPrinting& { return printing; });
        };
        page = &startToIndexPage();
    }
    void openAndLeave(int topic) {
        page->openTopic(topic);
        topicScreen()->modeSwitch(MenuMode);
        // Runs the deferred deletions left by leaving the topic before the next step acts on the
        // page.
        flushDeletes();
    }
    void giveName(const char* name) {
        QTest::keyClicks(printing.getName().text1(), QString::fromUtf8(name));
        printing.getName().command1()->click();
    }
};
} // namespace

class ReportButtonTest : public QObject {
    Q_OBJECT
  private slots:
    void reportThenNewUserClearsTheRecord() {
        PrintingRun run;
        run.openAndLeave(Kitchen);
        run.openAndLeave(Zoo);
        run.page->button(1)->click();
        QVERIFY(run.printing.getName().isVisible());
        run.giveName("eva braun");
        QCOMPARE(run.printer.printed.size(), size_t(1));
        QCOMPARE(run.printer.lastOwner, run.page);
        QVERIFY(!run.app.reportPending);

        Messages& messages = run.page->messages();
        QVERIFY(messages.isVisible());
        QCOMPARE(messages.label1()->text(), QStringLiteral("New user?"));
        messages.command1()->click();
        // Answering yes clears the progress and disables the report button, since nothing is left
        // to report.
        QVERIFY(!run.app.progress.visited[Kitchen]);
        QVERIFY(!run.page->button(1)->isEnabled());

        // Nothing new since the printout: leaving asks nothing.
        run.page->button(3)->click();
        // The run ends on the first click, so no question was asked before leaving.
        QCOMPARE(run.endings, 1);
    }

    void cancelledNameAsksNoNewUser() {
        PrintingRun run;
        run.openAndLeave(Kitchen);
        run.page->button(1)->click();
        run.printing.getName().command2()->click();
        QVERIFY(!run.page->messages().isVisible());
        // Cancelling the name keeps the report pending and the progress, so it can still be
        // printed later.
        QVERIFY(run.app.reportPending);
        QVERIFY(run.app.progress.visited[Kitchen]);
        QVERIFY(run.printer.printed.empty());
    }

    void leavingWithProgressPrintsThenEnds() {
        PrintingRun run;
        run.openAndLeave(Bathroom);
        run.page->button(3)->click();
        run.page->messages().command1()->click(); // "Ja": print
        // Leaving waits for the name; the run ends only once the printout is done.
        QCOMPARE(run.endings, 0);                 // the name is asked first
        run.giveName("tom");
        QCOMPARE(run.printer.printed.size(), size_t(1));
        QCOMPARE(run.endings, 1);
    }

    // The window manager's close box on the name dialog answers "Cancel": asked on the way
    // out, the run still ends, unprinted; asked from "Bericht", the page takes input again.
    void nameDialogClosedByTheWindowManagerCancels() {
        PrintingRun run;
        run.openAndLeave(Bathroom);
        run.page->button(3)->click();
        run.page->messages().command1()->click(); // "Ja": print
        QVERIFY(run.printing.getName().isVisible());
        run.printing.getName().close();
        QVERIFY(!run.printing.getName().isVisible());
        QCOMPARE(run.endings, 1);
        QVERIFY(run.printer.printed.empty());

        PrintingRun fromReport;
        fromReport.openAndLeave(Kitchen);
        fromReport.page->button(1)->click();
        fromReport.printing.getName().close();
        QVERIFY(!fromReport.page->messages().isVisible());
        fromReport.page->openTopic(Zoo);
        // A topic opens, so the page takes input again after the dialog closes.
        QVERIFY(fromReport.topicScreen());
    }
};

QTEST_MAIN(ReportButtonTest)
#include "ReportButtonTest.moc"
