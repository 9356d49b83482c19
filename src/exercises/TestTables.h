#pragma once

#include "content/TooltipTable.h"

#include <optional>

namespace wortblick {

// The number of questions of the topic's test, drawn from its quiz pool: the whole pool except
// in Kitchen (34 of 35) and Town (26 of 27).
int testLength(int topicIndex);

// Where the review dialog stands while it shows the error of a region, in twips from the scene
// picture's top left: below the object it shows, above it where the object lies low.
struct DialogPlace {
    int top = 7905;
    std::optional<int> left; // nullopt: centred on the screen
};

DialogPlace reviewDialogPlace(int topicIndex, int region);

// Top of the result dialog below the scene picture's top, in twips.
inline constexpr int TestFormOffset = 7905;

enum class TestTip { Score, ShowErrors, Excellent, Next, Repeat, End };

const TooltipRow& testTooltip(TestTip tip);

} // namespace wortblick
