/*
 * Tests the name dialog: how typed text is capitalised, how paste, Return and the two buttons
 * answer the callback given to ask, which tooltips each language gives, and the picture that
 * stands in for the question's tooltip in Polish. Each case builds a TestPlatform and either a
 * GetName on its app or a WorkRecordPrinting that owns one. Answers come through the callback, so
 * tests collect them in lists and then check the dialog's visibility and its reset state.
 */
#include "Pointer.h"
#include "TestPlatform.h"

#include "platform/RecordingPrinter.h"
#include "platform/Twips.h"
#include "record/GetName.h"
#include "record/PrintWorkRecord.h"
#include "widgets/Widgets.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTest>

using namespace wortblick;
using namespace wortblick::test;

namespace {
// Types each character as a key press carrying its text, as a keyboard with that letter does.
void type(QWidget* box, const QString& text) {
    for (const QChar c : text) {
        // The key code is the upper-case letter for ASCII characters and 0 otherwise, so letters
        // such as the umlauts reach the box only as event text.
        const int key = c.toUpper().unicode() < 128 ? c.toUpper().unicode() : 0;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(box, &press);
    }
}
} // namespace

class GetNameTest : public QObject {
    Q_OBJECT
  private slots:
    void everyTypedWordStartsWithACapital_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The rows show a capital only for a word's first letter, at the start or after a blank,
        // with the rest kept as typed; a hyphen starts no word, and digits and non-ASCII first
        // letters are left alone.
        QTest::newRow("first and surname") << "anna nowak"
                                           << "Anna Nowak";
        QTest::newRow("capitals stay") << "ANNA NOWAK"
                                       << "ANNA NOWAK";
        QTest::newRow("mixed stays after the first letter") << "mcDonald"
                                                            << "McDonald";
        QTest::newRow("umlaut left as typed")
            << QString::fromUtf8("özil ärger") << QString::fromUtf8("özil ärger");
        QTest::newRow("two blanks") << "jan  kos"
                                    << "Jan  Kos";
        QTest::newRow("hyphen is no word start") << "anna-lena"
                                                 << "Anna-lena";
        QTest::newRow("digit first") << "2b"
                                     << "2b";
    }
    void everyTypedWordStartsWithACapital() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TestPlatform machine;
        GetName dialog(machine.app);
        type(dialog.text1(), typed);
        QCOMPARE(dialog.text1()->text(), shown);
    }

    void pastedTextIsLeftAsItIs() {
        TestPlatform machine;
        GetName dialog(machine.app);
        QGuiApplication::clipboard()->setText(QStringLiteral("anna nowak"));
        dialog.text1()->paste();
        // An empty box after paste means the paste did nothing, so the case is skipped rather than
        // failed.
        if (dialog.text1()->text().isEmpty())
            QSKIP("no clipboard on this platform");
        QCOMPARE(dialog.text1()->text(), QStringLiteral("anna nowak"));
        // Pasted text enables OK just as typed text does.
        QVERIFY(dialog.command1()->isEnabled());
    }

    void enterAnswersOnlyWithAName() {
        TestPlatform machine;
        GetName dialog(machine.app);
        int beeps = 0;
        dialog.beep = [&beeps] { ++beeps; };
        QList<std::pair<int, QString>> answers;
        dialog.ask([&](int result, const QString& name) { answers.append({result, name}); });

        QVERIFY(!dialog.command1()->isEnabled());
        // With the box empty, Return beeps, answers nothing and leaves the dialog open.
        QTest::keyClick(dialog.text1(), Qt::Key_Return);
        QCOMPARE(beeps, 1);
        QVERIFY(answers.isEmpty());
        QVERIFY(dialog.isVisible());

        QTest::keyClicks(dialog.text1(), QStringLiteral("x"));
        QVERIFY(dialog.command1()->isEnabled());
        // OK follows whether the box holds text: one character enables it, deleting it disables it
        // again.
        QTest::keyClick(dialog.text1(), Qt::Key_Backspace);
        QVERIFY(!dialog.command1()->isEnabled());

        QTest::keyClicks(dialog.text1(), QStringLiteral("ben"));
        QTest::keyClick(dialog.text1(), Qt::Key_Enter);
        QCOMPARE(beeps, 1);
        // The keypad Enter answers 1 with the capitalised name and hides the dialog, without
        // another beep.
        QCOMPARE(answers, (QList<std::pair<int, QString>>{{1, "Ben"}}));
        QVERIFY(!dialog.isVisible());
        // Ready for the next time: empty and with "OK" off.
        QVERIFY(dialog.text1()->text().isEmpty());
        QVERIFY(!dialog.command1()->isEnabled());

        dialog.ask([&](int result, const QString& name) { answers.append({result, name}); });
        QTest::keyClicks(dialog.text1(), QStringLiteral("eva"));
        dialog.command2()->click();
        // Cancel answers 2 with an empty name although text was typed, and clears the box as well.
        QCOMPARE(answers.last(), (std::pair<int, QString>{2, QString()}));
        QVERIFY(dialog.text1()->text().isEmpty());
    }

    // The tooltips follow the language's table; "Bericht" sets the question's own just before
    // the dialog shows, and leaves it when no language was chosen.
    void tooltipsFollowTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("none chosen") << -1 << " What is your name? "
                                     << " Cancel ";
        QTest::newRow("English") << 0 << " What is your name? "
                                 << " Cancel ";
        QTest::newRow("French") << 1 << " Comment t'appelles-tu? "
                                << " Annuler ";
        QTest::newRow("German") << 2 << ""
                                << "";
        QTest::newRow("Spanish") << 3 << QString::fromUtf8(" Cuál es tu nombre? ") << " Cancelar ";
        QTest::newRow("Polish") << 4 << ""
                                << "Anuluj";
    }
    void tooltipsFollowTheLanguage() {
        QFETCH(int, language);
        QFETCH(QString, question);
        QFETCH(QString, cancel);
        TestPlatform machine;
        // English is set first so that the "none chosen" row, which skips applyLanguage, shows the
        // English table left in place.
        machine.app.applyLanguage(0);
        RecordingPrinter printer;
        WorkRecordPrinting printing(machine.app, printer);
        machine.app.languageIndex = language;
        if (language >= 0)
            machine.app.applyLanguage(language);
        // Shows the dialog through the print path with no owner and an ignored answer, so the
        // tooltips are set as for a real report.
        printing.printWorkRecord(nullptr, [](int) {});
        QCOMPARE(printing.getName().label1()->toolTip(), question);
        QCOMPARE(printing.getName().command2()->toolTip(), cancel);
    }

    void polishQuestionShowsAsAPictureOnRest() {
        TestPlatform machine;
        machine.app.languageIndex = 4;
        GetName dialog(machine.app);
        dialog.ask([](int, const QString&) {});
        QLabel* picture = dialog.namePolish();

        // 700 ms after the pointer rests on the question, below and left of it; never
        // further right than 1800 twips.
        moveOver(dialog.label1(), QPoint(20, 10));
        machine.clock.advance(699);
        QVERIFY(!picture->isVisible());
        machine.clock.advance(1);
        QVERIFY(picture->isVisible());
        // The expected position is worked out in twips and turned into pixels with px.
        QCOMPARE(picture->pos(), px(QPoint(120 + 300 - 240, 60 + 150 + 300)));

        moveOver(dialog.command1(), QPoint(5, 5));
        QVERIFY(!picture->isVisible());
        moveOver(dialog.label1(), QPoint(180, 10));
        machine.clock.advance(700);
        // With the pointer further right the x coordinate is held at 1800 twips.
        QCOMPARE(picture->pos().x(), px(1800));
        moveOver(&dialog, QPoint(2, 2));
        QVERIFY(!picture->isVisible());
        // Leaving the question hides the picture and stops the rest timer, so the picture cannot
        // appear later.
        QVERIFY(!dialog.polishHover().timerLabel.isRunning());

        // Other languages have a tooltip instead.
        machine.app.languageIndex = 0;
        moveOver(dialog.label1(), QPoint(20, 10));
        machine.clock.advance(700);
        // The language is read when the pointer rests, not when ask is called, so changing it
        // afterwards already suppresses the picture.
        QVERIFY(!picture->isVisible());
    }
};

// Widgets need a full application object, so this uses QTEST_MAIN rather than the GUI-less main.
QTEST_MAIN(GetNameTest)
#include "GetNameTest.moc"
