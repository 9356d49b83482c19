/*
 * Finds the largest point size at which a text fits a box inset by the style's margin, and draws
 * the text into a double-density pixmap. fitText steps down from the style's font size, measuring
 * with the same alignment and wrap flags that drawing uses. textPicture paints at the size that
 * fitText returns.
 */
#include "TextPicture.h"

#include "Fonts.h"

#include <QFontMetricsF>
#include <QPainter>

namespace wortblick {

namespace {

// A text that fits at no size is drawn at this size and clipped.
constexpr qreal SmallestPointSize = 5.0;
// Example: a 12-point font tries 12, 11.75, … down to 5, which is at most 29 sizes.
constexpr qreal PointStep = 0.25;

int flagsOf(const TextPictureStyle& style) {
    return int(style.alignment) | (style.wrap ? Qt::TextWordWrap : Qt::TextSingleLine);
}

QRectF inner(QSize logicalSize, const TextPictureStyle& style) {
    return QRectF(QPointF(0, 0), QSizeF(logicalSize))
        .adjusted(style.marginPx, style.marginPx, -style.marginPx, -style.marginPx);
}

// Measured on a picture like the one drawn, so the size found is the size that shows.
const QPaintDevice& measuringDevice() {
    static const QPixmap device(1, 1);
    return device;
}

} // namespace

TextPictureStyle polishTooltipStyle() {
    return {labelFont(12, true), QColor(0x00, 0x00, 0xFF), Qt::white};
}

TextFit fitText(const QString& text, QSize logicalSize, const TextPictureStyle& style) {
    const QRectF room = inner(logicalSize, style);
    QFont font = style.font;
    for (qreal size = style.font.pointSizeF(); size >= SmallestPointSize; size -= PointStep) {
        font.setPointSizeF(size);
        const QFontMetricsF metrics(font, &measuringDevice());
        const QRectF needed = metrics.boundingRect(room, flagsOf(style), text);
        // The 0.01 slack keeps measuring round-off from rejecting a text that exactly fills the
        // box.
        if (needed.width() <= room.width() + 0.01 && needed.height() <= room.height() + 0.01)
            return {size, true};
    }
    return {SmallestPointSize, false};
}

QPixmap textPicture(const QString& text, QSize logicalSize, const TextPictureStyle& style) {
    constexpr qreal density = 2.0;
    // Example: a 95 x 17 box becomes 190 x 34 device pixels, while painting still uses logical
    // coordinates through the pixel ratio.
    QPixmap picture(logicalSize * density);
    picture.setDevicePixelRatio(density);
    picture.fill(style.background);
    QFont font = style.font;
    font.setPointSizeF(fitText(text, logicalSize, style).pointSize);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(style.ink);
    painter.drawText(inner(logicalSize, style), flagsOf(style), text);
    return picture;
}

} // namespace wortblick
