/*
 * Holds the per-topic test data: each topic's test length, which regions get a raised review
 * dialog and at what top, and the result and review tooltips indexed by TestTip. The rows are
 * built once, in a table indexed by topic.
 */
#include "TestTables.h"

#include "content/IndexSet.h"
#include "content/Topic.h"

#include <array>

namespace wortblick {

namespace {

struct TestRow {
    int length;
    // Regions whose review dialog stands at raisedTop instead of 7905; "all" for every region.
    const char* raised = "-";
    int raisedTop = 7905;
    std::optional<int> left = std::nullopt;
};

// clang-format off
const std::array<TestRow, TopicCount> rows = [] {
    std::array<TestRow, TopicCount> r{};
    r[Bathroom] = {32, "9, 32", 5505};
    r[LivingRoom] = {31, "1, 10, 17", 4485};
    r[Kitchen] = {34};
    r[Bedroom] = {29, "23, 26, 27", 4455};
    r[DiningRoom] = {31, "24-26, 29, 30", 5205};
    r[Family] = {31};
    r[Pets] = {21};
    r[House] = {33, "18, 20", 5505};
    r[Jobs1] = {19};
    r[Jobs2] = {18};
    r[Jobs3] = {18};
    r[School] = {27};
    r[Subjects] = {19};
    r[Numbers] = {54, "46, 47", 5205};
    r[Shape] = {24, "20, 21", 4485};
    r[Time] = {20};
    r[Seasons] = {43, "all", 8505};
    r[Body] = {32};
    // With "all", every region of the topic uses the raised top; Europe also gives a fixed left of
    // 600 twips instead of centring.
    r[Europe] = {33, "all", 1800, 600};
    r[World] = {31};
    r[Musical] = {24};
    r[Leisure] = {25, "21, 22", 4605};
    r[Sport] = {29, "25-27", 4605};
    r[Shops] = {18, "20", 5505};
    r[Town] = {26, "12", 4605};
    r[Clothes] = {40, "36, 37", 4605};
    r[Transport] = {21, "17, 19-21", 4305};
    r[Zoo] = {26, "25", 5205};
    r[FruitAndVeg] = {31, "27, 28", 4005};
    r[FoodAndDrink] = {36, "31-33", 5205};
    r[Road] = {37, "33", 4805};
    r[Farm] = {30, "11, 16, 27", 5205};
    r[DepStore] = {24, "17, 18, 23", 4605};
    r[Station] = {23, "20, 21", 3905};
    r[Going] = {17, "13, 15", 4605};
    r[Alphabet] = {26};
    return r;
}();

// By TestTip.
const TooltipRow tips[] = {
    {{" You scored %1 out of %2. ", " Tu as marqué %1 sur %2. ", "", " Usted anotó %1 de %2. ", ""}},
    {{" See the ones you got wrong? ", " Veux-tu voir les erreurs? ", "", " ¿Ver sus errores? ", ""}, true},
    {{" Excellent! ", " Bravo! ", "", " Excelente ", ""}, true},
    {{" Next ", " Suivant ", "", " Siguiente ", ""}, true},
    {{" Repeat ", " Répéter ", "", " Repetir ", ""}, true},
    {{" End ", " Finir ", "", " Terminar ", ""}, true},
};
// clang-format on

} // namespace

int testLength(int topicIndex) {
    // Q_ASSERT checks the index only in debug builds.
    Q_ASSERT(topicIndex >= 0 && topicIndex < TopicCount);
    return rows[topicIndex].length;
}

DialogPlace reviewDialogPlace(int topicIndex, int region) {
    Q_ASSERT(topicIndex >= 0 && topicIndex < TopicCount);
    const TestRow& row = rows[topicIndex];
    // The "all" test comes first; otherwise the list is read as an IndexSet, so ranges such as
    // "24-26" count too.
    const bool raised = QLatin1String(row.raised) == QLatin1String("all") ||
                        IndexSet::parse(row.raised).contains(region);
    if (!raised)
        return {};
    return {row.raisedTop, row.left};
}

const TooltipRow& testTooltip(TestTip tip) {
    // Indexes tips by the enum's value, so the rows must stay in TestTip order.
    return tips[int(tip)];
}

} // namespace wortblick
