/*
 * Finds a sound's file by trying the exact name, then the folder's index, then the stem with the
 * stored suffix.
 */
#include "SoundFinder.h"

#include <QFile>

namespace wortblick {

QString SoundFinder::indexKey(const QString& name) {
    // "Ding\Bell.WAV" and "ding/bell.wav" both get the key "ding/bell.wav".
    return QString(name).replace('\\', '/').toLower();
}

QString SoundFinder::find(const QString& name) const {
    if (const QString exact = sounds_.find(name); !exact.isEmpty())
        return exact;
    // The index is read once across all threads; a missing, unreadable or oversized index leaves
    // it empty for good.
    std::call_once(indexRead_, [this] {
        QFile file(sounds_.find(IndexName));
        if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly) ||
            file.size() > MaxIndexBytes)
            return;
        const QList<QByteArray> lines = file.read(MaxIndexBytes).split('\n');
        for (const QByteArray& line : lines) {
            // Lines without exactly one tab, such as a trailing empty line, are skipped.
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() == 2)
                index_.insert(QString::fromUtf8(fields[0]), QString::fromUtf8(fields[1]));
        }
    });
    if (const auto it = index_.constFind(indexKey(name)); it != index_.cend())
        return sounds_.find(*it);
    // A dot counts only after the last separator, so "a.b/c" stays whole and "a/c.wav" becomes
    // "a/c".
    const qsizetype dot = name.lastIndexOf('.');
    const qsizetype separator = std::max(name.lastIndexOf('/'), name.lastIndexOf('\\'));
    const QString stem = dot > separator ? name.left(dot) : name;
    return sounds_.find(stem + StoredSuffix);
}

} // namespace wortblick
