#pragma once

#include <QString>

namespace wortblick {

// What a key did to the word being typed.
enum class Typing {
    Changed, // the word or the caret changed
    Beep,    // the key cannot go in here: the system beep, nothing else
    Ignored, // no effect and no sound
    Check,   // Enter: the word is to be checked
};

enum class CaretKey { Home, End, Left, Right, Up, Down, Delete };

// The word that the pupil types over its question marks in the writing exercise. The box
// never lets a key in by itself: every change goes through these rules, and the text always
// keeps the length of the expected word. The caret is the insertion point, 0 before the first
// character.
class TypedWord {
  public:
    static constexpr char16_t Backspace = 8;
    static constexpr char16_t Enter = 13;

    TypedWord() = default;
    // The box shows the expected word with each letter as "?"; the last shownTail characters
    // show their letters from the start.
    explicit TypedWord(const QString& expected, int shownTail = 0);

    const QString& expected() const { return expected_; }
    const QString& text() const { return text_; }
    int caret() const { return caret_; }
    bool atEnd() const { return caret_ >= text_.size(); }
    bool hasQuestionMarks() const { return text_.contains(QLatin1Char('?')); }

    // The letters of the words: A-Z, a-z and the codes 192 to 255.
    static bool isLetter(char16_t code);
    static QString masked(const QString& word);

    // A character typed on the keyboard, with Backspace and Enter.
    Typing typeKey(char16_t key);
    Typing pressCaretKey(CaretKey key);
    // One of the letter buttons (ä ö ü ß Ä Ö Ü): the letter goes in as it is on the button.
    Typing pressLetterButton(char16_t letter);

    // Help: the first "?" shows its letter and the caret goes after it. False when there was
    // no "?".
    bool revealNext();

    // Reads the box for a check: a box holding an accepted variant becomes its partner, and a
    // capital first letter becomes small where the word begins with a small letter. True when
    // the box then holds the expected word; otherwise every wrong character becomes "?" and the
    // caret goes before the first "?".
    bool check();
    // The box shows the expected word (after the last failed check).
    void showExpected() { text_ = expected_; }
    void setCaret(int caret) { caret_ = qBound(0, caret, int(text_.size())); }

  private:
    char16_t expectedAtCaret() const { return atEnd() ? 0 : expected_.at(caret_).unicode(); }
    bool isLetterAt(int position) const { return isLetter(expected_.at(position).unicode()); }
    void clearAt(int position);

    QString expected_;
    QString text_;
    int caret_ = 0;
};

} // namespace wortblick
