#pragma once

#include "Clock.h"

#include <QElapsedTimer>

namespace wortblick {

// Time from Qt's event loop, with precise timers.
class RealClock : public Clock {
  public:
    RealClock() { elapsed_.start(); }
    qint64 nowMs() const override { return elapsed_.elapsed(); }
    std::unique_ptr<TimerBackend> makeBackend(std::function<void()> expired) override;

  private:
    QElapsedTimer elapsed_;
};

} // namespace wortblick
