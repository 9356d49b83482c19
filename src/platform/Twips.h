#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace wortblick {

// Places and sizes are kept in twips, as in the layout tables; they become pixels here only.
// One logical pixel is 15 twips; Qt's high-DPI scaling takes it from there.
inline constexpr int TwipsPerPixel = 15;

inline int px(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPerPixel));
}
inline int twips(int pixels) {
    return pixels * TwipsPerPixel;
}
inline QPoint px(QPoint t) {
    return {px(t.x()), px(t.y())};
}
inline QSize px(QSize t) {
    return {px(t.width()), px(t.height())};
}
inline QRect pxRect(int left, int top, int width, int height) {
    return {px(left), px(top), px(width), px(height)};
}
inline QPoint twips(QPoint p) {
    return {twips(p.x()), twips(p.y())};
}

// Font sizes of the layout tables are in points, as Qt's are.

} // namespace wortblick
