#pragma once

#include "Clock.h"

#include <list>

namespace wortblick {

// A clock for tests: time moves only when advance() is called. Due timers fire in deadline
// order (ties in the order they were armed), including timers armed by handlers during the
// advance.
class VirtualClock : public Clock {
  public:
    qint64 nowMs() const override { return now_; }
    std::unique_ptr<TimerBackend> makeBackend(std::function<void()> expired) override;

    void advance(qint64 ms);
    void advanceTo(qint64 ms) { advance(ms - now_); }
    // How many timers are running now.
    int runningTimers() const;

  private:
    struct Entry {
        std::function<void()> expired;
        int intervalMs = 0;
        qint64 deadline = 0;
        quint64 armOrder = 0;
        bool armed = false;
    };
    class Backend;

    Entry* nextDue(qint64 limit);

    std::list<Entry> entries_;
    qint64 now_ = 0;
    quint64 armCount_ = 0;
};

} // namespace wortblick
