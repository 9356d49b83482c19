// Reads every scene file given and names the first fault of each (file, line and column where
// the text is no JSON). Exits 1 when any file is malformed, before the files go into the program.
//
// scenecheck [--stamp FILE] SCENE...

#include "content/SceneLayout.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

using namespace wortblick;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList files = app.arguments().mid(1);
    QString stamp;
    if (files.size() >= 2 && files.first() == "--stamp") {
        stamp = files[1];
        files = files.mid(2);
    }
    bool ok = true;
    for (const QString& path : files) {
        QFile file(path);
        QString error;
        if (!file.open(QIODevice::ReadOnly))
            error = "cannot be read";
        else if (!parseSceneLayout(file.readAll(), &error))
            ok = false;
        if (!error.isEmpty()) {
            fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
            ok = false;
        }
    }
    if (ok && !stamp.isEmpty()) {
        QFile out(stamp);
        if (!out.open(QIODevice::WriteOnly))
            return 1;
    }
    return ok ? 0 : 1;
}
