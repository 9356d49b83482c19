// What a scene's click regions cost: reading the scene file, making its click frames (with the
// masks of outlined regions) as a topic screen does when it opens, and finding the frame under
// the pointer as Qt does for every movement. Medians of repeated runs, per scene file given.
//
// wortblick_scene_bench SCENE.json...   (on the offscreen platform or Xvfb)

#include "content/SceneLayout.h"
#include "content/TopicCatalogue.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "topic/SceneMarks.h"
#include "widgets/Widgets.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>

using namespace wortblick;

namespace {

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const PictureLoader pictures{AssetFinder()};
    for (const QString& path : app.arguments().mid(1)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot be read\n", qPrintable(path));
            return 1;
        }
        const QByteArray text = file.readAll();
        const QString form = QFileInfo(path).completeBaseName();
        const TopicInfo* topic = &topicInfo(0);
        for (int t = 0; t < TopicCount; ++t)
            if (topicInfo(t).form == form)
                topic = &topicInfo(t);
        QList<double> reads, frames, hits;
        std::optional<SceneLayout> layout;
        for (int run = 0; run < 21; ++run) {
            QElapsedTimer timer;
            timer.start();
            layout = parseSceneLayout(text);
            reads << timer.nsecsElapsed() / 1e6;
            if (!layout) {
                std::fprintf(stderr, "%s: malformed\n", qPrintable(path));
                return 1;
            }
            PictureBox picture1(nullptr, Qt::white);
            picture1.resize(px(layout->picture));
            timer.restart();
            SceneMarks marks(picture1, *layout, *topic, pictures);
            frames << timer.nsecsElapsed() / 1e6;
            // The pointer moving over the scene: the frame under each of 2000 places.
            QRandomGenerator random(run);
            timer.restart();
            int found = 0;
            for (int k = 0; k < 2000; ++k)
                found += picture1.childAt(random.bounded(picture1.width()),
                                          random.bounded(picture1.height())) != nullptr;
            hits << timer.nsecsElapsed() / 1e3 / 2000;
            if (found == 0)
                std::fprintf(stderr, "%s: no frame found\n", qPrintable(path));
        }
        int outlined = 0, corners = 0;
        for (const SceneRegion& r : layout->regions) {
            outlined += !r.outline.isEmpty();
            for (const ScenePolygon& p : r.outline)
                corners += int(p.size());
        }
        std::printf("%s: %lld regions (%d outlined, %d corners): read %.2f ms, click frames "
                    "%.2f ms, frame under the pointer %.2f us (medians of 21 runs)\n",
                    qPrintable(path), qlonglong(layout->regions.size()), outlined, corners,
                    median(reads), median(frames), median(hits));
    }
    return 0;
}
