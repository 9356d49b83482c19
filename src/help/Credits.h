#pragma once

#include <QStringList>

namespace wortblick {

// The credits that the licences of the program's art, fonts and speech ask for, one line
// each, read from the licence list of the project (assets/LICENSES.md, built into the
// program): its table's "Attribution to show", or where that is "none" the source and its
// licence; our own drawings need none.
QStringList creditsFromLicenses(const QString& licensesMarkdown);
// The credits of the licence list built into the program, then the toolkit's, which the
// program links to as the system's libraries.
QStringList installedCredits();

// The version of this build, the project's version number: "1.0.0".
QString programVersion();

} // namespace wortblick
