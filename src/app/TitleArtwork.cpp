/*
 * Paints the title screen's picture with QPainter alone. It draws, in this order: a gradient night
 * sky with a fixed scatter of stars, a crescent moon, two layers of hills with flowers, then an
 * open book holding a house, a tree and a ball, with a speech bubble beside it. Placement is in
 * fractions of the widget's size, while stroke widths and small details are fixed pixel sizes. The
 * first paint leaves the bubble empty and queues a second paint that adds its word.
 */
#include "TitleArtwork.h"

#include "platform/Fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QTimer>
#include <utility>

namespace wortblick {

namespace {

const QColor outline(0x2A, 0x22, 0x40);

void drawStars(QPainter& p, const QRectF& area) {
    // The generator is rebuilt with the same seed on each paint, so repaints never move the stars,
    // as long as the order of the bounded() calls stays the same.
    QRandomGenerator stars(7); // the same sky every time
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        const QPointF at(area.left() + stars.bounded(area.width()),
                         area.top() + stars.bounded(area.height()));
        // Radii run from 0.6 to under 2.0 pixels; alpha, below, from 120 to 254.
        const double r = 0.6 + stars.bounded(1.4);
        p.setBrush(QColor(255, 255, 220, 120 + stars.bounded(135)));
        p.drawEllipse(at, r, r);
    }
}

void drawHills(QPainter& p, double w, double h) {
    QPainterPath back;
    // The back hill runs from 80% of the height at the left to 74% at the right and is filled down
    // to the bottom edge.
    back.moveTo(0, h * 0.80);
    back.cubicTo(w * 0.25, h * 0.70, w * 0.45, h * 0.78, w * 0.62, h * 0.76);
    back.cubicTo(w * 0.80, h * 0.73, w * 0.92, h * 0.76, w, h * 0.74);
    back.lineTo(w, h);
    back.lineTo(0, h);
    // Dark enough that the yellow footer line on it reads at 5 : 1.
    p.setBrush(QColor(0x27, 0x7A, 0x40));
    // This pen stays set for the front hill as well.
    p.setPen(QPen(outline, 1.5));
    p.drawPath(back);

    QPainterPath front;
    front.moveTo(0, h * 0.86);
    front.cubicTo(w * 0.30, h * 0.80, w * 0.65, h * 0.90, w, h * 0.84);
    front.lineTo(w, h);
    front.lineTo(0, h);
    p.setBrush(QColor(0x1C, 0x6B, 0x38));
    p.drawPath(front);

    // A few flowers on the near hill.
    const QColor petals[] = {QColor(0xFF, 0x8A, 0xB8), QColor(0xFF, 0xE0, 0x4A),
                             QColor(0xFF, 0xFF, 0xFF)};
    for (int i = 0; i < 9; ++i) {
        const double x = w * (0.05 + i * 0.11);
        // (i*5)%3 cycles 0, 2, 1, so the flowers sit at 93%, 96% and 94.5% of the height in turn;
        // x runs from 5% to 93% of the width.
        const double y = h * (0.93 + 0.03 * ((i * 5) % 3) / 2.0);
        p.setPen(QPen(QColor(0x12, 0x4A, 0x26), 1.2));
        p.drawLine(QPointF(x, y), QPointF(x, y + 8));
        p.setPen(Qt::NoPen);
        p.setBrush(petals[i % 3]);
        for (int k = 0; k < 5; ++k) {
            // Five petals 72 degrees apart, each 3 pixels from the flower's centre.
            const double a = k * 72 * 3.14159 / 180;
            p.drawEllipse(QPointF(x + 3 * std::cos(a), y + 3 * std::sin(a)), 2.2, 2.2);
        }
        p.setBrush(QColor(0xFF, 0xB0, 0x20));
        p.drawEllipse(QPointF(x, y), 1.6, 1.6);
    }
}

// base is the bottom centre of the house, and s scales it. The body is 28s by 20s, and the roof
// apex is 34s up; the roof's eaves start 1s below the body's top, so they overlap it.
void drawHouse(QPainter& p, const QPointF& base, double s) {
    p.setPen(QPen(outline, 1.5));
    p.setBrush(QColor(0xFF, 0xF1, 0xC9));
    p.drawRect(QRectF(base.x() - 14 * s, base.y() - 20 * s, 28 * s, 20 * s));
    QPolygonF roof{QPointF(base.x() - 18 * s, base.y() - 19 * s),
                   QPointF(base.x(), base.y() - 34 * s),
                   QPointF(base.x() + 18 * s, base.y() - 19 * s)};
    p.setBrush(QColor(0xE0, 0x4B, 0x3A));
    p.drawPolygon(roof);
    p.setBrush(QColor(0x8B, 0x5A, 0x2B));
    p.drawRect(QRectF(base.x() - 4 * s, base.y() - 11 * s, 8 * s, 11 * s));
    p.setBrush(QColor(0x9E, 0xD8, 0xF5));
    p.drawRect(QRectF(base.x() + 6 * s, base.y() - 15 * s, 6 * s, 6 * s));
}

// The crown's centre is 24s above the base with a radius of 13s, so it covers the top of the 14s
// trunk.
void drawTree(QPainter& p, const QPointF& base, double s) {
    p.setPen(QPen(outline, 1.5));
    p.setBrush(QColor(0x8B, 0x5A, 0x2B));
    p.drawRect(QRectF(base.x() - 3 * s, base.y() - 14 * s, 6 * s, 14 * s));
    p.setBrush(QColor(0x4C, 0xB0, 0x4C));
    p.drawEllipse(QPointF(base.x(), base.y() - 24 * s), 13 * s, 13 * s);
    p.setBrush(QColor(0xE0, 0x30, 0x30));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(base.x() - 5 * s, base.y() - 26 * s), 2.2 * s, 2.2 * s);
    p.drawEllipse(QPointF(base.x() + 6 * s, base.y() - 20 * s), 2.2 * s, 2.2 * s);
}

