#include "PictureLoader.h"

#include <QImageReader>

namespace wortblick {

QString PictureLoader::resolve(const QString& name) const {
    if (QString exact = pictures_.find(name); !exact.isEmpty())
        return exact;
    const int dot = name.lastIndexOf('.');
    const int separator = std::max(name.lastIndexOf('/'), name.lastIndexOf('\\'));
    const QString stem = dot > separator ? name.left(dot) : name;
    for (const char* extension : {".png", ".jpg", ".bmp", ".gif"}) {
        if (QString path = pictures_.find(stem + QLatin1String(extension)); !path.isEmpty())
            return path;
    }
    return {};
}

QPixmap PictureLoader::load(const QString& name) const {
    const QString path = resolve(name);
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return QPixmap::fromImage(reader.read());
}

} // namespace wortblick
