#include "Timer.h"

namespace wortblick {

Timer::Timer(Clock& clock, int intervalMs)
    : backend_(clock.makeBackend([this] { expired(); })), intervalMs_(intervalMs) {}

Timer::~Timer() {
    backend_->disarm();
}

void Timer::start() {
    if (running_)
        return;
    running_ = true;
    backend_->arm(intervalMs_);
}

void Timer::stop() {
    running_ = false;
    backend_->disarm();
}

void Timer::setInterval(int intervalMs) {
    intervalMs_ = intervalMs;
    if (running_)
        backend_->arm(intervalMs_);
}

void Timer::expired() {
    // The backend has already re-armed itself for the next period; the handler may stop the
    // timer, restart it or change its interval.
    // A copy: the handler may destroy this timer together with its screen.
    if (running_ && handler_) {
        auto handler = handler_;
        handler();
    }
}

} // namespace wortblick
