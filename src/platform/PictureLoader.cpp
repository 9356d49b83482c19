#include "PictureLoader.h"

#include <QFileInfo>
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

QImage PictureLoader::read(const QString& name) const {
    const QString path = resolve(name);
    // Only a plain file is read: a pipe or a device under a picture's name would never end.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // The size comes from the file's header: a picture larger than any the program shows is
    // taken as damaged before any of it is decoded.
    const QSize size = reader.size();
    if (size.width() > MaxPictureSide || size.height() > MaxPictureSide)
        return {};
    reader.setAllocationLimit(int(qint64(MaxPictureSide) * MaxPictureSide * 4 >> 20) + 1);
    return reader.read();
}

QPixmap PictureLoader::load(const QString& name) const {
    return QPixmap::fromImage(read(name));
}

namespace {
QString scaledKey(const QString& name, QSize box, qreal density) {
    return QStringLiteral("%1 %2 %3 %4").arg(box.width()).arg(box.height()).arg(density).arg(name);
}
} // namespace

QSize PictureLoader::fittedSize(QSizeF picture, QSize box, qreal density) {
    picture.scale(QSizeF(box), Qt::KeepAspectRatio);
    return (picture * density).toSize();
}

// Runs on the cache's worker thread as well as on the user interface thread.
std::optional<QImage> PictureLoader::makeScaled(const QString& key) const {
    const QStringList parts = key.split(' ');
    const QSize box(parts[0].toInt(), parts[1].toInt());
    const qreal density = parts[2].toDouble();
    const QString name = key.section(' ', 3);
    QImage picture = read(name);
    if (picture.isNull())
        return std::nullopt;
    // The format a window is painted from, so that showing it needs no conversion.
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                : QImage::Format_RGB32);
    QImage shown = picture.scaled(fittedSize(picture.size(), box, density), Qt::IgnoreAspectRatio,
                                  Qt::SmoothTransformation);
    shown.setDevicePixelRatio(density);
    return shown;
}

PictureLoader::PictureLoader(AssetFinder pictures)
    : pictures_(std::move(pictures)),
      scaled_(std::make_unique<AheadCache<QImage>>(
          [this](const QString& key) { return makeScaled(key); },
          [](const QImage& image) { return image.sizeInBytes(); }, ScaledCacheBytes)) {}

PictureLoader::~PictureLoader() = default;

QImage PictureLoader::scaled(const QString& name, QSize box, qreal density) const {
    return scaled_->get(scaledKey(name, box, density)).value_or(QImage());
}

void PictureLoader::prepareScaled(const QString& name, QSize box, qreal density) const {
    // Only the newest few are queued: the pointer may cross many titles on its way.
    scaled_->prepare({scaledKey(name, box, density)}, 2);
}

} // namespace wortblick
