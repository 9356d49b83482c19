/*
 * Tests TypedWord, the model of a word being typed into a masked box. Letters start as '?' while
 * blanks, hyphens and full stops show as they are. Each key goes in at the caret and reports
 * whether it changed the word, beeped, was ignored or asked for a check. The play helper turns a
 * short key script into calls on typeKey, pressCaretKey and pressLetterButton and records one
 * outcome character per key. Data-driven slots then compare those outcomes, the text and the
 * caret. Further slots cover check, which compares the typed word with the expected one, and
 * revealNext.
 */
#include "exercises/TypedWord.h"

#include <QTest>

using namespace wortblick;

namespace {

// Plays a key script on the word and returns one character per key: '.' changed, 'B' beep,
// '-' ignored, 'C' check. Plain characters are typed keys; {BS} {DEL} {HOME} {END} {L} {R}
// {UP} {DOWN} {ENTER} are the named keys; [x] is the letter button x.
QString play(TypedWord& word, const QString& script) {
    // One character is added per key, so the outcome string is as long as the number of keys in
    // the script.
    QString outcomes;
    // Any outcome other than Changed, Beep or Ignored is written as 'C'.
    auto note = [&](Typing t) {
        outcomes += t == Typing::Changed   ? '.'
                    : t == Typing::Beep    ? 'B'
                    : t == Typing::Ignored ? '-'
                                           : 'C';
    };
    for (int i = 0; i < script.size(); ++i) {
        // In "zu[ü]", i is at '[', i + 1 is the letter and i + 2 is ']'. Adding 2 and then the
        // loop's ++i continues after the ']'.
        if (script.at(i) == '[') {
            note(word.pressLetterButton(script.at(i + 1).unicode()));
            i += 2;
        } else if (script.at(i) == '{') {
            // Every '{' needs its '}'. For "{BS}" at 0, close is 3 and name is mid(1, 2), which is
            // "BS".
            const int close = int(script.indexOf('}', i));
            const QString name = script.mid(i + 1, close - i - 1);
            // Setting i to the '}' lets the loop's ++i step past the whole key name.
            i = close;
            if (name == "BS")
                note(word.typeKey(TypedWord::Backspace));
            else if (name == "ENTER")
                note(word.typeKey(TypedWord::Enter));
            else if (name == "DEL")
                note(word.pressCaretKey(CaretKey::Delete));
            else if (name == "HOME")
                note(word.pressCaretKey(CaretKey::Home));
            else if (name == "END")
                note(word.pressCaretKey(CaretKey::End));
            else if (name == "L")
                note(word.pressCaretKey(CaretKey::Left));
            else if (name == "R")
                note(word.pressCaretKey(CaretKey::Right));
            else if (name == "UP")
                note(word.pressCaretKey(CaretKey::Up));
            else if (name == "DOWN")
                note(word.pressCaretKey(CaretKey::Down));
            else
                qFatal("unknown key %s", qPrintable(name));
        } else {
            note(word.typeKey(script.at(i).unicode()));
        }
    }
    return outcomes;
}

} // namespace

// The typing rules of the writing box, each as a word, a key script and what the box then
// holds, where the caret stands and which keys beeped.
class TypedWordTest : public QObject {
    Q_OBJECT
  private slots:
    void masksLettersOnly() {
        QCOMPARE(TypedWord("Fußboden").text(), QString("????????"));
        QCOMPARE(TypedWord("zu Fuß gehen").text(), QString("?? ??? ?????"));
        QCOMPARE(TypedWord("U-Bahn").text(), QString("?-????"));
        QCOMPARE(TypedWord("an.").text(), QString("??."));
        // With the second argument, only the leading part is masked, and the tail "abteilung"
        // shows as it is.
        QCOMPARE(TypedWord("Möbelabteilung", 9).text(), QString("?????abteilung"));
    }

