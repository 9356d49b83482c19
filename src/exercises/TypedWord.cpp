/*
 * Keeps the pupil's typed word in step with the expected word. The text starts masked, with "?"
 * for each letter, and each key, caret key or letter button is judged against the expected
 * character at the caret before anything is written. Keyboard letters are turned to the case of
 * the expected letter where both have a case. check() then compares the text, marks wrong
 * characters and moves the caret.
 */
#include "TypedWord.h"

#include "WritingTables.h"

namespace wortblick {

namespace {

bool isUpper(char16_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 192 && c <= 222 && c != 215);
}

// "ß" (223) and "ÿ" (255) have no partner of the other case in the letters of the words.
bool isLower(char16_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 224 && c <= 254 && c != 247);
}

// The key in the case of the expected character.
char16_t inCaseOf(char16_t key, char16_t expected) {
    // The case shift is a step of 32, as between 'a' (97) and 'A' (65): a 'b' typed where 'B' is
    // expected becomes 'B'.
    if (isLower(key) && isUpper(expected))
        return key - 32;
    if (isUpper(key) && isLower(expected))
        return key + 32;
    return key;
}

} // namespace

TypedWord::TypedWord(const QString& expected, int shownTail)
    : expected_(expected), text_(masked(expected)) {
    const int tail = qBound(0, shownTail, int(expected.size()));
    text_.replace(text_.size() - tail, tail, expected.right(tail));
}

bool TypedWord::isLetter(char16_t code) {
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
           (code >= 192 && code <= 255);
}

QString TypedWord::masked(const QString& word) {
    QString out = word;
    for (QChar& c : out)
        if (isLetter(c.unicode()))
            c = QLatin1Char('?');
    return out;
}

void TypedWord::clearAt(int position) {
    if (isLetterAt(position))
        text_[position] = QLatin1Char('?');
}

Typing TypedWord::typeKey(char16_t key) {
    if (key == Enter)
        return Typing::Check;
    if (key == Backspace) {
        if (caret_ == 0)
            return Typing::Beep;
        // A non-letter (blank, hyphen, full stop) keeps its character, at the end as inside.
        clearAt(caret_ - 1);
        --caret_;
        return Typing::Changed;
    }
    if (atEnd())
        return Typing::Ignored;
    const char16_t expected = expectedAtCaret();
    // Keys that are not letters go in only where they match, so "-" goes in only where the word
    // has a hyphen.
    if (!isLetter(key) && key != expected)
        return Typing::Beep;
    if (isLetter(expected) || key == expected)
        text_[caret_] = QChar(inCaseOf(key, expected));
    // Otherwise the caret only steps over the blank or hyphen; the key is dropped.
    ++caret_;
    return Typing::Changed;
}

Typing TypedWord::pressCaretKey(CaretKey key) {
    switch (key) {
    case CaretKey::Home:
        caret_ = 0;
        return Typing::Changed;
    case CaretKey::End:
        caret_ = int(text_.size());
        return Typing::Changed;
    case CaretKey::Left:
    case CaretKey::Up:
        if (caret_ > 0)
            --caret_;
        return Typing::Changed;
    case CaretKey::Right:
    case CaretKey::Down:
        if (!atEnd())
            ++caret_;
        return Typing::Changed;
    case CaretKey::Delete:
        if (atEnd())
            return Typing::Beep;
        clearAt(caret_);
        ++caret_;
        return Typing::Changed;
    }
    return Typing::Ignored;
}

Typing TypedWord::pressLetterButton(char16_t letter) {
    if (atEnd())
        return Typing::Ignored;
    const char16_t expected = expectedAtCaret();
    // Codes up to 64 and from 91 to 96 are not letters; a button pressed there beeps, but the
    // caret still steps on.
    const bool blankOrSign = expected <= 64 || (expected >= 91 && expected <= 96);
    if (!blankOrSign)
        text_[caret_] = QChar(letter);
    ++caret_;
    return blankOrSign ? Typing::Beep : Typing::Changed;
}

bool TypedWord::revealNext() {
    const int position = int(text_.indexOf(QLatin1Char('?')));
    if (position < 0)
        return false;
    text_[position] = expected_.at(position);
    // Reveals from the start of the text, whatever the caret position.
    caret_ = position + 1;
    return true;
}

bool TypedWord::check() {
    // A variant is read as its partner only where it is not itself the word asked for.
    if (text_ != expected_)
        text_ = acceptedVariant(text_);
    if (!text_.isEmpty() && !expected_.isEmpty() && text_.at(0) >= QLatin1Char('A') &&
        text_.at(0) <= QLatin1Char('Z') && expected_.at(0) >= QLatin1Char('a') &&
        expected_.at(0) <= QLatin1Char('z'))
        text_[0] = text_.at(0).toLower();
    if (text_ == expected_)
        return true;
    for (int i = 0; i < text_.size(); ++i)
        if (i >= expected_.size() || text_.at(i) != expected_.at(i))
            text_[i] = QLatin1Char('?');
    // qMax keeps the caret at 0 if no "?" is found.
    caret_ = qMax(0, int(text_.indexOf(QLatin1Char('?'))));
    return false;
}

} // namespace wortblick
