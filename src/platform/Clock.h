#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>

namespace wortblick {

// What a Timer needs from the clock it runs on: a countdown that calls back when it expires.
class TimerBackend {
  public:
    virtual ~TimerBackend() = default;
    // Starts a new countdown of intervalMs, replacing any running one.
    virtual void arm(int intervalMs) = 0;
    virtual void disarm() = 0;
};

// The source of time for every Timer. The program runs on RealClock; tests on VirtualClock.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual qint64 nowMs() const = 0;
    virtual std::unique_ptr<TimerBackend> makeBackend(std::function<void()> expired) = 0;
};

} // namespace wortblick
