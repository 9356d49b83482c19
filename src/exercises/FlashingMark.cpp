#include "FlashingMark.h"

#include "state/AppState.h"
#include "topic/SceneMarks.h"
#include "topic/TopicScreen.h"

#include <utility>

namespace wortblick {

FlashingMark::FlashingMark(TopicScreen& screen)
    : timer(screen.app().platform.clock, 500), screen_(screen) {
    timer.onTimeout([this] {
        shown_ = !shown_;
        screen_.marks().setMarkVisible(region_, shown_);
    });
}

void FlashingMark::show(int region) {
    hide();
    region_ = region;
    shown_ = true;
    screen_.marks().setMarkVisible(region_, true);
    timer.start();
}

void FlashingMark::hide() {
    timer.stop();
    if (region_ >= 0)
        screen_.marks().setMarkVisible(std::exchange(region_, -1), false);
}

} // namespace wortblick
