#pragma once

#include "AssetFinder.h"

#include <QHash>
#include <mutex>

namespace wortblick {

// Finds the stored file of a sound name. The names the program asks for end in ".wav"; the
// Sounds folder holds each distinct sound once, compressed. A name finds, in this order: a
// file of exactly that name; the file the folder's index (IndexName: lines "name <TAB> stored
// file", names in lower case with "/") gives for it, when its sound is stored under another
// name; the file of the same stem with the stored suffix (".opus").
class SoundFinder {
  public:
    static inline const QString IndexName = QStringLiteral("index.tsv");
    static inline const QString StoredSuffix = QStringLiteral(".opus");
    static constexpr qint64 MaxIndexBytes = 1 << 20;

    explicit SoundFinder(AssetFinder sounds) : sounds_(std::move(sounds)) {}

    // The full path, or an empty string. The index is read on first use; safe from any thread.
    QString find(const QString& name) const;

    // The key a name has in the index.
    static QString indexKey(const QString& name);

  private:
    AssetFinder sounds_;
    mutable std::once_flag indexRead_;
    mutable QHash<QString, QString> index_;
};

} // namespace wortblick
