#pragma once

#include "topic/TopicRoles.h"

#include <QString>

class QLabel;

namespace wortblick {

class Stage;

// What the menu card asks of the restaurant screen beyond the stage: the dish frame and the
// Polish words of two headings.
class DishFrame {
  public:
    virtual void showDish(int dish) = 0;
    virtual void clearDish() = 0;
    // The dish shown, or -1.
    virtual int dishShown() const = 0;
    // With Polish chosen, the pointer on heading 36 or 37 starts the countdown of its Polish
    // picture; false for any other entry or language.
    virtual bool pointerOnPolishHeading(int entry, QPoint at) = 0;
    virtual void stopPolishCountdown() = 0;

  protected:
    ~DishFrame() = default;
};

// The restaurant's menu card: its 51 entries are the click regions of the Words mode. Entries 0
// to 35 are the dishes and drinks, one per word; 36 to 40 are the headings, 41 the card's title,
// the rest the joining words and the separators, which carry no word.
inline constexpr int MenuDishCount = 36;
inline constexpr int MenuEntryCount = 51;

// The caption of an entry as the card prints it ("Eier", "(Spiegelei", "und").
QString menuCaption(int entry);
// Gives an entry's click region its caption and its look (font, colour) and sizes it to its
// text, keeping its left and top and at most the height the scene gives it.
void dressMenuEntry(QLabel& entry, int index);

// The restaurant's word role, with which the Words mode runs on the menu card: 300 ms after
// the pointer comes onto a dish its picture shows in the dish frame (LabelTimer1); a click
// speaks the dish 100 ms later (SoundTimer1). Moving on to another entry or off the card takes
// the picture away. No word label shows on this screen. With Polish chosen, resting on the
// headings "Frühstück" and "Kleingerichte" shows their Polish words as pictures instead (the
// screen's TimerLabel). The headings, joining words and separators carry no word: a click on
// them does nothing in any mode.
class MenuWords : public WordRole {
  public:
    MenuWords(Stage& stage, DishFrame& dishes) : stage_(stage), dishes_(dishes) {}

    bool clickIgnored(int index) const override;
    bool wordShows(int region) const override;
    void showWord(int region, QPoint at, const QString& word) override;
    void hideWord() override;
    bool restsOn(int region) const override;
    std::optional<int> fixedSoundDelay() const override;
    bool forgetsObjectWhenLeft() const override { return true; }
    bool pointerTaken(int region, QPoint at) override;

  private:
    Stage& stage_;
    DishFrame& dishes_;
};

} // namespace wortblick
