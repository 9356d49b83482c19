/*
 * Flashes one region's mark by toggling its visibility on each timer tick. Only one region flashes
 * per instance: show switches the previous mark off before taking the new region, and hide stops
 * the timer and clears the region.
 */
#include "FlashingMark.h"

#include "state/AppState.h"
#include "topic/SceneMarks.h"
#include "topic/Stage.h"

#include <utility>

namespace wortblick {

FlashingMark::FlashingMark(Stage& stage) : timer(stage.clock(), 500), stage_(stage) {
    timer.onTimeout([this] {
        // With the 500 ms interval, the mark is shown for half of each second.
        shown_ = !shown_;
        stage_.marks().setMarkVisible(region_, shown_);
    });
}

void FlashingMark::show(int region) {
    // The old region's mark must be hidden before region_ is overwritten, or it would stay
    // visible.
    hide();
    region_ = region;
    shown_ = true;
    stage_.marks().setMarkVisible(region_, true);
    timer.start();
}

void FlashingMark::hide() {
    timer.stop();
    // std::exchange sets region_ to -1, so a second hide touches no mark.
    if (region_ >= 0)
        stage_.marks().setMarkVisible(std::exchange(region_, -1), false);
}

} // namespace wortblick
