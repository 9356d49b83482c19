#include "AssetFinder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace wortblick {

namespace {

bool isAbsoluteName(const QString& name) {
    if (name.startsWith('/') || name.startsWith('\\'))
        return true;
    // A drive letter ("C:...") would name a place outside the folder too.
    return name.size() >= 2 && name[1] == ':' && name[0].isLetter();
}

// The entry of dir whose name equals segment, exactly if possible, else ignoring case.
QString findEntry(const QString& dir, const QString& segment) {
    const QString exact = dir + '/' + segment;
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList entries =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(segment, Qt::CaseInsensitive) == 0)
            return dir + '/' + entry;
    }
    return {};
}

} // namespace

QString AssetFinder::find(const QString& name) const {
    if (baseDir_.isEmpty() || name.isEmpty() || isAbsoluteName(name))
        return {};
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    const QStringList segments = name.split(separators, Qt::SkipEmptyParts);
    if (segments.isEmpty())
        return {};
    QString path = QDir::cleanPath(baseDir_);
    for (const QString& segment : segments) {
        if (segment == QLatin1String("..") || segment == QLatin1String("."))
            return {};
        path = findEntry(path, segment);
        if (path.isEmpty())
            return {};
    }
    // A link inside the folder may point anywhere: the file itself must lie inside it.
    const QFileInfo file(path);
    const QString base = QFileInfo(baseDir_).canonicalFilePath();
    if (!file.isFile() || base.isEmpty() || !file.canonicalFilePath().startsWith(base + '/'))
        return {};
    return path;
}

} // namespace wortblick
