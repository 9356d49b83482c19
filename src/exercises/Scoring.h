#pragma once

#include <QString>

namespace wortblick {

// A quiz and a writing run ask ten questions for up to three points each.
inline constexpr int QuestionsPerRun = 10;
inline constexpr int MaxRunScore = 30;

// 3 points for a right answer at the first attempt, 2 at the second, 1 later.
int pointsForAttempt(int attempt);

// "Du hast 25 von 32 erreicht."
QString scoreText(int score, int outOf);

// The quiz's praise after a right answer: "gen1" + two digits of score / 3 at the first
// attempt, the topic's praise for a later attempt otherwise.
QString quizPraiseSound(int topicIndex, int score, int attempt);

} // namespace wortblick
