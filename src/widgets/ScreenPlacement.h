#pragma once

class QSize;
class QWidget;

namespace wortblick {

class AppState;

// Where the full-size screens (the index page and the topic screens) stand, in twips.
namespace placement {
// A screen in normal state is 14010 x 10520 with its frame (the caption and borders that the
// window system adds); the sentence panel and some labels are centred on this width.
inline constexpr int NormalWidth = 14010;
inline constexpr int NormalHeight = 10520;
// In a maximised window the content box is centred as if it were this big.
inline constexpr int MaximisedContentWidth = 14020;
inline constexpr int MaximisedContentHeight = 10510;
// The index page is centred on its first load as if it were this big.
inline constexpr int IndexCentringWidth = 13995;
inline constexpr int IndexCentringHeight = 11100;
} // namespace placement

// After a full-size screen's size or state changed: maximised, the content box is centred and
// windowMaximised set; normal, the box goes to the corner, the window to its normal size at
// the home place and windowMaximised cleared; minimised, nothing changes. In normal state the
// window has a fixed size that the pupil cannot drag.
// The client size of a full-size screen in normal state: the normal outer size less the frame
// that the window system puts round this window (none before it is shown or without one).
QSize normalClientSize(const QWidget& window);
void placeFullSizeScreen(QWidget& window, QWidget& contentBox, AppState& app);

// Puts a full-size screen into the state that windowMaximised records.
void restoreFullSizeScreen(QWidget& window, QWidget& contentBox, AppState& app);

// The home place: the index page centred on the screen, in twips.
void computeHome(AppState& app, const QWidget& window);

} // namespace wortblick
