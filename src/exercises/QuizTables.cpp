/*
 * Holds the per-topic quiz table and its lookups. The table is built once by a lambda that starts
 * from the default QuizReaction and overrides only the fields each topic names; topics not listed
 * keep every default. The common tooltips are indexed by QuizTip, and the retry tooltip can be
 * replaced by a topic's own.
 */
#include "QuizTables.h"

#include "content/Topic.h"

#include <algorithm>
#include <array>

namespace wortblick {

namespace {

// clang-format off
const TooltipRow worldTryAgain{{"", " Essaie de nouveau! ", " Versuch es noch einmal! ", " Intente nuevamente ", ""}, true};
// By QuizTip.
const TooltipRow tips[] = {
    {{" Try again ", " Essaie encore ", "", " Intente nuevamente ", ""}},
    {{" Next ", " Suivant ", "", " Siguiente ", ""}},
    {{" Wrong! ", " Faux!", "", " Incorrecto ", ""}},
    {{" You scored %1 out of 30. ", " Tu as marqué %1 sur 30. ", "", " Usted anotó %1 de 30. ", ""}, true},
    {{" Play again? ", " Encore? ", "", " De nuevo ", ""}, true},
    {{" End ", " Finir ", "", " Terminar ", ""}, true},
};

// Designated initializers leave unnamed fields at their defaults: Town changes only
// laterPraiseSound.
const std::array<QuizReaction, TopicCount> reactions = [] {
    std::array<QuizReaction, TopicCount> r{};
    r[Numbers] = {.wrongAnswerSound = "gen003.wav", .clickedWordDelayMs = 1100, .promptWordPauseMs = 800};
    r[Time] = {.promptWordPauseMs = 800, .answerGroupSplit = 10};
    r[Leisure] = {.wrongAnswerSound = "gen003.wav", .clickedWordDelayMs = 1400, .promptWordPauseMs = 800};
    r[Road] = {.wrongAnswerSound = "gen003.wav", .clickedWordDelayMs = 1100, .promptWordPauseMs = 700};
    r[Going] = {.promptWordPauseMs = 800};
    r[Town] = {.laterPraiseSound = "gen207a.wav"};
    r[World] = {.retryCaption = "Try Again", .retryTooltip = &worldTryAgain, .dressRetryDialog = false};
    r[Europe] = {.verdictDialogOffset = 8760, .promptCentreX = 1560};
    // The letters are asked by "gen004.wav" and the letter's sound.
    r[Alphabet] = {.wrongAnswerSound = "gen003.wav", .clickedWordDelayMs = 1500, .promptWordPauseMs = 800};
    return r;
}();

// clang-format on

} // namespace

const QuizReaction& quizReaction(int topicIndex) {
    Q_ASSERT(topicIndex >= 0 && topicIndex < TopicCount);
    return reactions[topicIndex];
}

// Example: centre 0, width 3000 gives (13980 − 3000) / 2 = 5490; Europe's centre 1560 with width
// 4000 gives −440, raised to 30.
int promptLabelLeft(int topicIndex, int labelWidth) {
    const int centre = quizReaction(topicIndex).promptCentreX;
    if (centre == 0)
        return (13980 - labelWidth) / 2;
    return std::max(30, centre - labelWidth / 2);
}

// Only the TryAgain tip can be replaced; other tips ignore the topic.
const TooltipRow& quizTooltip(QuizTip tip, int topicIndex) {
    if (const TooltipRow* own = quizReaction(topicIndex).retryTooltip;
        own && tip == QuizTip::TryAgain)
        return *own;
    return tips[int(tip)];
}

} // namespace wortblick
