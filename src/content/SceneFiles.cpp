#include "SceneLayout.h"

#include <QFile>

// The scene files are a resource of this static library; pull them in before the first read.
static void initSceneResources() {
    Q_INIT_RESOURCE(scenes);
}

namespace wortblick {

SceneLayout sceneLayout(const QString& form) {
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

} // namespace wortblick
