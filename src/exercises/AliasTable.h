#pragma once

namespace wortblick {

// The clicks that count as right besides the asked region itself: regions that cover the same
// object as the asked one, or a part of it. A pair is one-way: in Bathroom clicking 3 when 0 is
// asked is right, clicking 0 when 3 is asked is not. In Family the indices are word indices.
bool isAlias(int topicIndex, int asked, int clicked);

// The answer check of the quiz and the test.
bool isRightAnswer(int topicIndex, int asked, int clicked);

} // namespace wortblick
