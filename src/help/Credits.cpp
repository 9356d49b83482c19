/*
 * Turns the project's Markdown licence list into credit lines. Each table row either brings its
 * own attribution or is merged with the other rows under the same licence into one line.
 * installedCredits() reads the list from the built-in resource and appends the toolkit's credit.
 */
#include "Credits.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>

// The licence list is a resource of this static library; it must be made known before use.
static void loadHelpResources() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, hence this wrapper outside wortblick.
    Q_INIT_RESOURCE(help);
}

namespace wortblick {

namespace {
QString plain(QString cell) {
    // Removes each bracketed aside together with the spaces before it, then backticks and quotes,
    // so `Andika` (font) becomes Andika.
    static const QRegularExpression bracketed(QStringLiteral("\\s*\\([^)]*\\)"));
    cell.remove(bracketed);
    cell.remove('`');
    cell.remove('"');
    return cell.trimmed();
}
} // namespace

QStringList creditsFromLicenses(const QString& licensesMarkdown) {
    QStringList credits;
    // Sources under one licence share a line: "Andika and Comic Neue, Liberation Sans: ...".
    QMap<QString, qsizetype> lineOfLicence;
    QMap<QString, QStringList> sourcesOfLicence;
    bool inTable = false;
    for (const QString& line : licensesMarkdown.split('\n')) {
        if (!line.startsWith('|')) {
            inTable = false;
            continue;
        }
        // A row starting with '|' splits into an empty piece before the first bar, so cells[1] is
        // the first column; six pieces mean at least four columns.
        const QStringList cells = line.split('|');
        if (cells.size() < 6)
            continue;
        if (!inTable) { // the heading row and the rule under it
            // The heading row leaves inTable false and the rule row sets it, so neither becomes a
            // credit.
            inTable = cells[1].trimmed().startsWith(QStringLiteral("---"));
            continue;
        }
        const QString source = plain(cells[1]);
        const QString licence = plain(cells[3]);
        const QString attribution = plain(cells[4]);
        if (!attribution.startsWith(QStringLiteral("none"), Qt::CaseInsensitive))
            credits << attribution;
        else if (!licence.contains(QStringLiteral("this project"), Qt::CaseInsensitive)) {
            QStringList& sources = sourcesOfLicence[licence];
            sources << source;
            const QString credit =
                sources.join(QStringLiteral(", ")) + QStringLiteral(": ") + licence;
            // A further source under a known licence rewrites that licence's first line in place:
            // Andika, then Comic Neue under the same licence, give the one line "Andika, Comic
            // Neue: <licence>".
            if (lineOfLicence.contains(licence)) {
                credits[lineOfLicence[licence]] = credit;
            } else {
                lineOfLicence.insert(licence, credits.size());
                credits << credit;
            }
        }
    }
    return credits;
}

QStringList installedCredits() {
    loadHelpResources();
    QFile file(QStringLiteral(":/help/LICENSES.md"));
    QStringList credits;
    // If the resource cannot be opened, only the toolkit's line is returned.
    if (file.open(QIODevice::ReadOnly))
        credits = creditsFromLicenses(QString::fromUtf8(file.readAll()));
    credits << QStringLiteral("Qt 6 by The Qt Company and contributors: GNU LGPL 3.0");
    return credits;
}

QString programVersion() {
    return QStringLiteral(WORTBLICK_VERSION);
}

} // namespace wortblick
