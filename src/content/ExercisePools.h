#pragma once

#include "IndexSet.h"

namespace wortblick {

// The regions that the quiz (and the test) and the writing exercise ask, per topic: the range
// of the topic's table without its excluded regions. In Family these are word indices.
// Alphabet's quiz asks its 26 letters; it has no writing exercise (an empty pool).
const IndexSet& quizPool(int topicIndex);
const IndexSet& writingPool(int topicIndex);

} // namespace wortblick
