#pragma once

#include "platform/Timer.h"

namespace wortblick {

class Stage;

// The mark of one region (its arrow or frame) flashing on the scene: shown at once, then
// toggled every 500 ms on its own timer, which keeps running under the exercise's dialogs.
class FlashingMark {
  public:
    explicit FlashingMark(Stage& stage);

    void show(int region);
    // Stops the flashing and hides the mark.
    void hide();
    int region() const { return region_; }

    Timer timer;

  private:
    Stage& stage_;
    int region_ = -1;
    bool shown_ = false;
};

} // namespace wortblick
