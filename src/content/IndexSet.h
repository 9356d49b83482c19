#pragma once

#include <QList>
#include <QString>

namespace wortblick {

// A set of small non-negative indices (click regions, sentence numbers), written as in the
// content tables: "0-35, 41-57", "4", "-" for none.
class IndexSet {
  public:
    IndexSet() = default;
    // The text is fixed content; a malformed one is a programming error and asserts.
    static IndexSet parse(const char* text);

    bool contains(int index) const { return indices_.contains(index); }
    const QList<int>& indices() const { return indices_; }
    int count() const { return int(indices_.size()); }
    bool isEmpty() const { return indices_.isEmpty(); }
    int last() const { return indices_.isEmpty() ? -1 : indices_.last(); }

    auto begin() const { return indices_.begin(); }
    auto end() const { return indices_.end(); }

  private:
    QList<int> indices_; // ascending, no repeats
};

} // namespace wortblick
