/*
 * Holds constant tables for the topic screen. For each topic there is a frame row: a vertical mode
 * bar, the highlight in writing mode, the label rows for the quiz and the test, the last exercise
 * region and the label colour. There are also the tooltips of the mode buttons and of some topics'
 * own controls. topicFrameInfo returns a reference into a static array, so a profile may keep it
 * for the program's life. Both tooltip lookups give an empty string for an index isLanguage
 * rejects. The mode-button lookup searches a short list of per-topic cells first and otherwise
 * falls back to the common row for the button.
 */
#include "TopicTables.h"

#include "ModeBar.h"
#include "content/TooltipTable.h"
#include "content/Topic.h"

#include <QtGlobal>

namespace wortblick {

namespace {

// clang-format off
const TopicFrameInfo frameInfo[TopicCount] = {
    // vertical, highlight in writing, quiz row, test row, last exercise region, label colour
    /* Bathroom    */ {false, false, 8700, 8700, 42, 0xFFFFE0},
    /* LivingRoom  */ {false, false, 8610, 8610, 31, 0xFFFFE0},
    /* Kitchen     */ {false, false, 8610, 8610, 36, 0xFFFFE0},
    /* Bedroom     */ {false, false, 8700, 8700, 31, 0xFFFFE0},
    /* DiningRoom  */ {false, false, 8610, 8610, 32, 0xFFFFE0},
    /* Family      */ {false, false, 8610, 8610, 41, 0xFFFFE0},
    /* Pets        */ {false, false, 8610, 8610, 21, 0xFFFFE0},
    /* House       */ {false, false, 8760, 8760, 34, 0xFFFFE0},
    /* Jobs1       */ {false, false, 8610, 8610, 19, 0xFFFFE0},
    /* Jobs2       */ {false, false, 8610, 8610, 18, 0xFFFFE0},
    /* Jobs3       */ {false, false, 8610, 8610, 18, 0xFFFFE0},
    /* School      */ {false, false, 8700, 8700, 31, 0xFFFFE0},
    /* Subjects    */ {false, false, 8610, 8610, 19, 0xFFFFE0},
    /* Numbers     */ {false, false, 8610, 8610, 53, 0xFFFFE0},
    /* Shape       */ {false, false, 8610, 8610, 24, 0xFFFFE0},
    /* Time        */ {false, false, 8160, 8160, 20, 0xFFFFE0},
    /* Seasons     */ {false, false, 8160, 8160, 32, 0xFFFFE0},
    /* Body        */ {false, false, 8610, 8610, 31, 0xFFFFE0},
    /* Europe      */ {true,  true,  1400, 1400, 33, 0xFFFFE0},
    /* World       */ {false, true,  8540, 8540, 34, 0xFFFFE0},
    /* Musical     */ {false, false, 8610, 8610, 24, 0xFFFFE0},
    /* Leisure     */ {false, false, 8670, 8670, 25, 0xFFFFE0},
    /* Sport       */ {false, false, 8640, 8640, 29, 0xFFFFE0},
    /* Shops       */ {false, false, 8790, 8880, 22, 0xFFFFE0},
    /* Town        */ {false, true,  8640, 8640, 27, 0xFFFFE0},
    /* Clothes     */ {false, false, 8610, 8610, 40, 0xFFFFE0},
    /* Transport   */ {false, false, 8610, 8610, 22, 0xFFFFE0},
    /* Zoo         */ {false, false, 8610, 8610, 26, 0xFFFFE0},
    /* FruitAndVeg */ {false, false, 8610, 8610, 30, 0xFFFFE0},
    /* FoodAndDrink*/ {false, false, 8760, 8760, 35, 0xFFFFE0},
    /* Road        */ {false, false, 8700, 8700, 36, 0xFFFFE0},
    /* Farm        */ {false, false, 8760, 8760, 30, 0xFFFFE0},
    /* DepStore    */ {false, false, 8760, 8760, 24, 0xFFFFFF},
    /* Station     */ {false, false, 8610, 8610, 23, 0xFFFFE0},
    /* Going       */ {false, false, 8610, 8760, 17, 0xFFFFE0},
    /* Alphabet    */ {false, false, 8610, 8610, 25, 0xFFFFE0},
};

// Mode button tooltips by button (Menü, Wörter, Sätze, Quiz, Schreiben, Test).
const TooltipRow modeTips[ModeButtonCount] = {
    {{" Menu ", " Menu ", "", " Menú ", ""}},
    {{" Words ", " Mots ", "", " Palabras ", " Wyrazy "}},
    {{" Sentences ", " Phrases", "", " Frases ", " Zdania "}},
    {{"", "", "", " Trivia ", ""}},
    {{" Writing ", " Ecrire ", "", " Escritura ", " Pisanie "}},
    {{"", "", "", "", ""}},
};

// Cells in which a topic differs: World's quiz and test buttons keep their names in every
// language; the Alphabet's fifth button starts its song and it has no sentences.
struct OwnModeTip { int topicIndex; int language; int button; const char* text; };
// A matching cell here wins over the common row, whatever its text. For example, World in language
// 3 keeps " Trivia " on the quiz button and " Test " on the test button.
const OwnModeTip ownModeTips[] = {
    {World, 2, 0, ""}, {World, 2, 3, " Quiz "}, {World, 2, 5, " Test "},
    {World, 3, 0, " Menú "}, {World, 3, 3, " Trivia "}, {World, 3, 5, " Test "},
    {World, 4, 0, " Menu "}, {World, 4, 3, " Quiz "}, {World, 4, 5, " Test "},
    {Alphabet, 0, 4, " Song "}, {Alphabet, 1, 4, " Chanson"}, {Alphabet, 3, 2, ""},
    {Alphabet, 3, 4, " Canción "}, {Alphabet, 4, 2, ""}, {Alphabet, 4, 4, " Piosenka "},
};

// A tooltip for a control the topic names itself, such as a label or a click frame, with one text
// per language.
struct FurtherTip { int topicIndex; const char* control; TooltipRow row; };
const FurtherTip furtherTips[] = {
    {Family, "Label1", {{" Choose a person ", " Choisis une personne ", "", " Eige una persona ", ""}}},
    {Seasons, "Label1", {{" months ", " Mois ", "", " meses ", ""}}},
    {Seasons, "Label2", {{" days ", " Jours ", "", " días ", " Dni "}}},
    {Seasons, "Label3", {{" dates ", " Dates ", "", " fechas ", " Daty "}}},
    {Seasons, "Label4", {{" seasons ", " Saisons ", "", " estaciones ", " Pory roku "}}},
    {FoodAndDrink, "ClickFrame(36)", {{" Breakfast ", " Petit déjeuner ", "", " desayuno ", ""}}},
    {FoodAndDrink, "ClickFrame(37)", {{" Snacks ", " Casse-croûte ", "", " bocados ", ""}}},
    {FoodAndDrink, "ClickFrame(38)", {{" Lunch / Dinner ", " Déjeuner / Dîner ", "", " cena ", " Obiad "}}},
    {FoodAndDrink, "ClickFrame(39)", {{" Alcoholic drinks ", " Boissons alcoolisées ", "", " bebidas alcohólicas ", " Napojów alkoholowych "}}},
    {FoodAndDrink, "ClickFrame(40)", {{" Non-alcoholic drinks ", " Boissons non alcoolisées ", "", " bebidas no alcohólicas ", " Napoje bezalkoholowe "}}},
    {FoodAndDrink, "ClickFrame(41)", {{" Menu ", " la carte ", "", " la carta ", " Menu "}}},
};
// clang-format on

} // namespace

// Q_ASSERT checks the range only in debug builds; the returned row lives as long as the program.
const TopicFrameInfo& topicFrameInfo(int topicIndex) {
    Q_ASSERT(topicIndex >= 0 && topicIndex < TopicCount);
    return frameInfo[topicIndex];
}

// modeButtonTooltip(World, 3, 3) finds its own cell and gives " Trivia ".
// modeButtonTooltip(Kitchen, 1, 2) finds none and takes modeTips[2] in language 1, " Phrases". The
// button is used directly as an index into modeTips.
QString modeButtonTooltip(int topicIndex, int button, int languageIndex) {
    if (!isLanguage(languageIndex))
        return {};
    for (const OwnModeTip& tip : ownModeTips) {
        if (tip.topicIndex == topicIndex && tip.language == languageIndex && tip.button == button)
            return QString::fromUtf8(tip.text);
    }
    // A language the row has no entry for falls back to an empty string.
    return modeTips[button].text(languageIndex).value_or(QString());
}

// The control name must match exactly, for example "ClickFrame(36)".
// furtherControlTooltip(Seasons, "Label2", 4) gives " Dni ". An unknown control or topic gives an
// empty string.
QString furtherControlTooltip(int topicIndex, const QString& control, int languageIndex) {
    if (!isLanguage(languageIndex))
        return {};
    for (const FurtherTip& tip : furtherTips) {
        // The first row with this topic and control name decides; its language entry is not
        // checked before it is returned.
        if (tip.topicIndex == topicIndex && control == QLatin1String(tip.control))
            return tip.row.text(languageIndex).value_or(QString());
    }
    return {};
}

} // namespace wortblick
