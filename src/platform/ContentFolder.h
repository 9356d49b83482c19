#pragma once

#include <QString>

namespace wortblick {

// The folder that holds the Sounds and Pictures folders, ending in "/": the program's own
// folder when they lie beside the program (as in a build), else share/wortblick beside the
// program's bin folder (as installed), else the program's own folder again, where missing
// content then sounds as the beep and shows as grey.
QString contentFolder(const QString& programDir);

} // namespace wortblick
