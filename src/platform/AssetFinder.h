#pragma once

#include <QString>

namespace wortblick {

// Finds a content file by a name relative to a base folder (the Sounds or Pictures folder).
// Names may separate folders with "\" or "/" and are matched without regard to letter case,
// segment by segment. A name can never reach outside its folder: absolute names and ".."
// segments are refused, and so is a symbolic link that leads out of the folder.
class AssetFinder {
  public:
    explicit AssetFinder(QString baseDir = {}) : baseDir_(std::move(baseDir)) {}

    const QString& baseDir() const { return baseDir_; }

    // The full path of the existing file, or an empty string.
    QString find(const QString& name) const;

  private:
    QString baseDir_;
};

} // namespace wortblick
