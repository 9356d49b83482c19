#pragma once

#include "content/TooltipTable.h"

#include <QString>

namespace wortblick {

// How the writing exercise presents a word: the label in front of the box (the lead-in and the
// article, "Das ist der "), what the pupil types, and the lead-in sound played with it.
struct WordPresentation {
    QString label;
    QString expected;
    QString leadInSound; // empty: none
    // The last characters of the box that show their letters from the start ("abteilung").
    int shownTail = 0;
};

WordPresentation writingPresentation(int topicIndex, int region, const QString& word);

// What the exercise plays when a word is finished, and how long it waits before it speaks the
// word.
struct WritingFeedback {
    QString rightSound = QStringLiteral("gen002.wav");
    int rightPauseMs = 500;
    QString thirdWrongSound; // empty: the wrong-answer sound "Uhu.wav" goes on
    int thirdWrongPauseMs = 500;
};

const WritingFeedback& writingFeedback(int topicIndex);

// Spellings accepted for another: a box holding exactly one of these is read as its partner
// (same length), whatever word is expected. Returns the text unchanged otherwise.
QString acceptedVariant(const QString& typed);

// Places in twips: the Writer dialog's top below the scene picture's top, the WriterForm's,
// and the gap between the label and the box.
int writerDialogOffset(int topicIndex, int region);
int writerFormOffset(int topicIndex);
int writerBoxGap(int topicIndex);

enum class WritingTip {
    HelpOnOpen,       // "Hilf mir!" when the dialog first opens
    HelpAfterNext,    // after "Weiter" and after "Beenden"
    HelpAfterFailure, // after a failed check
    Next,             // "Weiter"
    ResultScore,      // WriterForm's label
    ResultAgain,      // WriterForm's "Noch einmal"
    ResultEnd,        // WriterForm's "Beenden"
};

const TooltipRow& writingTooltip(WritingTip tip);

} // namespace wortblick
