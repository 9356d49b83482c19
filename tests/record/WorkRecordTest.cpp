/*
 * Checks the printed work record at three levels: the lines workRecord builds from a progress
 * record, the layout those lines take on a real PDF printer, and the WorkRecordPrinting flow that
 * asks for a name, shows the print dialog and prints. A shared fixture record and a fixed date
 * make documents comparable between cases. PDF checks read the file back with the external
 * pdftotext and pdffonts tools and skip where those are missing. The flow tests use a recording
 * printer whose dialog answer and failure can be set, and inject today so the printout equals a
 * document built directly.
 */
#include "TestPlatform.h"

#include "platform/QtPrinter.h"
#include "platform/RecordingPrinter.h"
#include "record/GetName.h"
#include "record/PrintWorkRecord.h"
#include "record/WorkRecord.h"
#include "widgets/Widgets.h"

#include <QDir>
#include <QFontMetricsF>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace wortblick;
using namespace wortblick::test;

namespace {

// Three topics opened: the bathroom with nothing done, the kitchen with everything, the
// seasons (whose title begins with a blank) with a writing exercise and a test without points.
// The family has scores but was not opened in this run's record, so it is not printed.
ProgressRecord fixtureRecord() {
    ProgressRecord record;
    // The bathroom is visited with nothing done, so it gets only its title and a blank line.
    record.visited[Kitchen] = record.visited[Bathroom] = record.visited[Seasons] = true;
    record.listenedToWords[Kitchen] = true;
    record.sentencesDone[Kitchen] = true;
    record.quizBest[Kitchen] = 27;
    record.writingBest[Kitchen] = 9;
    record.testBest[Kitchen] = 14;
    record.testLength[Kitchen] = 16;
    // These zeros still print lines, while the bathroom, with nothing set, prints none.
    record.writingBest[Seasons] = 0;
    record.testBest[Seasons] = 0;
    record.testLength[Seasons] = 40;
    record.quizBest[Family] = 30;
    return record;
}

const QDate fixtureDate(2026, 12, 13);

struct Expected {
    int column;
    const char* text;
};

QString pdfToText(const QString& pdf) {
    // Returns empty when the tool is missing, which callers take as a reason to skip; -layout
    // keeps the horizontal positions that indentOf measures, and "-" sends the text to standard
    // output.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Gives the position where the first line whose trimmed text starts with start begins, or -1 if
// there is none; e.g. the line "   Date: x" gives 3.
int indentOf(const QString& text, const QString& start) {
    for (const QString& line : text.split('\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(start))
            return line.indexOf(trimmed);
    }
    return -1;
}

} // namespace

class WorkRecordTest : public QObject {
    Q_OBJECT
  private slots:
    void documentLinesFollowTheRecord() {
        const QLocale locale(QLocale::English, QLocale::UnitedKingdom);
        const PrintDocument document =
            workRecord(fixtureRecord(), QStringLiteral("Anna Nowak"), fixtureDate, locale);
        QCOMPARE(document.topTwips, 900);

        // Columns are 8 for the heading, 10 for record and title lines, 15 for activities and 1
        // for blank lines; quiz and writing are out of 30, the test out of testLength, and the
        // seasons title shows two blanks because the title itself begins with one.
        const Expected expected[] = {
            {8, "\"Wortblick\" Work Record"},
            {1, ""},
            {10, "Date: 13/12/2026"},
            {10, "Name: Anna Nowak"},
            {1, ""},
            {10, "Page Title: Das Badezimmer"},
            {1, ""},
            {10, "Page Title: Die Küche"},
            {15, "Listened to words"},
            {15, "Sentences exercise completed."},
            {15, "Quiz.  Best score:  27  out of 30."},
            {15, "Writing.  Best score:  9  out of 30."},
            {15, "Test.  Best score:  14  out of 16."},
            {1, ""},
            {10, "Page Title:  Jahreszeiten, Monate, Tage und Daten"},
            {15, "Writing.  Best score:  0  out of 30."},
            {15, "Test.  Best score:  0  out of 40."},
            {1, ""},
        };
        QCOMPARE(document.lines.size(), std::size(expected));
        for (size_t i = 0; i < document.lines.size(); ++i) {
            const PrintLine& line = document.lines[i];
            QCOMPARE(line.text, QString::fromUtf8(expected[i].text));
            // Only lines with text have their column compared.
            if (!line.text.isEmpty())
                QCOMPARE(line.column, expected[i].column);
            QCOMPARE(line.family, QStringLiteral("Times New Roman"));
            // Only the heading is large and bold.
            QCOMPARE(line.pointSize, i == 0 ? 14 : 12);
            QCOMPARE(line.bold, i == 0);
        }
    }

    // A long name is broken over lines that all end on the page, on either paper, measured
    // with the printer's own fonts; nothing of the name is lost and no character is split.
    void aLongNameStaysOnThePage_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("paper");
        // Cut to 200 characters, far more than one line holds on either paper.
        const QString words = QStringLiteral("Anna Maria Magdalena ").repeated(10).left(200);
        QTest::newRow("words, A4") << words << int(QPageSize::A4);
        QTest::newRow("words, Letter") << words << int(QPageSize::Letter);
        QTest::newRow("one wide word") << QString(200, 'W') << int(QPageSize::A4);
        QTest::newRow("emoji") << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(100)
                               << int(QPageSize::Letter);
    }
    void aLongNameStaysOnThePage() {
        QFETCH(QString, name);
        QFETCH(int, paper);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::PageSizeId(paper)));
        const PrintDocument document = workRecord(ProgressRecord(), name, fixtureDate);

