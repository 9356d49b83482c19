// Reads every scene file given and names the first fault of each (file, line and column where
// the text is no JSON). Exits 1 when any file is malformed, before the files go into the program.
// With --geometry, writes for each file the part the program reads (the picture's size, the
// regions with their outlines, frames, arrows and controls) to DIR under the same name: the
// drawing stays with the renderer, and a map opens without parsing its artwork.
//
// scenecheck [--geometry DIR] SCENE...

#include "content/SceneLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStringList>

using namespace wortblick;

namespace {

// The keys of a scene file that the program reads; the others describe the drawing.
const char* const geometryKeys[] = {"picture",        "regions", "frames",
                                    "sentenceFrames", "arrows",  "controls"};

bool writeGeometry(const QByteArray& text, const QString& path) {
    const QJsonObject scene = QJsonDocument::fromJson(text).object();
    QJsonObject geometry;
    for (const char* key : geometryKeys)
        if (scene.contains(QLatin1String(key)))
            geometry.insert(QLatin1String(key), scene[QLatin1String(key)]);
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly) &&
           out.write(QJsonDocument(geometry).toJson(QJsonDocument::Compact)) >= 0 && out.commit();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList files = app.arguments().mid(1);
    QString geometryDir;
    if (files.size() >= 2 && files.first() == "--geometry") {
        geometryDir = files[1];
        files = files.mid(2);
    }
    bool ok = true;
    QList<QByteArray> texts;
    for (const QString& path : files) {
        QFile file(path);
        QString error;
        if (!file.open(QIODevice::ReadOnly))
            error = "cannot be read";
        else if (texts << file.readAll(); !parseSceneLayout(texts.last(), &error))
            ok = false;
        if (!error.isEmpty()) {
            fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
            ok = false;
        }
    }
    if (!ok || geometryDir.isEmpty())
        return ok ? 0 : 1;
    QDir().mkpath(geometryDir);
    for (qsizetype k = 0; k < files.size(); ++k) {
        const QString out = geometryDir + '/' + QFileInfo(files[k]).fileName();
        if (!writeGeometry(texts[k], out)) {
            fprintf(stderr, "%s: cannot be written\n", qPrintable(out));
            return 1;
        }
    }
    return 0;
}
