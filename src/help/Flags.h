#pragma once

#include <QPixmap>

namespace wortblick {

// The flag of an instruction language's country (0 United Kingdom, 1 France, 2 Germany,
// 3 Spain, 4 Poland), drawn flat with the soft brown outline of the program's pictures.
QPixmap flagPicture(int languageIndex, QSize logicalSize);

} // namespace wortblick
