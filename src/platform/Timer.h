#pragma once

#include "Clock.h"

#include <functional>
#include <memory>

namespace wortblick {

// A repeating timer in milliseconds.
//
// start() on a running timer keeps its countdown (stop() then start() begins a new one);
// the timer fires again and again until it is stopped; setInterval() on a running timer
// restarts the countdown with the new interval. One-shot steps stop their own timer.
class Timer {
  public:
    Timer(Clock& clock, int intervalMs);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    void onTimeout(std::function<void()> handler) { handler_ = std::move(handler); }

    void start();
    void stop();
    void setEnabled(bool enabled) { enabled ? start() : stop(); }
    bool isRunning() const { return running_; }

    void setInterval(int intervalMs);
    int interval() const { return intervalMs_; }

  private:
    void expired();

    std::unique_ptr<TimerBackend> backend_;
    std::function<void()> handler_;
    int intervalMs_;
    bool running_ = false;
};

} // namespace wortblick
