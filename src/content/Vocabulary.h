#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <optional>

namespace wortblick {

// The German word of each click region of a topic. A region has a word, an empty text (it
// belongs to the scene but names nothing), or no entry at all.
class WordTable {
  public:
    WordTable() = default;
    explicit WordTable(QMap<int, QString> entries) : entries_(std::move(entries)) {}

    // nullopt for no entry; an empty string for a region that names nothing.
    std::optional<QString> entry(int region) const {
        auto it = entries_.find(region);
        return it == entries_.end() ? std::nullopt : std::optional<QString>(*it);
    }
    bool hasEntry(int region) const { return entries_.contains(region); }
    QList<int> regions() const { return entries_.keys(); }
    const QMap<int, QString>& entries() const { return entries_; }

  private:
    QMap<int, QString> entries_;
};

// Sentence number to sentence text; a two-line sentence holds one "\n".
using SentenceList = QMap<int, QString>;

const WordTable& wordTable(int topicIndex);
const SentenceList& sentenceList(int topicIndex);

} // namespace wortblick
