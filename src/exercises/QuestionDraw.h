#pragma once

#include "content/IndexSet.h"

#include <QList>
#include <QSet>

namespace wortblick {

class RandomSource;

// The regions of a pool that earlier exercises on the same screen have asked. Once every region
// of the pool has been asked the memory starts afresh, so a pupil who repeats an exercise meets
// the whole pool before any region comes back. It lives as long as the topic screen.
class PoolMemory {
  public:
    bool isUsed(int region) const { return used_.contains(region); }
    int usedCount() const { return int(used_.size()); }
    // Marks a region asked; forgets them all when the pool is used up.
    void markUsed(int region, int poolSize);
    void clear() { used_.clear(); }

  private:
    QSet<int> used_;
};

// Draws count distinct regions of the pool in random order: each draw is uniform over the pool's
// range (its first to its last index) and is drawn again while it falls on a region outside the
// pool, one already drawn, or one the memory holds. Without a memory (the test) every region of
// the pool may come. count must not exceed the pool's size.
QList<int> drawQuestions(const IndexSet& pool, int count, RandomSource& random,
                         PoolMemory* memory = nullptr);

} // namespace wortblick
