#pragma once

#include "content/ExercisePools.h"
#include "content/IndexSet.h"
#include "exercises/AliasTable.h"
#include "exercises/RandomSource.h"

#include <QList>

namespace wortblick::test {

// Draws the given regions of a pool first, one per draw, then goes on with a seeded generator.
class ScriptedRandom : public RandomSource {
  public:
    explicit ScriptedRandom(const IndexSet& pool, QList<int> regions = {}, std::uint32_t seed = 1)
        : first_(pool.indices().value(0)), span_(pool.last() - first_ + 1),
          script_(std::move(regions)), rest_(seed) {}

    double uniform() override {
        if (script_.isEmpty())
            return rest_.uniform();
        return (script_.takeFirst() - first_ + 0.5) / span_;
    }

  private:
    int first_;
    int span_;
    QList<int> script_;
    SeededRandom rest_;
};

// A region of the topic's quiz pool that does not answer the asked one.
inline int wrongAnswerFor(int topic, int asked) {
    for (int r : quizPool(topic))
        if (!isRightAnswer(topic, asked, r))
            return r;
    return -1;
}

} // namespace wortblick::test
