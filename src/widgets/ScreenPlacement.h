#pragma once

class QSize;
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

// After a full-size screen's size or state changed: maximised, the content box is centred and
// windowMaximised set; normal, the box goes to the corner, the window to its normal size at
// the home place and windowMaximised cleared; minimised, nothing changes. In normal state the
// page cannot be made smaller than its normal size, and a window dragged larger snaps back;
// it has no upper bound, so that a window manager still lets it be maximised.
void placeFullSizeScreen(QWidget& window, QWidget& contentBox, AppState& app);

// Puts a full-size screen into the state that windowMaximised records.
void restoreFullSizeScreen(QWidget& window, QWidget& contentBox, AppState& app);

// The home place: the index page centred on the screen, in twips.
void computeHome(AppState& app, const QWidget& window);

} // namespace wortblick