        QString printedName;
        int nameLines = 0;
        bool inName = false;
        for (const PrintLine& line : document.lines) {
            QFont font(line.family);
            font.setPointSize(line.pointSize);
            font.setBold(line.bold);
            const QFontMetricsF metrics(font, &printer);
            // The right edge counts each column before the line's start as one average character
            // width of that font on this printer, then adds the text's measured width; e.g. column
            // 10 starts 9 average widths in.
            const qreal right = (line.column - 1) * metrics.averageCharWidth() +
                                metrics.horizontalAdvance(line.text);
            QVERIFY2(right <= printer.width(), qPrintable(line.text));
            // A line ending on a high surrogate would have split a character in two.
            QVERIFY(line.text.isEmpty() || !line.text.back().isHighSurrogate());
            inName =
                line.text.startsWith(QStringLiteral("Name: ")) || (inName && !line.text.isEmpty());
            if (inName) {
                printedName += line.text;
                ++nameLines;
            }
        }
        QVERIFY(nameLines > 1);
        // Blanks are dropped before comparing, since line breaks may fall at blanks; every other
        // character must come through in order.
        QCOMPARE(printedName.remove(' '), QStringLiteral("Name:") + QString(name).remove(' '));
    }

    void printsToAPdfFileAtItsColumns() {
        QtPrinter printer;
        const QString dir = QStringLiteral(WORTBLICK_TEST_OUTPUT);
        QDir().mkpath(dir);
        const QString pdf = dir + QStringLiteral("/work-record.pdf");
        // Removing the old file first means the exists check proves this run wrote it.
        QFile::remove(pdf);
        printer.printer().setOutputFormat(QPrinter::PdfFormat);
        printer.printer().setOutputFileName(pdf);
        QVERIFY(printer.print(workRecord(fixtureRecord(), QStringLiteral("Anna Nowak"), fixtureDate,
                                         QLocale(QLocale::English, QLocale::UnitedKingdom))));
        QVERIFY(QFile::exists(pdf));

        const QString text = pdfToText(pdf);
        if (text.isEmpty())
            QSKIP("pdftotext is not installed");
        // pdftotext gives runs of blanks as one; the blanks themselves are checked above.
        for (const char* wanted :
             {"\"Wortblick\" Work Record", "Date: 13/12/2026", "Name: Anna Nowak",
              "Page Title: Die Küche", "Quiz. Best score: 27 out of 30.",
              "Test. Best score: 14 out of 16.", "Page Title: Jahreszeiten"})
            QVERIFY2(text.contains(QString::fromUtf8(wanted)), wanted);
        // The family has scores but was not visited, so its title must not appear.
        QVERIFY(!text.contains(QStringLiteral("Familie")));
        // The columns: activities five columns further in than the record lines.
        const int heading = indentOf(text, QStringLiteral("\"Wortblick\""));
        const int record = indentOf(text, QStringLiteral("Date:"));
        const int activity = indentOf(text, QStringLiteral("Listened"));
        QVERIFY2(heading >= 0 && heading <= record, qPrintable(text));
        // Five columns further in may come out as 4 to 7 characters in pdftotext's layout, so a
        // range is allowed.
        QVERIFY2(activity - record >= 4 && activity - record <= 7, qPrintable(text));
        QCOMPARE(indentOf(text, QStringLiteral("Page Title:")), record);

        // Set in Times New Roman (or the serif face the system gives for it).
        const QString fonts = QStandardPaths::findExecutable(QStringLiteral("pdffonts"));
        if (!fonts.isEmpty()) {
            QProcess process;
            process.start(fonts, {pdf});
            process.waitForFinished(20000);
            const QString list = QString::fromUtf8(process.readAllStandardOutput());
            QVERIFY2(list.contains(QStringLiteral("Times")) ||
                         list.contains(QStringLiteral("Serif")),
                     qPrintable(list));
        }
    }

    void aPrinterThatCannotWriteReportsFailure() {
        QtPrinter printer;
        printer.printer().setOutputFormat(QPrinter::PdfFormat);
        printer.printer().setOutputFileName(QStringLiteral("/nonexistent-folder/record.pdf"));
        // The output folder does not exist, so the PDF cannot be written and print must return
        // false.
        QVERIFY(!printer.print(workRecord(fixtureRecord(), QStringLiteral("Tom"), fixtureDate)));
    }

    void aLongRecordRunsOnOverPages() {
        ProgressRecord record;
        for (int topic = 0; topic < TopicCount; ++topic) {
            record.visited[topic] = record.listenedToWords[topic] = record.sentencesDone[topic] =
                true;
            // Every topic visited with its activities done gives more lines than one page holds.
            record.quizBest[topic] = record.writingBest[topic] = 30;
        }
        QtPrinter printer;
        QTemporaryDir dir;
        printer.printer().setOutputFormat(QPrinter::PdfFormat);
        printer.printer().setOutputFileName(dir.filePath(QStringLiteral("long.pdf")));
        QVERIFY(printer.print(workRecord(record, QStringLiteral("Tom"), fixtureDate)));
        const QString text = pdfToText(dir.filePath(QStringLiteral("long.pdf")));
        if (text.isEmpty())
            QSKIP("pdftotext is not installed");
        // pdftotext ends each page with a form feed.
        QVERIFY(text.count('\f') >= 2); // more than one page
        // Each topic gets exactly one title, including those printed after a page break.
        QCOMPARE(text.count(QStringLiteral("Page Title:")), TopicCount);
        QVERIFY(text.contains(QString::fromUtf8("Page Title: Das Alphabet")));
    }

    // "Bericht" from start to end, with the name given or not and the print dialog answered
    // or not, against a printer that works or fails.
    void printingAnswersAndKeepsPendingOnFailure_data() {
        QTest::addColumn<bool>("nameGiven");
        QTest::addColumn<bool>("dialogAccepted");
        QTest::addColumn<bool>("printerFails");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("printed");
        QTest::addColumn<bool>("stillPending");
        QTest::addColumn<QString>("pupilName");
        // The answer is 1 when a name is given and the print dialog accepted, even if the printer
        // then fails, and 2 when either is cancelled; the report stays pending unless something
        // printed, and the stored name becomes the capitalised typed name once a name is given,
        // even if printing stops at the dialog.
        QTest::newRow("printed") << true << true << false << 1 << true << false << "Anna";
        QTest::newRow("name cancelled") << false << true << false << 2 << false << true << "Old";
        QTest::newRow("print dialog cancelled")
            << true << false << false << 2 << false << true << "Anna";
        QTest::newRow("printer fails") << true << true << true << 1 << false << true << "Anna";
    }
    void printingAnswersAndKeepsPendingOnFailure() {
        QFETCH(bool, nameGiven);
        QFETCH(bool, dialogAccepted);
        QFETCH(bool, printerFails);
        QFETCH(int, result);
        QFETCH(bool, printed);
        QFETCH(bool, stillPending);
        QFETCH(QString, pupilName);

        TestPlatform machine;
        AppState& app = machine.app;
        app.progress = fixtureRecord();
        app.reportPending = true;
        app.pupilName = QStringLiteral("Old");
        RecordingPrinter printer;
        printer.acceptDialog = dialogAccepted;
        printer.failPrinting = printerFails;
        WorkRecordPrinting printing(app, printer);
        // Fixing today makes the printed lines equal those of workRecord built with fixtureDate.
        printing.today = [] { return fixtureDate; };
        QWidget owner;

        int answered = 0;
        int answer = 0;
        printing.printWorkRecord(&owner, [&](int r) {
            ++answered;
            answer = r;
        });
        // The name dialog waits without blocking.
        GetName& dialog = printing.getName();
        QVERIFY(dialog.isVisible());
        // printWorkRecord returns before any answer; the callback runs only when the dialog is
        // answered.
        QCOMPARE(answered, 0);
        QTest::keyClicks(dialog.text1(), QStringLiteral("anna"));
        (nameGiven ? dialog.command1() : dialog.command2())->click();

        QCOMPARE(answered, 1);
        QCOMPARE(answer, result);
        QVERIFY(!dialog.isVisible());
        // The print dialog is shown only after a name is given, and with the given widget as its
        // owner.
        QCOMPARE(printer.dialogsShown, nameGiven ? 1 : 0);
        if (nameGiven)
            QCOMPARE(printer.lastOwner, &owner);
        QCOMPARE(printer.printed.size(), printed ? size_t(1) : size_t(0));
        QCOMPARE(app.reportPending, stillPending);
        QCOMPARE(app.pupilName, pupilName);
        if (printed)
            QCOMPARE(printer.printed[0].lines,
                     workRecord(fixtureRecord(), QStringLiteral("Anna"), fixtureDate).lines);
    }

    void printingAgainPrintsTheSameRecord() {
        TestPlatform machine;
        machine.app.progress = fixtureRecord();
        RecordingPrinter printer;
        WorkRecordPrinting printing(machine.app, printer);
        for (const char* name : {"anna", "anna"}) {
            printing.printWorkRecord(nullptr, [](int) {});
            QTest::keyClicks(printing.getName().text1(), QString::fromUtf8(name));
            printing.getName().command1()->click();
        }
        QCOMPARE(printer.printed.size(), size_t(2));
        // A successful print leaves the progress as it was and resets the dialog, so a second
        // round with the same name prints the same lines.
        QCOMPARE(printer.printed[0].lines, printer.printed[1].lines);
    }
};

QTEST_MAIN(WorkRecordTest)
#include "WorkRecordTest.moc"
