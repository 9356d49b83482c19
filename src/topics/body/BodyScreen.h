#pragma once

#include "topics/CommonTopicScreen.h"

namespace wortblick {

// The body: the swimming trunks have no word of their own, so the quiz takes their click
// region away while it asks; a click there is no answer. When the pupil has missed "sein
// Rücken" three times, the trunks come back with the flashing arrow until the verdict's dialog
// closes, and the quiz gives them back when it ends, whichever way it ends.
class BodyScreen : public CommonTopicScreen {
    Q_OBJECT
  public:
    using CommonTopicScreen::CommonTopicScreen;

    // The region of the swimming trunks, and the one whose third miss shows them.
    static constexpr int Trunks = 32;
    static constexpr int Back = 17;

    void answerRevealed(int index) override;
    void questionClosed(int index) override;

  protected:
    void hideOwnControls() override;
    void modeStarted(int mode) override;
    void modeEnded(int mode) override;

  private:
    void showTrunks(bool shown) const;
};

} // namespace wortblick