    void keys_data() {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("outcomes");
        // The strings are decoded as UTF-8 so that umlauts and ß in the literals stay intact.
        // Outcome strings are plain ASCII.
        auto row = [](const char* name, const char* expected, const char* script, const char* text,
                      int caret, const char* outcomes) {
            QTest::newRow(name) << QString::fromUtf8(expected) << QString::fromUtf8(script)
                                << QString::fromUtf8(text) << caret << QString(outcomes);
        };
        // The case follows the expected letter; "ß" and signs have no case to follow.
        row("small key, capital letter", "Fußboden", "f", "F???????", 1, ".");
        row("capital key, small letter", "Fußboden", "FU", "Fu??????", 2, "..");
        row("key for ß keeps its case", "Fußboden", "FUS", "FuS?????", 3, "...");
        row("umlaut key follows case", "Ägypten", "ä", "Ä??????", 1, ".");
        row("ß key", "Fußboden", "fuß", "Fuß?????", 3, "...");
        row("wrong letter goes in", "Fußboden", "x", "X???????", 1, ".");
        // Keys that are no letter beep unless they are exactly the character expected.
        row("digit beeps", "Fußboden", "1", "????????", 0, "B");
        // Here h gives 'H' at 0, the blank at position 1 beeps and leaves the caret, and a goes in
        // at 1.
        row("blank at a letter beeps", "Hand", "h a", "Ha??", 2, ".B.");
        // After "zu", x at the blank only steps over it and puts nothing there. Then f lands at 3
        // as 'F', and the caret ends at 4.
        row("letter steps over blank", "zu Fuß gehen", "zuxf", "zu F?? ?????", 4, "....");
        row("blank at blank", "zu Fuß gehen", "zu f", "zu F?? ?????", 4, "....");
        row("hyphen at hyphen", "U-Bahn", "u-b", "U-B???", 3, "...");
        row("other sign at hyphen", "U-Bahn", "u.", "U-????", 1, ".B");
        // The two keys typed past the end each report '-', and the text stays as it is.
        row("keys at the end ignored", "zwei", "zweix ", "zwei", 4, "....--");
        // Backspace and Delete clear letters and keep the blanks, hyphens and full stops.
        row("backspace at 0 beeps", "Hand", "{BS}", "????", 0, "B");
        row("backspace inside", "Hand", "ha{BS}", "H???", 1, "...");
        row("backspace at the end", "zwei", "zwei{BS}", "zwe?", 3, ".....");
        row("backspace keeps blank", "zu Fuß gehen", "zu {BS}", "zu ??? ?????", 2, "....");
        // The '.' typed at the full stop counts as a change. Backspace then moves the caret back
        // to 2 but keeps the stop.
        row("backspace keeps full stop", "an.", "an.{BS}", "an.", 2, "....");
        row("backspace at the end, type again", "zwei", "zwei{BS}i", "zwei", 4, "......");
        row("delete", "Hand", "ha{HOME}{DEL}", "?a??", 1, "....");
        // End puts the caret at 4, past the last letter, where Delete has nothing to clear and
        // beeps.
        row("delete at the end beeps", "Hand", "{END}{DEL}", "????", 4, ".B");
        row("delete keeps blank", "zu Fuß gehen", "zu{DEL}", "zu ??? ?????", 3, "...");
        // Moving the caret.
        row("home then type", "Hand", "ha{HOME}x", "Xa??", 1, "....");
        row("end, left, type", "zwei", "{END}{L}d", "???d", 4, "...");
        // Left and Up at position 0 stay put but still report a change rather than a beep.
        row("left and up at 0", "Hand", "{L}{UP}", "????", 0, "..");
        // Right moves the caret to 1 and Down moves it on to 2, like Right. n then lands at 2, and
        // the caret stops at 3.
        row("right and down", "Hand", "{R}{DOWN}n", "??n?", 3, "...");
        row("right at end", "zwei", "{END}{R}", "????", 4, "..");
        // The letter buttons put in their letter as it is, and beep at a blank or hyphen.
        row("button capital", "Ägypten", "[Ä]", "Ä??????", 1, ".");
        row("button keeps its case", "Ägypten", "[ä]", "ä??????", 1, ".");
        // The button at the blank beeps, yet the caret still moves from 2 to 3 and the text is
        // unchanged.
        row("button at blank beeps and moves", "zu Fuß gehen", "zu[ü]", "zu ??? ?????", 3, "..B");
        row("button at the end", "zwei", "zwei[ö]", "zwei", 4, "....-");
        // Enter does not alter the text. It only reports the check outcome 'C'.
        row("enter checks", "Hand", "ha{ENTER}", "Ha??", 2, "..C");
    }
    void keys() {
        QFETCH(QString, expected);
        QFETCH(QString, script);
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, outcomes);
        TypedWord word(expected);
        QCOMPARE(play(word, script), outcomes);
        QCOMPARE(word.text(), text);
        QCOMPARE(word.caret(), caret);
        // Whatever the keys, the text keeps the length of the expected word.
        QCOMPARE(word.text().size(), expected.size());
    }

    void check_data() {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        auto row = [](const char* name, const char* expected, const char* script, bool right,
                      const char* text, int caret) {
            QTest::newRow(name) << QString::fromUtf8(expected) << QString::fromUtf8(script) << right
                                << QString::fromUtf8(text) << caret;
        };
        row("right", "Hand", "hand", true, "Hand", 4);
        // "hund" against "Hand" turns only the wrong 'u' back into '?'. The caret moves to that
        // first '?', at 1.
        row("wrong letters become ?", "Hand", "hund", false, "H?nd", 1);
        row("untyped stay ?", "Hand", "ha", false, "Ha??", 2);
        // An accepted variant counts as right, and the box then shows the expected word.
        row("Skifahren", "Skilaufen", "skifahren", true, "Skilaufen", 9);
        row("Fliesen", "Kacheln", "fliesen", true, "Kacheln", 7);
        row("Magen", "Bauch", "magen", true, "Bauch", 5);
        row("Cafe", "Café", "cafe", true, "Café", 4);
        row("variant read whatever is expected", "Bauer", "magen", false, "Bau??", 3);
        // Only a first letter A to Z is made small before the comparison.
        row("capital umlaut stays", "über", "[Ü]ber", false, "?ber", 0);
    }
    void check() {
        QFETCH(QString, expected);
        QFETCH(QString, script);
        QFETCH(bool, right);
        QFETCH(QString, text);
        QFETCH(int, caret);
        TypedWord word(expected);
        play(word, script);
        QCOMPARE(word.check(), right);
        QCOMPARE(word.text(), text);
        // The caret is compared only for wrong checks. There it stands on the first '?', for
        // example 1 in "H?nd" and 0 in "?ber".
        if (!right)
            QCOMPARE(word.caret(), caret);
    }

    void helpRevealsTheFirstQuestionMark() {
        TypedWord word("Hand");
        play(word, "{R}{R}n");
        QVERIFY(word.revealNext());
        QCOMPARE(word.text(), QString("H?n?"));
        QCOMPARE(word.caret(), 1);
        // The next two reveals fill indexes 1 and 3. Once no '?' is left, revealNext returns
        // false.
        QVERIFY(word.revealNext());
        QVERIFY(word.revealNext());
        QCOMPARE(word.text(), QString("Hand"));
        QVERIFY(!word.revealNext());
    }
};

QTEST_GUILESS_MAIN(TypedWordTest)
#include "TypedWordTest.moc"
