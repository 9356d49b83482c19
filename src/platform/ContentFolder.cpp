/*
 * Picks the content folder: beside the program if it holds Sounds or Pictures, else
 * ../share/wortblick if it does, else beside again.
 */
#include "ContentFolder.h"

#include <QDir>
#include <QFileInfo>

namespace wortblick {

namespace {
bool holdsContent(const QString& dir) {
    return QFileInfo(dir + "Sounds").isDir() || QFileInfo(dir + "Pictures").isDir();
}
} // namespace

QString contentFolder(const QString& programDir) {
    const QString beside = QDir::cleanPath(programDir) + '/';
    if (holdsContent(beside))
        return beside;
    // For programDir "/usr/bin" this gives "/usr/share/wortblick/".
    const QString installed = QDir::cleanPath(beside + "../share/wortblick") + '/';
    return holdsContent(installed) ? installed : beside;
}

} // namespace wortblick
