// How fast the program answers: from process start to the title screen painted, and from a
// click on a topic title to the topic screen painted. Medians of repeated runs, in ms.
//
//   wortblick_bench [runs]          measures both and prints the medians
//   wortblick_bench --title-child   (internal) starts like the program, prints when painted

#include "app/IndexPage.h"
#include "app/Main.h"
#include "app/Titles.h"
#include "platform/RealPlatform.h"
#include "state/AppState.h"
#include "topic/TopicScreen.h"
#include "topics/TopicScreenFactory.h"
#include "widgets/Widgets.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <cstdio>

using namespace wortblick;

namespace {

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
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
    explicit Run(const QString& appDir)
        : machine(appDir), app(machine.platform),
          start(app, appDir,
                [this](int topic, TopicHost& host) { return makeTopicScreen(app, topic, host); }) {
        app.endProgram = [] {};
        start.start();
    }
    RealPlatform machine;
    AppState app;
    Main start;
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

double measureTitle(const QString& program) {
    QProcess child;
    QElapsedTimer elapsed;
    elapsed.start();
    child.start(program, {"--title-child"});
    child.waitForReadyRead(20000);
    const double ms = elapsed.nsecsElapsed() / 1e6;
    child.waitForFinished(20000);
    return ms;
}

QList<double> measureTopics(const QString& appDir, int runs) {
    Run run(appDir);
    Main& start = run.start;
    IndexPage& page = start.indexPage();
    start.titles().hide();
    page.show();
    QTest::qWait(200);

    QList<double> times;
    const int topics[] = {Bathroom, LivingRoom, Kitchen, Bedroom, Pets, House, School, Europe};
    for (int round = 0; round < runs; ++round) {
        for (int topic : topics) {
            QElapsedTimer elapsed;
            PaintWatch watch([&](QObject* o) {
                return page.topicScreen() && isInside(o, &page.topicScreen()->window());
            });
            elapsed.start();
            QTest::mouseClick(page.pageSelector(topic), Qt::LeftButton, {}, QPoint(5, 5));
            while (!watch.painted)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            times << elapsed.nsecsElapsed() / 1e6;
            static_cast<TopicScreen&>(page.topicScreen()->window()).modeSwitch(MenuMode);
            QTest::qWait(50);
        }
    }
    return times;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The program's content lies beside the program, in the build folder.
    const QString appDir = QCoreApplication::applicationDirPath() + '/';
    if (argc > 1 && QByteArray(argv[1]) == "--title-child")
        return titleChild(appDir);

    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 11;
    QList<double> title;
    for (int i = 0; i < runs; ++i)
        title << measureTitle(QCoreApplication::applicationFilePath());
    const QList<double> topic = measureTopics(appDir, runs);
    std::printf(
        "process start to title screen painted: median %.1f ms (%d runs, min %.1f, max %.1f)\n",
        median(title), int(title.size()), *std::min_element(title.begin(), title.end()),
        *std::max_element(title.begin(), title.end()));
    std::printf(
        "click on a title to topic screen painted: median %.1f ms (%d opens, min %.1f, max %.1f)\n",
        median(topic), int(topic.size()), *std::min_element(topic.begin(), topic.end()),
        *std::max_element(topic.begin(), topic.end()));
    return 0;
}
