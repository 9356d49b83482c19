// How fast the program answers, as medians and 95th percentiles of repeated runs in ms:
// process start to the title screen painted, against a bare Qt window started the same way;
// a click on a topic title to the topic screen painted; resident memory after every topic was
// opened once. The sound figures come from bench/sound_latency.py, which runs --sound-child.
//
//   wortblick_bench [runs]          measures and prints one line per figure
//   wortblick_bench --title-child   (internal) starts like the program, prints when painted
//   wortblick_bench --sound-child   (internal) plays a fixed schedule of sounds, printing each
//                                   one's due time (CLOCK_MONOTONIC, ms) as its timer fires
//   wortblick_bench --idle [seconds] the program at rest on the index page with the music off,
//                                   then in a topic: the share of a core used and the
//                                   threads' context switches a second (30 s each)
//   wortblick_bench --maximised [runs] topic openings with the index page maximised (under a
//                                   window manager), so that every topic opens scaled

#include "Program.h"
#include "app/IndexPage.h"
#include "app/Main.h"
#include "app/Titles.h"
#include "content/SoundNames.h"
#include "content/TopicCatalogue.h"
#include "platform/RealPlatform.h"
#include "platform/Timer.h"
#include "state/AppState.h"
#include "topic/TopicScreen.h"
#include "widgets/Widgets.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

using namespace wortblick;

namespace {

// The value below which that share of the values lie (nearest rank).
double percentile(QList<double> values, double share) {
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto rank = qsizetype(std::ceil(share * double(values.size())));
    return values[std::clamp<qsizetype>(rank - 1, 0, values.size() - 1)];
}

void printFigure(const char* what, const QList<double>& values, const char* unit = "ms") {
    std::printf("%s: median %.1f %s, p95 %.1f %s (%d samples, max %.1f)\n", what,
                percentile(values, 0.5), unit, percentile(values, 0.95), unit, int(values.size()),
                *std::max_element(values.begin(), values.end()));
}

double residentMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

// Calls `painted` once the first paint event of any widget inside `window` has been handled.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(std::function<bool(QObject*)> inside) : inside_(std::move(inside)) {
        qApp->installEventFilter(this);
    }
    bool painted = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!painted && event->type() == QEvent::Paint && inside_(watched))
            painted = true;
        return false;
    }

  private:
    std::function<bool(QObject*)> inside_;
};

bool isInside(QObject* object, const QWidget* window) {
    for (QObject* o = object; o; o = o->parent()) {
        if (o == window)
            return true;
    }
    return false;
}

// A run of the program as main() starts it, with the real platform.
struct Run {
    explicit Run(const QString& appDir) : program(appDir), start(program.main()) {
        program.app().endProgram = [] {};
        program.start();
    }
    Program program;
    Main& start;
};

int titleChild(const QString& appDir) {
    Run run(appDir);
    Main& start = run.start;
    PaintWatch watch([&](QObject* o) { return isInside(o, &start.titles()); });
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents(); // let the paint reach the screen
    std::puts("painted");
    std::fflush(stdout);
    return 0;
}

double measureStart(const QString& program, const QStringList& arguments) {
    QProcess child;
    QElapsedTimer elapsed;
    elapsed.start();
    child.start(program, arguments);
    child.waitForReadyRead(20000);
    const double ms = elapsed.nsecsElapsed() / 1e6;
    child.waitForFinished(20000);
    return ms;
}

struct TopicFigures {
    QList<double> firstOpen;   // each topic's first opening, in catalogue order
    QList<double> opens;       // all openings after the first round
    double startMegabytes = 0; // the index page showing, before any topic
    double indexMegabytes = 0;
    double topicMegabytes = 0;
};

