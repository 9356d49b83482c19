#include "Monkey.h"

#include <QRandomGenerator>
#include <QTest>

using namespace wortblick::test;

namespace {
QtMessageHandler testLog = nullptr;
// The offscreen platform says so at each raise() and keyboard grab: thousands of lines.
void withoutPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.startsWith(QLatin1String("This plugin does not support")))
        testLog(type, context, text);
}
} // namespace

// A child at the keyboard and mouse: seeded random input over whole runs of the program.
// WORTBLICK_MONKEY_SEED replays a run; WORTBLICK_MONKEY_STEPS sets its length.
class MonkeyTest : public QObject {
    Q_OBJECT
  private slots:
    void nothingBreaksUnderRandomInput() {
        bool given = false;
        quint64 seed = qEnvironmentVariable("WORTBLICK_MONKEY_SEED").toULongLong(&given);
        if (!given)
            seed = QRandomGenerator::system()->generate64();
        bool stepsGiven = false;
        long steps = qEnvironmentVariable("WORTBLICK_MONKEY_STEPS").toLong(&stepsGiven);
        if (!stepsGiven || steps <= 0)
            steps = 20000;

        // Said first, so that a crash or a hang can be replayed too.
        qInfo("seed %llu, %ld steps (replay: scripts/monkey.sh %ld %llu)",
              static_cast<unsigned long long>(seed), steps, steps,
              static_cast<unsigned long long>(seed));
        testLog = qInstallMessageHandler(withoutPlatformNotes);
        const MonkeyResult result = runMonkey(seed, steps);
        qInstallMessageHandler(testLog);
        qInfo("%ld steps, %d runs, %d topics opened, %d topic modes started", result.steps,
              result.runs, result.topicsOpened, result.modesStarted);
        if (!result.failure.isEmpty()) {
            const QString report =
                QStringLiteral("%1\nafter these steps:\n  %2\nreplay: scripts/monkey.sh %3 %4")
                    .arg(result.failure, result.lastSteps.join(QStringLiteral("\n  ")))
                    .arg(steps)
                    .arg(seed);
            QFAIL(qPrintable(report));
        }
    }
};

QTEST_MAIN(MonkeyTest)
#include "MonkeyTest.moc"
