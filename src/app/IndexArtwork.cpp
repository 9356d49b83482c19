/*
 * Paints the index page's decoration on top of the PictureBox background: a meadow strewn with
 * flowers along the bottom, a sun and a cloud in the top corners, and nine small figures in the
 * margins and in the gaps between the three title columns. Each helper in the unnamed namespace
 * draws one figure around a given point at a given scale, with its own fixed colours and, for
 * most, the shared outline colour. paintEvent scales the painter once by the page factor, so every
 * helper works in unscaled pixels.
 */
#include "IndexArtwork.h"

#include "platform/Twips.h"
#include "widgets/PageScale.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace wortblick {

namespace {

// Edge colour for the pens of most figures.
const QColor outline(0x2F, 0x4A, 0x38);

// c is the centre and r the face radius; the pen widths of the rays and the face edge stay fixed
// and do not grow with r.
void drawSun(QPainter& p, QPointF c, double r) {
    p.setPen(QPen(QColor(0xF5, 0xB0, 0x20), 2.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        // Twelve rays, one every 30 degrees (i * π/6), each running from 4 to 11 pixels outside
        // the face.
        const double a = i * M_PI / 6;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * (r + 4),
                   c + QPointF(std::cos(a), std::sin(a)) * (r + 11));
    }
    p.setPen(QPen(outline, 1.5));
    p.setBrush(QColor(0xFF, 0xD9, 0x3D));
    p.drawEllipse(c, r, r);
    p.setBrush(outline);
    // Two eyes of fixed radius 1.8, set 0.35 r either side of the centre and 0.2 r above it.
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.2), 1.8, 1.8);
    p.drawEllipse(c + QPointF(r * 0.35, -r * 0.2), 1.8, 1.8);
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree, counted anticlockwise from three o'clock:
    // starting at 200° and spanning 140° draws the lower part of the ellipse, a smile.
    p.drawArc(QRectF(c.x() - r * 0.45, c.y() - r * 0.2, r * 0.9, r * 0.7), 200 * 16, 140 * 16);
}

// c is the middle of the cloud and s its scale; the middle puff sits 5 s higher and is larger than
// the two side puffs 14 s to either side.
void drawCloud(QPainter& p, QPointF c, double s) {
    QPainterPath cloud;
    cloud.addEllipse(c + QPointF(-14 * s, 0), 11 * s, 8 * s);
    cloud.addEllipse(c + QPointF(0, -5 * s), 13 * s, 11 * s);
    cloud.addEllipse(c + QPointF(14 * s, 0), 11 * s, 8 * s);
    p.setPen(QPen(QColor(0x9A, 0xB8, 0xC8), 1.2));
    p.setBrush(Qt::white);
    // simplified() merges the overlapping ellipses into one outline, so the pen draws only the
    // cloud's outer edge and not the arcs inside it.
    p.drawPath(cloud.simplified());
}

// base is the bottom centre of the walls; at s = 1 the walls are 36 by 26 and the roof's peak
// stands 45 above base.
void drawHouse(QPainter& p, QPointF base, double s) {
    p.setPen(QPen(outline, 1.5));
    p.setBrush(QColor(0xFF, 0xF1, 0xC9));
    p.drawRect(QRectF(base.x() - 18 * s, base.y() - 26 * s, 36 * s, 26 * s));
    p.setBrush(QColor(0xE0, 0x4B, 0x3A));
    // The roof's lower edge at -25 overlaps the wall top by 1 and overhangs each side by 5, so no
    // gap shows between roof and walls.
    p.drawPolygon(QPolygonF{base + QPointF(-23 * s, -25 * s), base + QPointF(0, -45 * s),
                            base + QPointF(23 * s, -25 * s)});
    p.setBrush(QColor(0x8B, 0x5A, 0x2B));
    p.drawRect(QRectF(base.x() - 5 * s, base.y() - 14 * s, 10 * s, 14 * s));
    p.setBrush(QColor(0x9E, 0xD8, 0xF5));
    p.drawRect(QRectF(base.x() + 8 * s, base.y() - 20 * s, 7 * s, 7 * s));
    p.drawRect(QRectF(base.x() - 15 * s, base.y() - 20 * s, 7 * s, 7 * s));
}

// Two mirrored cubic curves run from the point at the bottom (0, 8 s) up to the notch at (0, -5 s)
// and back.
void drawHeart(QPainter& p, QPointF c, double s) {
    QPainterPath heart;
    heart.moveTo(c + QPointF(0, 8 * s));
    heart.cubicTo(c + QPointF(-14 * s, -2 * s), c + QPointF(-7 * s, -13 * s),
                  c + QPointF(0, -5 * s));
    heart.cubicTo(c + QPointF(7 * s, -13 * s), c + QPointF(14 * s, -2 * s), c + QPointF(0, 8 * s));
    p.setPen(QPen(outline, 1.5));
    p.setBrush(QColor(0xF2, 0x5C, 0x7A));
    p.drawPath(heart);
}

