#pragma once

#include "platform/Clock.h"
#include "platform/VirtualClock.h"

#include <functional>
#include <memory>
#include <set>

namespace wortblick {
class TopicScreen;
}

namespace wortblick::test {

// The virtual clock, knowing whose timers it runs: every timer made while `owner` is set
// belongs to that topic screen and mode (mode 0: the screen itself). Before such a timer
// fires, onFire is asked whether its owner may still have it running.
class WatchedClock : public Clock {
  public:
    struct Owner {
        TopicScreen* screen = nullptr;
        int mode = 0;
    };
    // A watched timer that runs: its owner and its interval.
    using Visit = std::function<void(const Owner& owner, int intervalMs)>;

    explicit WatchedClock(VirtualClock& time) : time_(time) {}

    qint64 nowMs() const override { return time_.nowMs(); }
    std::unique_ptr<TimerBackend> makeBackend(std::function<void()> expired) override;

    // The timers made from now on belong to this owner (none: nobody is watched).
    std::shared_ptr<const Owner> owner;
    Visit onFire;

    // Calls `visit` for every watched timer that is running now.
    void forEachRunning(const Visit& visit) const;

  private:
    class Backend;
    VirtualClock& time_;
    std::set<const Backend*> watched_;
};

} // namespace wortblick::test
