#pragma once

#include "ModeController.h"

#include <QPoint>
#include <QString>
#include <memory>
#include <optional>

class QWidget;

namespace wortblick {

// What a topic changes in the modes is supplied as a few roles. The common screen has the
// common role of each kind (CommonRoles.h); a topic with behaviour of its own supplies only the
// roles it changes, from its folder under topics/. The modes call the roles through the stage
// and never ask which topic they are in.

// What a region says and how the Words mode shows it.
class WordRole {
  public:
    virtual ~WordRole() = default;

    // The index a region's word and sound go by (a topic may shift it by a choice of its own).
    virtual int wordIndexFor(int region) const { return region; }
    // A click on the object of word index `index` does nothing in any mode (the click rules
    // give -1 for it, or the topic passes it over).
    virtual bool clickIgnored(int index) const { return index < 0; }

    // Whether the word of `region` shows now.
    virtual bool wordShows(int region) const = 0;
    // Shows the word of `region`, the pointer `at` twips inside it.
    virtual void showWord(int region, QPoint at, const QString& word) = 0;
    // Takes the word away (the quiz and the test also take their prompt away so).
    virtual void hideWord() = 0;
    // Movements inside the object the pointer rests on change nothing: by default once its
    // word shows.
    virtual bool restsOn(int region) const { return wordShows(region); }
    // A click's word sound follows after this many ms whatever shows; by default it comes 20
    // ms after a click while the word shows and 200 ms after one before.
    virtual std::optional<int> fixedSoundDelay() const { return std::nullopt; }
    // The pointer leaving the objects, and the mode starting, forget the object it rested on:
    // a click then shows no word until the pointer comes onto one again.
    virtual bool forgetsObjectWhenLeft() const { return false; }
    // The pointer came onto a region that answers with something of the topic's own instead
    // of a word (the Polish heading of the menu card): true leaves the word as it is.
    virtual bool pointerTaken(int region, QPoint at) {
        (void)region;
        (void)at;
        return false;
    }
};

// How a sentence of the Sentences mode shows.
class SentenceRole {
  public:
    virtual ~SentenceRole() = default;

    // What shows with sentence n before its words: its frame, overlays or picture.
    virtual void present(int n) = 0;
    // The sentence written in the label.
    virtual void showLabel(int n) = 0;
    // Takes sentence n away; `ending`: the chain ends with it.
    virtual void withdraw(int n, bool ending) = 0;
};

// How the exercises' questions and answers show on the scene. The indices are those the
// exercises go by: region indices, or the word index of a topic that shifts them.
class AnswerRole {
  public:
    virtual ~AnswerRole() = default;

    // An exercise asks for the object of `index`: the quiz and the test ask for it, the
    // writing exercise has its word written, the test's review shows it as an error.
    virtual void questionAsked(int index) { (void)index; }
    // The control a pupil clicks to answer with `index` in the quiz and the test.
    virtual QWidget* answerControl(int index) const = 0;
    // The quiz counted a click on `region` as an answer.
    virtual void answerClicked(int region) { (void)region; }
    // An exercise shows the answer itself: the quiz after the third miss, the writing exercise
    // when it fills the word in.
    virtual void answerRevealed(int index) { (void)index; }
    // The question about `index` is over.
    virtual void questionClosed(int index) { (void)index; }
};

// The controls of a topic's own on the scene (choosers, signs, headings, dish frames), and what
// they do as the modes start and end. The common screen has none.
class ControlsRole {
  public:
    virtual ~ControlsRole() = default;

    // Runs before anything is hidden by the mode switch to `mode`.
    virtual void beforeModeSwitch(int mode) { (void)mode; }
    // Hides the topic's own controls when a mode ends.
    virtual void hideOwnControls() {}
    // Runs when `mode` has started.
    virtual void modeStarted(int mode) { (void)mode; }
    // Runs when `mode` ended by itself and left the screen in mode 0.
    virtual void modeEnded(int mode) { (void)mode; }
    // The language the mode-button tooltips are taken in; outside 0 to 4 they stay empty.
    virtual int modeTooltipLanguage(int languageIndex) const { return languageIndex; }
    // The tooltips of the topic's own controls (languageIndex may be -1).
    virtual void applyOwnTooltips(int languageIndex) { (void)languageIndex; }
    // The pointer moved over the scene outside the regions, in any mode.
    virtual void pointerOverScene() {}
};

// Which controller runs each mode.
class ModesRole {
  public:
    virtual ~ModesRole() = default;

    // The controller of `mode`, made when it first runs; null for a mode without one.
    virtual std::unique_ptr<ModeController> makeController(int mode) = 0;
};

// The roles a topic screen runs with; a null role is the common one.
struct TopicRoles {
    WordRole* words = nullptr;
    SentenceRole* sentences = nullptr;
    AnswerRole* answers = nullptr;
    ControlsRole* controls = nullptr;
    ModesRole* modes = nullptr;
};

} // namespace wortblick
