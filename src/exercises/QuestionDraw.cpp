/*
 * Draws random, distinct questions from a pool. Regions asked before are skipped through an
 * optional PoolMemory, which empties itself once the whole pool has been asked.
 */
#include "QuestionDraw.h"

#include "RandomSource.h"

namespace wortblick {

void PoolMemory::markUsed(int region, int poolSize) {
    used_.insert(region);
    // The clear also drops the region just marked, so it may come again at once in the next round.
    if (usedCount() >= poolSize)
        used_.clear();
}

QList<int> drawQuestions(const IndexSet& pool, int count, RandomSource& random,
                         PoolMemory* memory) {
    Q_ASSERT(count <= pool.count());
    QList<int> drawn;
    if (pool.isEmpty())
        return drawn;
    const int first = pool.indices().first();
    const int span = pool.last() - first + 1;
    while (drawn.size() < count) {
        // Example: pool {3, 5, 9} gives first 3 and span 7; draws fall on 3 to 9, and any of 4, 6,
        // 7 or 8 is drawn again.
        const int r = first + int(span * random.uniform());
        if (!pool.contains(r) || drawn.contains(r) || (memory && memory->isUsed(r)))
            continue;
        drawn << r;
        if (memory)
            memory->markUsed(r, pool.count());
    }
    return drawn;
}

} // namespace wortblick
