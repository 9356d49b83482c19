#pragma once

#include "platform/Timer.h"

#include <QPoint>
#include <optional>

class QWidget;

namespace wortblick {

class Clock;

// A picture that stands in for a tooltip (the Polish word of a heading or a question): 700 ms
// after the pointer rests on its label (TimerLabel) it shows `below` twips below and 240 left of
// the pointer. Moving elsewhere hides it.
class HoverPicture {
  public:
    HoverPicture(Clock& clock, QWidget& picture, QWidget& label, int below = 315);

    // The pointer moved over the label, at `at` twips inside it.
    void pointerOnLabel(QPoint at);
    // The pointer moved somewhere else.
    void pointerAway();
    // The picture's left edge is held between these (twips, in its parent).
    void holdLeftBetween(int least, int most) { leftRange_ = {least, most}; }

    Timer timerLabel;

  private:
    void show();

    QWidget& picture_;
    QWidget& label_;
    int below_;
    QPoint pointer_;
    std::optional<std::pair<int, int>> leftRange_;
};

} // namespace wortblick