// Opens topics as a pupil would: the pointer comes to rest on the title, and a moment later
// (the time a child takes to click) it clicks; the time runs from the click to the topic screen
// painted. Every topic is opened once, then the scene topics again for the given rounds.
TopicFigures measureTopics(const QString& appDir, int rounds, bool maximised = false) {
    Run run(appDir);
    Main& start = run.start;
    IndexPage& page = start.indexPage();
    start.titles().hide();
    if (maximised) {
        // Maximised by the window manager, as a pupil's click on its button does; the topics
        // open maximised and scaled as the page is.
        page.show();
        QTest::qWait(300);
        page.showMaximized();
        if (!QTest::qWaitFor([&] { return page.isMaximized(); }, 5000))
            std::puts("the window manager did not maximise the page");
    } else {
        page.show();
    }
    QTest::qWait(300);

    const auto open = [&](int topic) {
        QTest::mouseMove(page.pageSelector(topic), QPoint(5, 5));
        QTest::qWait(200);
        QElapsedTimer elapsed;
        PaintWatch watch([&](QObject* o) {
            return page.topicScreen() && isInside(o, &page.topicScreen()->window());
        });
        elapsed.start();
        QTest::mouseClick(page.pageSelector(topic), Qt::LeftButton, {}, QPoint(5, 5));
        while (!watch.painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return elapsed.nsecsElapsed() / 1e6;
    };
    const auto close = [&] {
        static_cast<TopicScreen&>(page.topicScreen()->window()).modeSwitch(MenuMode);
        QTest::qWait(100);
    };

    TopicFigures figures;
    figures.startMegabytes = residentMegabytes();
    for (int topic = 0; topic < TopicCount; ++topic) {
        figures.firstOpen << open(topic);
        QTest::qWait(100);
        if (topic == TopicCount - 1)
            figures.topicMegabytes = residentMegabytes();
        close();
    }
    QTest::qWait(300);
    figures.indexMegabytes = residentMegabytes();
    const int topics[] = {Bathroom, LivingRoom, Kitchen, Bedroom, Pets, House, School, Europe};
    for (int round = 0; round < rounds; ++round) {
        for (int topic : topics) {
            figures.opens << open(topic);
            close();
        }
    }
    return figures;
}

double monotonicMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Sounds on their timers, as the program plays them: the music 20 ms after the window shows,
// the first sound of the run; then titles and words, two of them cutting off the one before.
int soundChild(const QString& appDir) {
    RealPlatform machine(appDir);
    QStringList prepared{QStringLiteral("Music.wav")};
    prepared << topicSoundNames(Bathroom);
    machine.sound.prepare(prepared);
    QWidget window;
    window.resize(400, 300);
    window.show();
    struct Step {
        int atMs;
        const char* name;
    };
    const Step steps[] = {{20, "Music.wav"},
                          {900, "Bathroom\\Bath001.wav"},
                          {1900, "Bathroom\\Bath105.wav"},
                          {2900, "gen101.wav"},
                          {3150, "gen102.wav"},
                          {4200, "Bathroom\\Bath103.wav"},
                          {4400, "Bathroom\\Bath104.wav"},
                          {5600, "Bathroom\\Bath106.wav"},
                          {6800, nullptr}};
    std::vector<std::unique_ptr<Timer>> timers;
    for (const Step& step : steps) {
        auto timer = std::make_unique<Timer>(machine.clock, step.atMs);
        Timer* t = timer.get();
        timer->onTimeout([t, step, &machine] {
            t->stop();
            if (!step.name) {
                QCoreApplication::quit();
                return;
            }
            std::printf("due %.3f %s\n", monotonicMs(), step.name);
            std::fflush(stdout);
            machine.sound.play(QString::fromLatin1(step.name));
        });
        timer->start();
        timers.push_back(std::move(timer));
    }
    return QCoreApplication::exec();
}

// The process's CPU time in ms so far, and the context switches of each of its threads.
std::pair<double, QHash<QString, qint64>> processWork() {
    double cpuMs = 0;
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        const QList<QByteArray> f = line.mid(line.lastIndexOf(')') + 2).split(' ');
        cpuMs = (f.value(11).toDouble() + f.value(12).toDouble()) * 1000.0 / 100.0;
    }
    QHash<QString, qint64> switches;
    for (const QString& task :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(QStringLiteral("/proc/self/task/%1/status").arg(task));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& l : status.readAll().split('\n')) {
            if (l.startsWith("voluntary_ctxt_switches:") ||
                l.startsWith("nonvoluntary_ctxt_switches:"))
                switches[task] += l.mid(l.indexOf(':') + 1).trimmed().toLongLong();
        }
    }
    return {cpuMs, switches};
}

