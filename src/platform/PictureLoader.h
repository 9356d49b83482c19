#pragma once

#include "AssetFinder.h"

#include <QPixmap>

namespace wortblick {

// Loads pictures by a name relative to the Pictures folder. When the exact file is missing,
// the same stem with .png, .jpg, .bmp or .gif is tried, so generated content may be PNG while
// the names in the tables stay as they are. A missing or unreadable picture gives a null pixmap.
class PictureLoader {
  public:
    explicit PictureLoader(AssetFinder pictures) : pictures_(std::move(pictures)) {}
    virtual ~PictureLoader() = default;

    // The file that load() would read, or an empty string.
    QString resolve(const QString& name) const;
    virtual QPixmap load(const QString& name) const;

  private:
    AssetFinder pictures_;
};

} // namespace wortblick
