#include "SceneLayout.h"

#include <QFile>
#include <QHash>
#include <QMutex>

// The scene files are a resource of this static library; pull them in before the first read.
static void initSceneResources() {
    Q_INIT_RESOURCE(scenes);
}

namespace wortblick {

namespace {

SceneLayout readSceneFile(const QString& form) {
    initSceneResources();
    QFile file(":/scenes/" + form + ".json");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString error;
    std::optional<SceneLayout> layout = parseSceneLayout(file.readAll(), &error);
    if (!layout) {
        qWarning("Scene %s: %s", qPrintable(form), qPrintable(error));
        return {};
    }
    return *layout;
}

} // namespace

// Each scene is read once: the index page asks for it when the pointer comes to a title, the
// topic screen again when it opens, and a map's outlines take milliseconds to read. The
// layouts share their lists with the copies handed out, so keeping them costs little.
SceneLayout sceneLayout(const QString& form) {
    static QMutex mutex;
    static QHash<QString, SceneLayout> read;
    const QMutexLocker lock(&mutex);
    if (const auto it = read.constFind(form); it != read.cend())
        return *it;
    return *read.insert(form, readSceneFile(form));
}

} // namespace wortblick
