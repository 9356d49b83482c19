/*
 * Scoring rules shared by quiz and writing runs: points per attempt, the score sentence, and the
 * choice of praise sound.
 */
#include "Scoring.h"

#include "QuizTables.h"
#include "content/SoundNames.h"

namespace wortblick {

int pointsForAttempt(int attempt) {
    // Attempt 0 or 1 gives 3, attempt 2 gives 2, attempt 3 or later 1.
    return attempt <= 1 ? 3 : attempt == 2 ? 2 : 1;
}

QString scoreText(int score, int outOf) {
    return QStringLiteral("Du hast %1 von %2 erreicht.").arg(score).arg(outOf);
}

QString quizPraiseSound(int topicIndex, int score, int attempt) {
    return attempt < 2 ? praiseSoundName(score) : quizReaction(topicIndex).laterPraiseSound;
}

} // namespace wortblick
