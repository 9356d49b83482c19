#pragma once

#include "AheadCache.h"
#include "AssetFinder.h"

#include <QImage>
#include <QPixmap>
#include <memory>

namespace wortblick {

// Loads pictures by a name relative to the Pictures folder. When the exact file is missing,
// the same stem with .png, .jpg, .bmp or .gif is tried, so generated content may be PNG while
// the names in the tables stay as they are. A missing or unreadable picture gives a null pixmap,
// and so does one wider or higher than MaxPictureSide, or a name that is no plain file.
//
// Large pictures (the scenes) can also be had scaled for the box they fill: scaled once per
// size, by a worker thread ahead of time when prepareScaled() named them, else when asked for,
// and kept for the most recently used, at most ScaledCacheBytes (two scenes at 96 dpi).
class PictureLoader {
  public:
    static constexpr qsizetype ScaledCacheBytes = 6 << 20;
    // The largest picture side that is read (a scene at four times the size it is shown).
    static constexpr int MaxPictureSide = 8000;

    explicit PictureLoader(AssetFinder pictures);
    virtual ~PictureLoader();

    // The file that load() would read, or an empty string.
    QString resolve(const QString& name) const;
    virtual QPixmap load(const QString& name) const;

    // The picture fitted into a box of that logical size at that density, keeping its
    // proportions, from the top left; a null image for a missing or unreadable picture.
    QImage scaled(const QString& name, QSize box, qreal density) const;
    void prepareScaled(const QString& name, QSize box, qreal density) const;
    // Blocks until the pictures named to prepareScaled() are made (for benchmarks and tests).
    void waitPrepared() const { scaled_->waitIdle(); }

    // The size in device pixels of a picture of that logical size fitted into the box.
    static QSize fittedSize(QSizeF picture, QSize box, qreal density);

  private:
    QImage read(const QString& name) const;
    std::optional<QImage> makeScaled(const QString& key) const;

    AssetFinder pictures_;
    std::unique_ptr<AheadCache<QImage>> scaled_; // by "width height density name"
};

} // namespace wortblick
