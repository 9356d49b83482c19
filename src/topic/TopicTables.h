#pragma once

#include <QString>

namespace wortblick {

// Per-topic data of the topic screen frame.
struct TopicFrameInfo {
    bool verticalModeBar;    // the mode bar stands at the right edge
    bool highlightInWriting; // the mode highlight also shows in Writing mode
    int quizLabelTop;        // twips: the row of the quiz texts
    int testLabelTop;        // the row of the test texts
    int lastExerciseRegion;  // exercise flags are kept for regions 0 to this
    unsigned labelColour;    // 0xRRGGBB: the floating label's background
};

// The floating label's height in twips, in every mode; its width follows its text.
inline constexpr int LabelHeight = 420;
const TopicFrameInfo& topicFrameInfo(int topicIndex);

// The tooltip of a mode button in a topic and instruction language; empty outside 0 to 4.
QString modeButtonTooltip(int topicIndex, int button, int languageIndex);

// Tooltips of the further controls of single topics (headings, menu card titles), by the
// control's name, for instruction languages 0 to 4.
QString furtherControlTooltip(int topicIndex, const QString& control, int languageIndex);

} // namespace wortblick
