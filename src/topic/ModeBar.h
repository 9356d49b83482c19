#pragma once

#include <QPoint>
#include <QString>

namespace wortblick {

// The six mode buttons of a topic screen; the index is also the ScreenMode they start.
enum ScreenMode : int {
    NoMode = 0,
    MenuMode = 0,
    WordsMode = 1,
    SentencesMode = 2,
    QuizMode = 3,
    WritingMode = 4,
    TestMode = 5
};
inline constexpr int ModeButtonCount = 6;

namespace modebar {
inline constexpr int ButtonWidth = 1455;
inline constexpr int ButtonHeight = 495;
// The green highlight lies 120 twips around the running mode's button.
inline constexpr int HighlightMargin = 120;
inline constexpr int HighlightWidth = ButtonWidth + 2 * HighlightMargin;
inline constexpr int HighlightHeight = ButtonHeight + 2 * HighlightMargin;

QString caption(int button);
// Left and top of a button, in twips inside the scene area; vertical for a bar at the right.
QPoint buttonPlace(int button, bool vertical);
// Where the highlight stands while a mode runs.
QPoint highlightPlace(int mode, bool vertical);
// Where the highlight stands after load, before the first mode starts.
QPoint highlightLoadPlace(bool vertical);
} // namespace modebar

} // namespace wortblick
