/*
 * Wraps each timer of the virtual clock so the test knows whose it is: a timer takes the owner set
 * on the clock when it is made, reports each firing to onFire before its handler runs, and stays
 * in a set while it lives, so forEachRunning can list the armed ones with their intervals.
 */
#include "WatchedClock.h"

namespace wortblick::test {

class WatchedClock::Backend : public TimerBackend {
  public:
    Backend(WatchedClock& clock, std::shared_ptr<const Owner> owner, std::function<void()> expired)
        : clock_(clock), owner_(std::move(owner)) {
        inner_ = clock.time_.makeBackend([this, expired = std::move(expired)] {
            armed_ = true; // a repeating timer stays armed unless its handler stops it
            if (owner_ && clock_.onFire)
                clock_.onFire(*owner_, intervalMs_);
            expired();
        });
        // Only timers made while an owner is set are watched; the destructor erases them, so the
        // set never holds a freed backend.
        if (owner_)
            clock_.watched_.insert(this);
    }
    ~Backend() override { clock_.watched_.erase(this); }

    void arm(int intervalMs) override {
        armed_ = true;
        intervalMs_ = intervalMs;
        inner_->arm(intervalMs);
    }
    void disarm() override {
        armed_ = false;
        inner_->disarm();
    }

    bool armed() const { return armed_; }
    int intervalMs() const { return intervalMs_; }
    const Owner& owner() const { return *owner_; }

  private:
    WatchedClock& clock_;
    std::shared_ptr<const Owner> owner_;
    std::unique_ptr<TimerBackend> inner_;
    bool armed_ = false;
    int intervalMs_ = 0;
};

std::unique_ptr<TimerBackend> WatchedClock::makeBackend(std::function<void()> expired) {
    // The owner is read only here, so it must be set before a screen or controller creates its
    // timers.
    return std::make_unique<Backend>(*this, owner, std::move(expired));
}

void WatchedClock::forEachRunning(const Visit& visit) const {
    for (const Backend* backend : watched_)
        if (backend->armed())
            visit(backend->owner(), backend->intervalMs());
}

} // namespace wortblick::test
