/*
 * Paints small flags into a transparent, double-density pixmap. flagPicture clips to a rounded
 * rectangle and, by language index, lets stripes() or unionFlag() fill it. It then restores the
 * painter and strokes the outline over the clipped edge.
 */
#include "Flags.h"

#include <QPainter>
#include <QPainterPath>

namespace wortblick {

namespace {

// Stroke colour of the rounded border drawn over every flag.
const QColor outline(0x7a, 0x5c, 0x50);

void stripes(QPainter& p, const QRectF& r, std::initializer_list<std::pair<QColor, double>> bands,
             bool vertical) {
    // Shares are relative weights divided by their sum, so bands weighted 1, 2, 1 span 0 to 0.25,
    // 0.25 to 0.75 and 0.75 to 1 of the rectangle.
    double total = 0;
    for (const auto& band : bands)
        total += band.second;
    double at = 0;
    for (const auto& [colour, share] : bands) {
        const double from = at / total;
        at += share;
        const double to = at / total;
        // vertical puts the bands side by side across the width; otherwise they stack down the
        // height.
        const QRectF part = vertical ? QRectF(r.left() + from * r.width(), r.top(),
                                              (to - from) * r.width(), r.height())
                                     : QRectF(r.left(), r.top() + from * r.height(), r.width(),
                                              (to - from) * r.height());
        p.fillRect(part, colour);
    }
}

void unionFlag(QPainter& p, const QRectF& r) {
    const QColor blue(0x01, 0x21, 0x69), red(0xC8, 0x10, 0x2E);
    p.fillRect(r, blue);
    // All sizes scale from the height, so a rectangle 30 pixels high gives one pixel per unit.
    const double unit = r.height() / 30.0; // the flag is 60 x 30 units
    auto diagonals = [&](const QColor& colour, double width) {
        p.setPen(QPen(colour, width * unit, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.topRight());
    };
    // The narrow red diagonals go over the wide white ones; the white cross of 10 units and then
    // the red cross of 6 units cover both.
    diagonals(Qt::white, 6);
    diagonals(red, 2);
    const QPointF c = r.center();
    p.fillRect(QRectF(r.left(), c.y() - 5 * unit, r.width(), 10 * unit), Qt::white);
    p.fillRect(QRectF(c.x() - 5 * unit, r.top(), 10 * unit, r.height()), Qt::white);
    p.fillRect(QRectF(r.left(), c.y() - 3 * unit, r.width(), 6 * unit), red);
    p.fillRect(QRectF(c.x() - 3 * unit, r.top(), 6 * unit, r.height()), red);
}

} // namespace

QPixmap flagPicture(int languageIndex, QSize logicalSize) {
    constexpr qreal density = 2.0;
    // The pixmap has twice the pixels of logicalSize, and the device pixel ratio lets all drawing
    // below use logical coordinates.
    QPixmap picture(logicalSize * density);
    picture.setDevicePixelRatio(density);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by 1.5 so that the 1.8-wide outline, stroked on the shape's edge, stays inside the
    // picture.
    const QRectF r = QRectF(QPointF(0, 0), QSizeF(logicalSize)).adjusted(1.5, 1.5, -1.5, -1.5);
    QPainterPath shape;
    shape.addRoundedRect(r, 3, 3);
    // save/restore drops the clip, and any pen unionFlag left set, before the outline is drawn.
    p.save();
    p.setClipPath(shape);
    switch (languageIndex) {
    case 0:
        unionFlag(p, r);
        break;
    case 1:
        stripes(p, r,
                {{QColor(0x00, 0x55, 0xA4), 1}, {Qt::white, 1}, {QColor(0xEF, 0x41, 0x35), 1}},
                true);
        break;
    case 2:
        stripes(p, r,
                {{Qt::black, 1}, {QColor(0xDD, 0x00, 0x00), 1}, {QColor(0xFF, 0xCE, 0x00), 1}},
                false);
        break;
    case 3:
        stripes(p, r,
                {{QColor(0xAA, 0x15, 0x1B), 1},
                 {QColor(0xF1, 0xBF, 0x00), 2},
                 {QColor(0xAA, 0x15, 0x1B), 1}},
                false);
        break;
    // Index 4, and any index outside 0 to 3, gets the two horizontal bands.
    default:
        stripes(p, r, {{Qt::white, 1}, {QColor(0xDC, 0x14, 0x3C), 1}}, false);
        break;
    }
    p.restore();
    p.setPen(QPen(outline, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    return picture;
}

} // namespace wortblick
