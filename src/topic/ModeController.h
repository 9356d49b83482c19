#pragma once

#include <QPoint>

namespace wortblick {

// One mode of the topic screen (Words, Sentences, and the exercises). The screen hands the
// running mode the pointer and the clicks and nothing else; a mode owns its timers and its
// state. stop() ends the mode at any step: it stops every timer the mode started, takes away
// every label, frame, picture and dialog it showed, and keeps what the pupil has earned.
class ModeController {
  public:
    virtual ~ModeController() = default;

    virtual void start() = 0;
    virtual void stop() = 0;

    // The pointer moved over scene region `region`, at `at` twips inside it.
    virtual void regionHovered(int region, QPoint at) {
        (void)region;
        (void)at;
    }
    // A left click on `region` that the click rules let through; `index` is the word index it
    // acts on (the region, the object it is a piece of, or a topic's own shift).
    virtual void regionClicked(int region, int index) {
        (void)region;
        (void)index;
    }
    // A left click on the floating label.
    virtual void labelClicked() {}
    // The pointer moved over the scene outside the regions, the window margin or the label.
    virtual void pointerLeft() {}
};

} // namespace wortblick
