#include "VirtualClock.h"

#include <algorithm>

namespace wortblick {

class VirtualClock::Backend : public TimerBackend {
  public:
    Backend(VirtualClock& clock, std::list<Entry>::iterator entry) : clock_(clock), entry_(entry) {}
    ~Backend() override { clock_.entries_.erase(entry_); }

    void arm(int intervalMs) override {
        // A zero interval would fire for ever at one instant; it waits one millisecond instead.
        entry_->intervalMs = std::max(1, intervalMs);
        entry_->deadline = clock_.now_ + entry_->intervalMs;
        entry_->armOrder = clock_.armCount_++;
        entry_->armed = true;
    }
    void disarm() override { entry_->armed = false; }

  private:
    VirtualClock& clock_;
    std::list<Entry>::iterator entry_;
};

std::unique_ptr<TimerBackend> VirtualClock::makeBackend(std::function<void()> expired) {
    entries_.push_back(Entry{std::move(expired)});
    return std::make_unique<Backend>(*this, std::prev(entries_.end()));
}

VirtualClock::Entry* VirtualClock::nextDue(qint64 limit) {
    Entry* best = nullptr;
    for (auto& e : entries_) {
        if (!e.armed || e.deadline > limit)
            continue;
        if (!best || e.deadline < best->deadline ||
            (e.deadline == best->deadline && e.armOrder < best->armOrder))
            best = &e;
    }
    return best;
}

void VirtualClock::advance(qint64 ms) {
    const qint64 target = now_ + std::max<qint64>(0, ms);
    while (Entry* due = nextDue(target)) {
        now_ = due->deadline;
        // Re-arm for the next period before the handler runs, as a repeating timer does; the
        // handler may disarm or re-arm it.
        due->deadline = now_ + due->intervalMs;
        due->armOrder = armCount_++;
        auto expired = due->expired; // the handler may destroy the timer
        expired();
    }
    now_ = target;
}

int VirtualClock::runningTimers() const {
    int n = 0;
    for (const Entry& e : entries_)
        n += e.armed ? 1 : 0;
    return n;
}

} // namespace wortblick
