#pragma once

namespace wortblick {

// A screen reader hears a ClickLabel that takes the focus (a topic title, a scene object) as a
// button with its accessible name and can press it as a left click; another one as text.
// Installed once for the whole run.
void installAccessibleClickLabels();

} // namespace wortblick
