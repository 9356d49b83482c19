#pragma once

#include <QString>
#include <QStringList>

namespace wortblick {

inline constexpr int HelpPageCount = 9;
inline constexpr int TestHelpPage = 5;
inline constexpr int PrintingHelpPage = 6;
inline constexpr int LanguageHelpPage = 7;
inline constexpr int AboutHelpPage = 8;

// What one help page shows in one instruction language: a title and a text, or for Polish a
// title and a picture of the Polish text (the page is then shown as that picture).
struct HelpPageContent {
    QString title;
    QString text;
    QString polishPictureText; // non-empty: the page is this text drawn as a picture
};

// Page 0 to 8 in language 0 to 4. The test page and the About page have their English text
// in every language; so has Polish. The language page says that the chosen language is kept
// for the next start, or, when it could not be saved, that it is kept for now.
HelpPageContent helpPageContent(int page, int languageIndex, bool languageSavedForNextRun = true);

// The About page's text around the credits: the version, the maker and the sources (the
// voice among them) whose licences ask to be credited, given by the caller one line each.
QString aboutText(const QStringList& credits);

// The Polish word for "language", shown as a picture above the Polish language page.
QString polishLanguageWord();
// The Polish word for "Next", shown as a picture when the pointer rests on "Weiter".
QString polishNextWord();

} // namespace wortblick
