#include "MenuCard.h"

#include "platform/Twips.h"
#include "topic/Stage.h"
#include "widgets/PageScale.h"

#include <QLabel>

namespace wortblick {

namespace {

enum class Look {
    Entry,     // Arial 14.25 in the window text colour, 330 high
    Heading,   // bold red Arial 15.75, 360 high
    Separator, // bold red Arial 14.25, 330 high
    Title,     // bold red Arial 24, as high as its text
};

struct MenuEntry {
    const char* caption;
    Look look;
};

// By entry index. A dish's caption is its word without the measure ("Bier" for "ein Glas
// Bier"); the eggs share a line: "Eier (Spiegelei oder gekocht)".
// clang-format off
const MenuEntry entries[MenuEntryCount] = {
    {"Rindfleisch", Look::Entry}, {"Joghurt", Look::Entry}, {"Bier", Look::Entry},
    {"Butterbrote", Look::Entry}, {"Wein", Look::Entry}, {"Brot", Look::Entry},
    {"Mineralwasser", Look::Entry}, {"Käse", Look::Entry}, {"Butter", Look::Entry},
    {"Tee", Look::Entry}, {"Suppe", Look::Entry}, {"Kuchen", Look::Entry},
    {"Würstchen", Look::Entry}, {"Sekt", Look::Entry}, {"Brötchen", Look::Entry},
    {"Kaffee", Look::Entry}, {"Hähnchen", Look::Entry}, {"Pommes", Look::Entry},
    {"Reis", Look::Entry}, {"Schweinekotelett", Look::Entry}, {"Obsttorte", Look::Entry},
    {"Milch", Look::Entry}, {"Cola", Look::Entry}, {"Konfitüre", Look::Entry},
    {"Limonade", Look::Entry}, {"Chips", Look::Entry}, {"gekocht)", Look::Entry},
    {"Orangensaft", Look::Entry}, {"Eis", Look::Entry}, {"Eier", Look::Entry},
    {"Kekse", Look::Entry}, {"Toast", Look::Entry}, {"Schinken", Look::Entry},
    {"Fisch", Look::Entry}, {"Honig", Look::Entry}, {"(Spiegelei", Look::Entry},
    {"Frühstück", Look::Heading}, {"Kleingerichte", Look::Heading},
    {"Mittag-/Abendessen", Look::Heading}, {"Alkoholische Getränke", Look::Heading},
    {"Alkoholfreie Getränke", Look::Heading}, {"DIE KARTE", Look::Title},
    {"mit", Look::Entry}, {"und", Look::Entry}, {"und", Look::Entry}, {"oder", Look::Entry},
    {"und", Look::Entry}, {"und", Look::Entry}, {"und", Look::Entry},
    {"...........", Look::Separator}, {"...........", Look::Separator},
};
// clang-format on

const int soundDelayMs = 100;

} // namespace

QString menuCaption(int entry) {
    if (entry < 0 || entry >= MenuEntryCount)
        return {};
    return QString::fromUtf8(entries[entry].caption);
}

void dressMenuEntry(QLabel& label, int index) {
    if (index < 0 || index >= MenuEntryCount)
        return;
    const Look look = entries[index].look;
    // The scene may give an entry less height, where the card's lines lie close together.
    const int sceneHeight = PageScale::baseGeometry(&label).height();
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(look == Look::Title ? 24 : look == Look::Heading ? 15.75 : 14.25);
    font.setBold(look != Look::Entry);
    label.setFont(font);
    label.setTextFormat(Qt::PlainText);
    label.setText(menuCaption(index));
    label.setStyleSheet(look == Look::Entry ? QString() : QStringLiteral("color: #FF0000;"));
    label.resize(PageScale::unscaled(&label, label.sizeHint()));
    if (look != Look::Title)
        label.resize(label.width(), qMin(px(look == Look::Heading ? 360 : 330), sceneHeight));
}

bool MenuWords::clickIgnored(int index) const {
    return index < 0 || index >= MenuDishCount;
}

bool MenuWords::wordShows(int region) const {
    return region >= 0 && dishes_.dishShown() == region;
}

void MenuWords::showWord(int region, QPoint, const QString&) {
    if (region >= 0 && region < MenuDishCount)
        dishes_.showDish(region);
}

void MenuWords::hideWord() {
    // The quiz and the test take their prompt away here; no dish shows in them.
    stage_.hideLabel();
    dishes_.clearDish();
}

// The dish's countdown runs from the pointer's coming onto the entry, whatever it does there.
bool MenuWords::restsOn(int) const {
    return true;
}

std::optional<int> MenuWords::fixedSoundDelay() const {
    return soundDelayMs;
}

bool MenuWords::pointerTaken(int region, QPoint at) {
    // With Polish the two headings show their Polish word instead, and leave the dish as it is.
    if (dishes_.pointerOnPolishHeading(region, at))
        return true;
    dishes_.stopPolishCountdown();
    return false;
}

} // namespace wortblick