// c is the centre of the open book: a 36 by 24 cover holding two 15 by 19 pages with a 2 s gutter
// between them.
void drawBook(QPainter& p, QPointF c, double s) {
    p.setPen(QPen(outline, 1.5));
    p.setBrush(QColor(0x3A, 0x7B, 0xD5));
    p.drawRoundedRect(QRectF(c.x() - 18 * s, c.y() - 12 * s, 36 * s, 24 * s), 3, 3);
    p.setBrush(QColor(0xFF, 0xFC, 0xF0));
    p.drawRect(QRectF(c.x() - 16 * s, c.y() - 10 * s, 15 * s, 19 * s));
    p.drawRect(QRectF(c.x() + 1 * s, c.y() - 10 * s, 15 * s, 19 * s));
    p.setPen(QPen(QColor(0x9A, 0x9A, 0x9A), 1));
    for (int i = 0; i < 4; ++i) {
        // Four text lines per page, at -6, -2, 2 and 6 s from the centre.
        const double y = c.y() - 6 * s + i * 4 * s;
        p.drawLine(QPointF(c.x() - 13 * s, y), QPointF(c.x() - 4 * s, y));
        p.drawLine(QPointF(c.x() + 4 * s, y), QPointF(c.x() + 13 * s, y));
    }
}

// The stem's pen width grows with s; the head's edge keeps a fixed 1.2.
void drawNote(QPainter& p, QPointF c, double s) {
    p.setPen(QPen(outline, 2.5 * s));
    // The stem rises at x = 5 s, just inside the right edge of the head (radius 6 s), and the flag
    // slants down from its top.
    p.drawLine(c + QPointF(5 * s, 6 * s), c + QPointF(5 * s, -16 * s));
    p.drawLine(c + QPointF(5 * s, -16 * s), c + QPointF(15 * s, -11 * s));
    p.setPen(QPen(outline, 1.2));
    p.setBrush(QColor(0x7A, 0x4C, 0xC8));
    p.drawEllipse(c + QPointF(0, 6 * s), 6 * s, 4.5 * s);
}

// The pentagon's five corners lie 0.38 r from the centre, the first straight above it, since -π/2
// points up when y grows downwards.
void drawBall(QPainter& p, QPointF c, double r) {
    p.setPen(QPen(outline, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    QPolygonF pentagon;
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        pentagon << c + QPointF(std::cos(a), std::sin(a)) * r * 0.38;
    }
    p.drawPolygon(pentagon);
}

// base is the ground point below the bus's middle: the body ends 4 s above it, and the wheels,
// centred 3 s up with radius 4.5 s, reach 1.5 s below it.
void drawBus(QPainter& p, QPointF base, double s) {
    p.setPen(QPen(outline, 1.5));
    p.setBrush(QColor(0xFF, 0xC1, 0x2E));
    p.drawRoundedRect(QRectF(base.x() - 24 * s, base.y() - 24 * s, 48 * s, 20 * s), 4, 4);
    p.setBrush(QColor(0x9E, 0xD8, 0xF5));
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(base.x() - 21 * s + i * 11 * s, base.y() - 21 * s, 8 * s, 7 * s));
    p.setBrush(QColor(0x33, 0x33, 0x33));
    p.drawEllipse(base + QPointF(-13 * s, -3 * s), 4.5 * s, 4.5 * s);
    p.drawEllipse(base + QPointF(13 * s, -3 * s), 4.5 * s, 4.5 * s);
}

void drawShop(QPainter& p, QPointF base, double s) {
    p.setPen(QPen(outline, 1.5));
    p.setBrush(QColor(0xFF, 0xF6, 0xE6));
    p.drawRect(QRectF(base.x() - 20 * s, base.y() - 28 * s, 40 * s, 28 * s));
    // Five awning stripes of 8.8 s span 44 s, overhanging the 40 s wall by 2 s each side; even
    // stripes take the colour, odd ones white.
    for (int i = 0; i < 5; ++i) {
        p.setBrush(i % 2 ? Qt::white : QColor(0xE0, 0x4B, 0x3A));
        p.drawRect(QRectF(base.x() - 22 * s + i * 8.8 * s, base.y() - 34 * s, 8.8 * s, 8 * s));
    }
    p.setBrush(QColor(0x9E, 0xD8, 0xF5));
    p.drawRect(QRectF(base.x() - 16 * s, base.y() - 20 * s, 16 * s, 12 * s));
    p.setBrush(QColor(0x8B, 0x5A, 0x2B));
    p.drawRect(QRectF(base.x() + 4 * s, base.y() - 18 * s, 10 * s, 18 * s));
}