void drawBall(QPainter& p, const QPointF& centre, double r) {
    p.setPen(QPen(outline, 1.5));
    p.setBrush(QColor(0x3A, 0x8E, 0xF0));
    p.drawEllipse(centre, r, r);
    p.setBrush(QColor(0xFF, 0xD8, 0x3A));
    // Angles are in sixteenths of a degree: yellow spans 30° to 150° and red spans 210° to 330°,
    // leaving blue wedges at the sides.
    p.drawPie(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 30 * 16, 120 * 16);
    p.setBrush(QColor(0xF0, 0x4A, 0x4A));
    p.drawPie(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 210 * 16, 120 * 16);
}

void drawBook(QPainter& p, const QRectF& r) {
    const QPointF spineTop(r.center().x(), r.top() + 6);
    const QPointF spineBottom(r.center().x(), r.bottom());
    // Cover.
    p.setPen(QPen(outline, 2));
    p.setBrush(QColor(0xC8, 0x3A, 0x3A));
    // The cover extends 6 pixels beyond the pages at each side and its top sits 2 pixels lower, so
    // the page tops curve above it.
    p.drawRoundedRect(r.adjusted(-6, 2, 6, 6), 6, 6);
    // Pages, slightly curved.
    QPainterPath left, right;
    left.moveTo(spineTop);
    left.cubicTo(spineTop + QPointF(-r.width() * 0.2, -10), QPointF(r.left() + 20, r.top() - 4),
                 QPointF(r.left(), r.top() + 4));
    left.lineTo(r.left(), r.bottom() - 2);
    left.cubicTo(QPointF(r.left() + 20, r.bottom() - 10),
                 spineBottom + QPointF(-r.width() * 0.2, -12), spineBottom);
    left.closeSubpath();
    right = left;
    QTransform mirror;
    // translate then scale maps x to 2·centre − x, mirroring the left page about the spine.
    mirror.translate(2 * r.center().x(), 0);
    mirror.scale(-1, 1);
    right = mirror.map(left);
    p.setBrush(QColor(0xFF, 0xFC, 0xF0));
    p.drawPath(left);
    p.drawPath(right);
    p.drawLine(spineTop, spineBottom);
}

void drawBubble(QPainter& p, const QRectF& r, const QString& text) {
    QPainterPath bubble;
    bubble.addRoundedRect(r, 10, 10);
    QPolygonF tail{QPointF(r.left() + 14, r.bottom() - 2), QPointF(r.left() + 4, r.bottom() + 12),
                   QPointF(r.left() + 26, r.bottom() - 2)};
    bubble.addPolygon(tail);
    // simplified() merges the tail into the rounded rectangle so the outline has no seam where
    // they join.
    bubble = bubble.simplified();
    p.setPen(QPen(outline, 1.8));
    p.setBrush(Qt::white);
    p.drawPath(bubble);
    if (text.isEmpty())
        return;
    QFont f(LabelFamily);
    // The text is sized in pixels at half the bubble's height, so it scales with the widget.
    f.setPixelSize(int(r.height() * 0.5));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x1A, 0x50, 0xA0));
    p.drawText(r, Qt::AlignCenter, text);
}

} // namespace

void TitleArtwork::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = width(), h = height();

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0x0E, 0x1A, 0x45));
    sky.setColorAt(0.6, QColor(0x27, 0x2F, 0x7A));
    sky.setColorAt(1, QColor(0x4A, 0x3C, 0x8C));
    p.fillRect(rect(), sky);
    drawStars(p, QRectF(0, 0, w, h * 0.72));

    // The moon, smiling.
    p.setPen(QPen(outline, 1.5));
    p.setBrush(QColor(0xFF, 0xF3, 0xA8));
    // The crescent is a full disc partly covered by a disc of the gradient's top colour shifted 10
    // right and 6 up.
    p.drawEllipse(QPointF(w * 0.88, h * 0.12), 22, 22);
    p.setBrush(QColor(0x0E, 0x1A, 0x45));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(w * 0.88 + 10, h * 0.12 - 6), 18, 18);

    drawHills(p, w, h);

    // The open book with pictures to name, and a speech bubble saying hello.
    const QRectF book(w * 0.30, h * 0.07, w * 0.40, h * 0.26);
    drawBook(p, book);
    drawHouse(p, QPointF(book.left() + book.width() * 0.27, book.bottom() - 12), 1.3);
    drawTree(p, QPointF(book.left() + book.width() * 0.66, book.bottom() - 10), 1.2);
    drawBall(p, QPointF(book.left() + book.width() * 0.86, book.bottom() - 22), 10);
    drawBubble(p, QRectF(w * 0.06, h * 0.08, w * 0.20, h * 0.10),
               greeting_ ? QStringLiteral("Hallo!") : QString());
    // std::exchange sets the flag and returns its old value, so only the first paint queues the
    // extra update that draws "Hallo!".
    if (!std::exchange(greeting_, true))
        QTimer::singleShot(0, this, [this] { update(); });
}

} // namespace wortblick
