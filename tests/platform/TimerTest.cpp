/*
 * Checks a timer run by a virtual clock that the test advances by hand, so every firing is stamped
 * with the exact virtual time it fell due. Each case registers a handler with onTimeout, starts
 * the timer, advances the clock and compares what the handlers recorded, including handlers that
 * stop, restart or delete their own timer.
 */
#include "platform/Timer.h"
#include "platform/VirtualClock.h"

#include <QTest>

using namespace wortblick;

class TimerTest : public QObject {
    Q_OBJECT
  private slots:
    void repeatsUntilStopped() {
        VirtualClock clock;
        Timer timer(clock, 100);
        QList<qint64> fired;
        timer.onTimeout([&] { fired << clock.nowMs(); });
        timer.start();
        clock.advance(350);
        // Advancing 350 ms steps through each deadline in turn, so the stamps are 100, 200 and
        // 300, and the 50 ms left over fire nothing.
        QCOMPARE(fired, (QList<qint64>{100, 200, 300}));
        timer.stop();
        clock.advance(500);
        QCOMPARE(fired.size(), 3);
    }

    void startOnRunningTimerKeepsCountdown() {
        VirtualClock clock;
        Timer timer(clock, 300);
        QList<qint64> fired;
        timer.onTimeout([&] {
            fired << clock.nowMs();
            timer.stop();
        });
        timer.start();
        clock.advance(200);
        timer.start(); // still running: the countdown goes on
        clock.advance(200);
        QCOMPARE(fired, (QList<qint64>{300}));

        timer.start();
        clock.advance(100);
        timer.stop();
        // The start at 400 is due at 700; stopping at 500 and starting again moves the deadline to
        // 800, which the advances to 750 and then 800 show.
        timer.start(); // stop then start begins a new countdown
        clock.advance(250);
        QCOMPARE(fired.size(), 1);
        clock.advance(50);
        QCOMPARE(fired, (QList<qint64>{300, 800}));
    }

    void setIntervalRestartsRunningTimer() {
        VirtualClock clock;
        Timer timer(clock, 20);
        QList<qint64> fired;
        // The music timer pattern: the first tick sets the long interval.
        timer.onTimeout([&] {
            fired << clock.nowMs();
            // The new interval counts from the tick that sets it: 20 + 1000 = 1020, then 2020, and
            // the advance ends at 2100 before a fourth.
            timer.setInterval(1000);
        });
        timer.start();
        clock.advance(2100);
        QCOMPARE(fired, (QList<qint64>{20, 1020, 2020}));

        timer.stop();
        timer.setInterval(50); // a stopped timer only takes the interval
        clock.advance(100);
        QCOMPARE(fired.size(), 3);
        QCOMPARE(timer.interval(), 50);
    }

    void dueTimersFireInDeadlineThenStartOrder() {
        VirtualClock clock;
        Timer a(clock, 30), b(clock, 30), c(clock, 10);
        QStringList order;
        a.onTimeout([&] {
            order << "a";
            a.stop();
        });
        b.onTimeout([&] {
            order << "b";
            b.stop();
        });
        // c starts a further timer that falls due within the same advance
        Timer d(clock, 5);
        d.onTimeout([&] {
            order << QStringLiteral("d@%1").arg(clock.nowMs());
            d.stop();
        });
        c.onTimeout([&] {
            order << "c";
            c.stop();
            d.start();
        });
        b.start();
        a.start();
        c.start();
        clock.advance(100);
        // c is due first at 10 and starts d, due at 15, within the same advance; a and b share the
        // deadline 30 and fire in start order, b first.
        QCOMPARE(order, (QStringList{"c", "d@15", "b", "a"}));
        QCOMPARE(clock.nowMs(), 100);
    }

    void handlerMayDestroyItsTimer() {
        VirtualClock clock;
        auto* timer = new Timer(clock, 10);
        int fired = 0;
        timer->onTimeout([&] {
            ++fired;
            delete timer;
        });
        timer->start();
        clock.advance(100);
        // Only one firing is counted, so the rest of the advance no longer reaches the deleted
        // timer.
        QCOMPARE(fired, 1);
    }
};

QTEST_GUILESS_MAIN(TimerTest)
#include "TimerTest.moc"
