#pragma once

#include "content/TooltipTable.h"

#include <QString>

namespace wortblick {

// How a topic's quiz reacts where topics differ in numbers and names. Differences of behaviour
// (Seasons' remarks on a wrong group, the restaurant's egg recordings, Family's person marks,
// Body's hidden region, Shops' signs) are hooks of ExerciseHooks that those topics override.
struct QuizReaction {
    QString wrongAnswerSound = QStringLiteral("gen001.wav");
    // Pause between the wrong-answer sound and the word of the clicked region.
    int clickedWordDelayMs = 800;
    // Praise for a right answer at the second or third attempt.
    QString laterPraiseSound = QStringLiteral("gen207.wav");
    // Topics whose prompts have no recordings of their own speak "gen004.wav" and, after this
    // pause, the word sound of the asked region.
    int promptWordPauseMs = 0;
    // Regions below this number and the others form two groups; a quiz click in the other
    // group than the asked region's is ignored and counts no attempt. 0: one group.
    int answerGroupSplit = 0;
    // The caption of the verdict dialog's left button when a try is left.
    QString retryCaption = QStringLiteral("Noch einmal");
    // The tooltip of that button; nullptr: the common one.
    const TooltipRow* retryTooltip = nullptr;
    // Whether the verdict dialog is dressed (tooltips, buttons) when it offers a second try.
    bool dressRetryDialog = true;
    // Top of the verdict dialog below the scene picture's top, in twips (the final score
    // dialog always stands at 7905).
    int verdictDialogOffset = 7905;
    // The prompt label is centred over this x of the scene picture (twips); 0: over the
    // whole scene.
    int promptCentreX = 0;
};

const QuizReaction& quizReaction(int topicIndex);

// Left edge of the prompt label of the given width, in twips from the scene picture's left.
int promptLabelLeft(int topicIndex, int labelWidth);

// Top of the final score dialog below the scene picture's top, in twips.
inline constexpr int QuizFinalDialogOffset = 7905;

enum class QuizTip { TryAgain, Next, Wrong, FinalScore, FinalAgain, FinalEnd };

// The tooltip the quiz gives a control of its dialog; the retry button takes the topic's own
// text where it has one.
const TooltipRow& quizTooltip(QuizTip tip, int topicIndex = 0);

} // namespace wortblick
