/*
 * Provides the clock's timers as precise QTimers whose timeout calls the given function; each
 * backend owns its timer.
 */
#include "RealClock.h"

#include <QTimer>

namespace wortblick {

namespace {

class QtTimerBackend : public TimerBackend {
  public:
    explicit QtTimerBackend(std::function<void()> expired) {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, std::move(expired));
    }
    // Starting a running QTimer restarts it, so arming again replaces the old interval.
    void arm(int intervalMs) override { timer_.start(intervalMs); }
    void disarm() override { timer_.stop(); }

  private:
    QTimer timer_;
};

} // namespace

std::unique_ptr<TimerBackend> RealClock::makeBackend(std::function<void()> expired) {
    return std::make_unique<QtTimerBackend>(std::move(expired));
}

} // namespace wortblick
