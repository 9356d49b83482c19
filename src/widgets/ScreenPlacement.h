#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace wortblick {

class AppState;

// Where the full-size screens (the index page and the topic screens) stand, in twips.
namespace placement {
// A screen in normal state is 14010 x 10520 inside its frame: that is the page, and the
// caption and borders that a window manager adds come on top of it. The sentence panel and
// some labels are centred on this width.
inline constexpr int NormalWidth = 14010;
inline constexpr int NormalHeight = 10520;
// In a maximised window the content box is centred as if it were this big.
inline constexpr int MaximisedContentWidth = 14020;
inline constexpr int MaximisedContentHeight = 10510;
// The index page is centred on its first load as if it were this big.
inline constexpr int IndexCentringWidth = 13995;
inline constexpr int IndexCentringHeight = 11100;
} // namespace placement

// The size of a full-size screen's page in normal state, whatever frame the window manager
// puts round it.
QSize normalClientSize();

// The factor at which the maximised content box fills a maximised or full-screen window.
double fillFactor(QSize window);
// The factor of a page in normal state: 1, or less where the page and the frame round it do
// not fit in the screen's available area.
double normalFactor(QSize available, QSize frame);
QSize scaledSize(QSize size, double factor);
// Where a window whose frame is `frame` stands so that all of it lies in `available` (as near
// to where it was as that allows; the top left wins where it cannot fit).
QPoint keptOnScreen(QRect frame, QRect available);
// Moves a window (a dialog) that lies partly off its screen's available area onto it.
void keepOnScreen(QWidget& window);

// Makes a full-size screen's page scalable: a page scale over the content box, placed whenever
// the window shows, and F11 to take the window to the full screen and back.
void makeScalablePage(QWidget& window, QWidget& contentBox, AppState& app);

// After a full-size screen's size or state changed: maximised or full screen, the page is
// scaled to fill the window, the content box centred and windowMaximised set; normal, the
// page is shown at factor 1 (smaller only where it would not fit on the screen), the box goes to
// the corner, the window to its normal size at the home place and windowMaximised cleared;
// minimised, nothing changes. In normal state the page cannot be made smaller than its normal size,
// and a window dragged larger snaps back; it has no upper bound, so that a window manager still
// lets it be maximised.
void placeFullSizeScreen(QWidget& window, QWidget& contentBox, AppState& app);

// Puts a full-size screen into the state that windowMaximised records.
void restoreFullSizeScreen(QWidget& window, QWidget& contentBox, AppState& app);

// The home place: the index page centred on the screen, in twips.
void computeHome(AppState& app, const QWidget& window);

} // namespace wortblick
