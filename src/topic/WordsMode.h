#pragma once

#include <QPoint>

namespace wortblick {

class TopicScreen;
struct WordsRules;

// The Words mode of a topic screen: the word of the object under the resting pointer shows in
// the floating label, and a left click speaks it. The label shows 300 ms after the pointer
// comes to rest on an object (LabelTimer1); a click speaks the word 20 ms later when it shows
// and 200 ms later when it does not yet (SoundTimer1). Leaving the object drops a word sound
// that has not started.
class WordsModeHandlers {
  public:
    explicit WordsModeHandlers(TopicScreen& screen);

    // The pointer moved over region r, at `at` (twips) inside it.
    void hover(int region, QPoint at);
    // A left click on region r in Words mode, acting on index `index` (r or what stands for it).
    void click(int region, int index);
    // The pointer moved over the scene outside the regions, the window margin or the label.
    void leave();

    // The common word label: the floating label just above and right of the pointer.
    void showFloatingLabel();
    void hideFloatingLabel();
    bool floatingLabelShows() const;

    int currentRegion() const { return currentRegion_; }
    int currentWordIndex() const { return currentWordIndex_; }
    QPoint hoverAt() const { return {hoverX_, hoverY_}; }

  private:
    void labelStep();
    void soundStep();

    TopicScreen& screen_;
    const WordsRules& rules_;
    int currentRegion_ = 0;
    int currentWordIndex_ = 0; // the index the word is looked up by (Family: shifted)
    int hoverX_ = 0;
    int hoverY_ = 0;
};

} // namespace wortblick
