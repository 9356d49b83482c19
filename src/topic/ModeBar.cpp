#include "ModeBar.h"

namespace wortblick::modebar {

namespace {
// Captions by button index, and left edges of the horizontal bar; the vertical bar stands at
// left 11880 with these tops.
const char* const captions[ModeButtonCount] = {"Menü", "Wörter",    "Sätze",
                                               "Quiz", "Schreiben", "Test"};
const int horizontalLeft[ModeButtonCount] = {615, 2865, 9615, 5115, 7365, 11865};
const int horizontalTop = 9360;
const int verticalTop[ModeButtonCount] = {840, 2280, 6600, 3720, 5160, 8040};
const int verticalLeft = 11880;
} // namespace

QString caption(int button) {
    return QString::fromUtf8(captions[button]);
}

QPoint buttonPlace(int button, bool vertical) {
    return vertical ? QPoint(verticalLeft, verticalTop[button])
                    : QPoint(horizontalLeft[button], horizontalTop);
}

QPoint highlightPlace(int mode, bool vertical) {
    return buttonPlace(mode, vertical) - QPoint(HighlightMargin, HighlightMargin);
}

QPoint highlightLoadPlace(bool vertical) {
    return vertical ? QPoint(verticalLeft - HighlightMargin, 0)
                    : QPoint(0, horizontalTop - HighlightMargin);
}

} // namespace wortblick::modebar
