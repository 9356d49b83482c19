#pragma once

#include <QFile>
#include <QList>
#include <QStringList>
#include <optional>

namespace wortblick {

// The rows of a tab-separated text file of the content tools: blank lines and lines that start
// with "#" are skipped, every other line must hold exactly `fields` non-blank fields. On a bad
// line or an unreadable file, nullopt and a message naming the file and line.
inline std::optional<QList<QStringList>> readTsvRows(const QString& path, int fields,
                                                     const QString& expected, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = "cannot read " + path;
        return std::nullopt;
    }
    QList<QStringList> rows;
    int lineNumber = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        ++lineNumber;
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        QStringList row = line.split('\t', Qt::SkipEmptyParts);
        for (QString& field : row)
            field = field.trimmed();
        if (row.size() != fields || row.contains(QString())) {
            *error = QStringLiteral("%1:%2: expected %3").arg(path).arg(lineNumber).arg(expected);
            return std::nullopt;
        }
        rows.append(row);
    }
    return rows;
}

} // namespace wortblick