void drawTree(QPainter& p, QPointF base, double s) {
    p.setPen(QPen(outline, 1.5));
    p.setBrush(QColor(0x8B, 0x5A, 0x2B));
    p.drawRect(QRectF(base.x() - 3 * s, base.y() - 16 * s, 6 * s, 16 * s));
    p.setBrush(QColor(0x3F, 0xA3, 0x4D));
    // The crown's centre at -28 s with vertical radius 15 s puts its lower edge at -13 s, covering
    // the top 3 s of the trunk.
    p.drawEllipse(base + QPointF(0, -28 * s), 14 * s, 15 * s);
}

// Unlike the other figures the flower has no scale: a 12 pixel stem and five petals round a centre
// 14 above base.
void drawFlower(QPainter& p, QPointF base, const QColor& petal) {
    p.setPen(QPen(QColor(0x2E, 0x7D, 0x32), 1.3));
    p.drawLine(base, base + QPointF(0, -12));
    // The petals are filled without an edge.
    p.setPen(Qt::NoPen);
    p.setBrush(petal);
    for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * M_PI / 5;
        p.drawEllipse(base + QPointF(3.2 * std::cos(a), -14 + 3.2 * std::sin(a)), 2.6, 2.6);
    }
    p.setBrush(QColor(0xFF, 0xB0, 0x20));
    p.drawEllipse(base + QPointF(0, -14), 1.8, 1.8);
}

} // namespace

void IndexArtwork::paintEvent(QPaintEvent* event) {
    // The box's own painting goes first, so the artwork lies over its background; Qt paints the
    // child titles and buttons afterwards, above it.
    PictureBox::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn in pixels of the normal window and scaled with the page, as vectors.
    const double factor = PageScale::factorOf(this);
    p.scale(factor, factor);
    // w and h are the widget's size in unscaled pixels; at factor 1.5 a box 1500 pixels wide gives
    // w = 1000.
    const double w = width() / factor;
    const double h = height() / factor;

    // A meadow along the bottom, under the buttons.
    const double meadowTop = px(8560);
    // The top edge runs from 6 below meadowTop at the left to meadowTop at the right, and the path
    // is filled down to the bottom corners; 8560 lies between the last titles' lower edge (8010 +
    // 390 = 8400) and the buttons' top at 9360.
    QPainterPath meadow;
    meadow.moveTo(0, meadowTop + 6);
    meadow.cubicTo(w * 0.3, meadowTop - 8, w * 0.6, meadowTop + 14, w, meadowTop);
    meadow.lineTo(w, h);
    meadow.lineTo(0, h);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6F, 0xBF, 0x73));
    p.drawPath(meadow);
    const QColor petals[] = {QColor(0xFF, 0x8A, 0xB8), QColor(0xFF, 0xF0, 0x5A), Qt::white,
                             QColor(0xB3, 0x8C, 0xFF)};
    // 24 flowers run from 2% to 98.6% of the width, 4.2% apart; (i * 7) % 3 cycles 0, 1, 2, giving
    // depths of 26, 31 and 36 below meadowTop, while colours cycle every 4, so the pattern repeats
    // every 12 flowers.
    for (int i = 0; i < 24; ++i)
        drawFlower(p, QPointF(w * (0.02 + i * 0.042), meadowTop + 26 + 5 * ((i * 7) % 3)),
                   petals[i % 4]);

    // Sky things in the top corners.
    drawSun(p, QPointF(px(600), px(560)), 16);
    // The cloud stands near the box's right edge, opposite the sun at the left.
    drawCloud(p, QPointF(px(13300), px(520)), 1.0);

    // Beside each column, pictures of its group: home and family, learning and play, going out.
    const double left = px(600), gap1 = px(4838), gap2 = px(9098), right = px(13335);
    // Figures stand at the middles of the margins and gaps: 600 is half the first column's left of
    // 1200; 4838 is midway between column 1's right edge (1200 + 2955 = 4155) and column 2 at
    // 5520; 9098 between 8475 and 9720; 13335 between 12675 and the box's width of 13995.
    drawHouse(p, QPointF(left, px(2600)), 0.9);
    drawHeart(p, QPointF(left, px(4300)), 1.2);
    drawTree(p, QPointF(left, px(6500)), 1.0);
    drawBook(p, QPointF(gap1, px(2300)), 0.95);
    drawNote(p, QPointF(gap1, px(4400)), 1.1);
    drawBall(p, QPointF(gap1, px(6400)), 12);
    drawShop(p, QPointF(gap2, px(2700)), 0.85);
    // The bus and the second tree stand in the right margin, while the last gap holds only the
    // shop.
    drawBus(p, QPointF(right, px(4600)), 0.75);
    drawTree(p, QPointF(right, px(6800)), 0.9);
}

} // namespace wortblick