// Runs the event loop alone for ms, as the program's own loop would (QTest::qWait would add
// its own wakeups: it sleeps 10 ms at a time between rounds of events).
void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void printRest(const char* where, int seconds) {
    const auto [cpuBefore, switchesBefore] = processWork();
    QElapsedTimer clock;
    clock.start();
    runFor(seconds * 1000);
    const auto [cpuAfter, switchesAfter] = processWork();
    const double elapsed = double(clock.elapsed());
    // Threads alive at the end; one that ended meanwhile takes its count with it.
    qint64 switches = 0;
    for (auto it = switchesAfter.begin(); it != switchesAfter.end(); ++it)
        switches += it.value() - switchesBefore.value(it.key());
    std::printf("at rest %s over %d s: %.2f %% of a core, %.1f context switches a second\n", where,
                seconds, 100.0 * (cpuAfter - cpuBefore) / elapsed,
                double(switches) * 1000.0 / elapsed);
    std::fflush(stdout);
}

// The program at rest: the index page with the music switched off, then a topic open after
// its title was spoken.
int idle(const QString& appDir, int seconds) {
    Run run(appDir);
    IndexPage& page = run.start.indexPage();
    run.start.titles().hide();
    page.show();
    runFor(500);
    if (run.program.app().musicOn)
        page.musicButton();
    runFor(8000); // the output's way to rest, and what was begun ahead of time done
    printRest("on the index page, music off", seconds);
    QTest::mouseClick(page.pageSelector(Bathroom), Qt::LeftButton, {}, QPoint(5, 5));
    // The title sound, the output's way to rest, and the topic's sounds and the next scenes
    // made ahead (on a loaded machine that takes seconds).
    runFor(10000);
    printRest("in a topic (Bathroom), music off", seconds);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The program's content lies beside the program, in the build folder.
    const QString appDir = QCoreApplication::applicationDirPath() + '/';
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--title-child")
        return titleChild(appDir);
    if (mode == "--sound-child")
        return soundChild(appDir);
    if (mode == "--idle")
        return idle(appDir, argc > 2 ? std::max(1, atoi(argv[2])) : 30);
    if (mode == "--maximised") {
        // Run under a window manager (tests/window/under-openbox.sh), as bench/run.sh does.
        const TopicFigures topics =
            measureTopics(appDir, argc > 2 ? std::max(1, atoi(argv[2])) : 11, true);
        const QSize screen = QGuiApplication::primaryScreen()->size();
        std::printf("maximised on a %d x %d screen:\n", screen.width(), screen.height());
        printFigure("click on a title to topic screen painted, maximised, first opening of each "
                    "topic",
                    topics.firstOpen);
        printFigure("click on a title to topic screen painted, maximised, later openings",
                    topics.opens);
        return 0;
    }

    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 11;
    const QString bare = appDir + "wortblick_bare_window";
    QList<double> title, window, ratio;
    for (int i = 0; i < runs; ++i) {
        title << measureStart(QCoreApplication::applicationFilePath(), {"--title-child"});
        window << measureStart(bare, {});
        ratio << title.last() / window.last();
    }
    printFigure("process start to title screen painted", title);
    printFigure("process start to a bare Qt window painted", window);
    std::printf(
        "title / bare window: %.2f (ratio of the medians; per run: median %.2f, p95 %.2f)\n",
        percentile(title, 0.5) / percentile(window, 0.5), percentile(ratio, 0.5),
        percentile(ratio, 0.95));

    const TopicFigures topics = measureTopics(appDir, runs);
    printFigure("click on a title to topic screen painted, first opening of each topic",
                topics.firstOpen);
    printFigure("click on a title to topic screen painted, later openings", topics.opens);
    std::printf("first topic opened in the run: %.1f ms\n", topics.firstOpen.first());
    std::printf("resident memory: index page at start %.1f MB; after opening all 36 topics, "
                "topic open %.1f MB, index page %.1f MB\n",
                topics.startMegabytes, topics.topicMegabytes, topics.indexMegabytes);
    return 0;
}
