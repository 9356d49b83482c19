/*
 * Builds, lazily and once, the per-topic sets of regions that the quiz and the writing exercise
 * may ask, from a text table of ranges and exclusions. Each range is parsed with IndexSet::parse,
 * and the excluded indices are dropped from it. The results are kept in a function-local static,
 * which quizPool and writingPool return by reference for the rest of the run. Rows are read by
 * topic index, so their order must follow the topic numbering.
 */
#include "ExercisePools.h"

#include "Topic.h"

#include <array>

namespace wortblick {

namespace {

// All four fields use IndexSet::parse syntax, with "-" meaning none; Alphabet's writing range "-"
// gives it an empty pool.
struct PoolRow {
    const char* quizRange;
    const char* quizExcluded;
    const char* writingRange;
    const char* writingExcluded;
};

// clang-format off
const PoolRow rows[TopicCount] = {
    /* Bathroom */     {"0-42", "3-4, 12, 16, 18, 25-26, 30, 34-36", "0-42", "3-4, 12, 16, 18, 24-25, 29, 33-35"},
    /* LivingRoom */   {"0-30", "-", "0-30", "-"},
    /* Kitchen */      {"0-36", "30, 32", "2-36", "30, 32"},
    /* Bedroom */      {"2-31", "28", "0-31", "28"},
    /* DiningRoom */   {"2-32", "-", "2-32", "7"},
    /* Family */       {"1-41", "11-12, 17, 23, 26, 28, 32-34, 39", "1-41", "11-12, 17, 23, 26, 28, 32-34, 39"},
    /* Pets */         {"0-20", "-", "0-20", "-"},
    /* House */        {"0-36", "5, 9, 11, 23", "0-36", "5, 9, 11, 23"},
    /* Jobs1 */        {"0-19", "10", "0-19", "10"},
    /* Jobs2 */        {"0-18", "15", "0-18", "15"},
    /* Jobs3 */        {"0-18", "7", "0-18", "7"},
    /* School */       {"0-31", "1, 10-12, 20", "0-30", "1, 10-12, 20"},
    /* Subjects */     {"0-18", "-", "0-18", "-"},
    /* Numbers */      {"0-53", "-", "0-53", "-"},
    /* Shape */        {"0-23", "-", "0-23", "-"},
    /* Time */         {"0-19", "-", "0-19", "-"},
    /* Seasons */      {"0-42", "-", "0-42", "-"},
    /* Body */         {"0-31", "-", "0-31", "-"},
    /* Europe */       {"0-32", "-", "0-26", "-"},
    /* World */        {"4-34", "-", "4-34", "-"},
    /* Musical */      {"0-23", "-", "0-23", "-"},
    /* Leisure */      {"0-24", "-", "0-24", "-"},
    /* Sport */        {"0-29", "6", "0-29", "6"},
    /* Shops */        {"0-22", "4, 11, 14, 16, 19", "0-22", "4, 11, 14, 16, 19"},
    /* Town */         {"0-26", "-", "1-26", "-"},
    /* Clothes */      {"0-40", "11", "0-40", "11"},
    /* Transport */    {"0-22", "12, 14", "0-22", "12, 14"},
    /* Zoo */          {"0-25", "-", "0-25", "-"},
    /* FruitAndVeg */  {"0-30", "-", "0-30", "-"},
    /* FoodAndDrink */ {"0-35", "-", "0-35", "-"},
    /* Road */         {"0-41", "37-41", "0-41", "37-41"},
    /* Farm */         {"0-29", "-", "0-29", "-"},
    /* DepStore */     {"0-23", "-", "0-23", "-"},
    /* Station */      {"0-22", "-", "0-22", "-"},
    /* Going */        {"0-16", "-", "0-16", "-"},
    /* Alphabet */     {"0-25", "-", "-", "-"},
};
// clang-format on

IndexSet without(const char* range, const char* excluded) {
    // Kitchen's quiz row "0-36" minus "30, 32" keeps 35 indices: 0-29, 31 and 33-36.
    const IndexSet all = IndexSet::parse(range);
    const IndexSet out = IndexSet::parse(excluded);
    // IndexSet can be filled only by parse, so the kept indices are written back out as text and
    // parsed again.
    QStringList kept;
    for (int i : all)
        if (!out.contains(i))
            kept << QString::number(i);
    // An empty result is written as "-", which parse turns into an empty set; the order stays
    // ascending because the range was.
    return IndexSet::parse(kept.isEmpty() ? "-" : kept.join(',').toLatin1().constData());
}

struct Pools {
    std::array<IndexSet, TopicCount> quiz;
    std::array<IndexSet, TopicCount> writing;
};

const Pools& pools() {
    // A function-local static is built on the first call, and C++ makes that initialisation
    // thread-safe.
    static const Pools built = [] {
        Pools p;
        for (int t = 0; t < TopicCount; ++t) {
            p.quiz[t] = without(rows[t].quizRange, rows[t].quizExcluded);
            p.writing[t] = without(rows[t].writingRange, rows[t].writingExcluded);
        }
        return p;
    }();
    return built;
}

} // namespace

const IndexSet& quizPool(int topicIndex) {
    // The index must be a topic index; Q_ASSERT checks this only in builds where asserts are
    // enabled.
    Q_ASSERT(topicIndex >= 0 && topicIndex < TopicCount);
    return pools().quiz[topicIndex];
}

const IndexSet& writingPool(int topicIndex) {
    Q_ASSERT(topicIndex >= 0 && topicIndex < TopicCount);
    return pools().writing[topicIndex];
}

} // namespace wortblick
