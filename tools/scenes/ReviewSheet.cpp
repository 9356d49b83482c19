/*
 * Paints a check sheet over the rendered scene picture, working in layout coordinates through one
 * scale set at the start. The layers go in a fixed order: dotted mark frames, dashed sentence
 * frames with their tags, regions, arrows, then all region tags, and last the controls in black.
 * Sizes of pens, fonts and offsets are in layout units.
 */
#include "ReviewSheet.h"

#include <QPainter>
#include <QPainterPath>

namespace wortblick::scenes {

namespace {

// The same word always gets the same hue (0 to 359) at fixed saturation and value, so region
// outlines and tags match.
QColor colourOf(const QString& word) {
    return QColor::fromHsv(int(qHash(word) % 360), 200, 170);
}

// The polygon is an upward arrow in the unit square. QTransform applies the last call first, so
// points are scaled to the box, centred on the origin, rotated, then moved to the box centre.
// Because scaling comes before rotation, Right and Left arrows swap their width and height.
void drawArrow(QPainter& p, const SceneArrow& a) {
    const QRectF b = a.box();
    QPolygonF shape{{0.5, 0},  {1, 0.45},    {0.68, 0.45}, {0.68, 1},
                    {0.32, 1}, {0.32, 0.45}, {0, 0.45}};
    QTransform t;
    t.translate(b.center().x(), b.center().y());
    static const QHash<ArrowDirection, int> angle{{ArrowDirection::Up, 0},
                                                  {ArrowDirection::Right, 90},
                                                  {ArrowDirection::Down, 180},
                                                  {ArrowDirection::Left, 270}};
    t.rotate(angle[a.direction]);
    t.translate(-b.width() / 2, -b.height() / 2);
    t.scale(b.width(), b.height());
    p.setBrush(QColor(255, 60, 40, 200));
    p.setPen(QPen(Qt::white, 8));
    p.drawPolygon(t.map(shape));
}

void drawFrame(QPainter& p, const SceneFrame& f, Qt::PenStyle style) {
    p.setPen(QPen(QColor(QRgb(f.rgb)), 4 * 15, style));
    p.setBrush(Qt::NoBrush);
    if (f.shape == FrameShape::Oval)
        p.drawEllipse(f.rect);
    else if (f.shape == FrameShape::Rounded)
        p.drawRoundedRect(f.rect, 200, 200);
    else
        p.drawRect(f.rect);
}

void drawTag(QPainter& p, QPoint at, const QString& text, QColor colour) {
    // The text box is padded by 40 across and 15 up and down, then shifted so its top-left corner
    // lands on at.
    const QRect box = p.fontMetrics().boundingRect(text).adjusted(-40, -15, 40, 15);
    const QRect placed = box.translated(at - box.topLeft());
    p.fillRect(placed, colour);
    p.setPen(Qt::white);
    p.drawText(placed, Qt::AlignCenter, text);
}

} // namespace

QImage reviewSheet(const QImage& background, const SceneLayout& layout,
                   const QHash<int, QString>& words) {
    // Converting to ARGB32 gives the painter a format it can blend the translucent region washes
    // into.
    QImage sheet = background.convertToFormat(QImage::Format_ARGB32);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    // With a layout picture 9000 wide and a sheet 1200 pixels wide, the scale is 0.1333, so the
    // 150-unit font comes out 20 pixels high.
    p.scale(double(sheet.width()) / layout.picture.width(),
            double(sheet.height()) / layout.picture.height());
    QFont font("DejaVu Sans");
    font.setPixelSize(150);
    p.setFont(font);
    for (const SceneFrame& f : layout.frames)
        drawFrame(p, f, Qt::DotLine);
    for (const SceneFrame& f : layout.sentenceFrames) {
        drawFrame(p, f, Qt::DashLine);
        drawTag(p, f.rect.bottomLeft() - QPoint(0, 230), QString("Satz %1").arg(f.index),
                QColor(QRgb(f.rgb)));
    }
    for (const SceneRegion& r : layout.regions) {
        const QColor c = colourOf(words.value(r.index));
        p.setBrush(Qt::NoBrush);
        if (r.outline.isEmpty()) {
            p.setPen(QPen(c, 22));
            p.drawRect(r.rect);
            continue;
        }
        // An outlined region: the outline is where it is pointed at, the thin dotted rect
        // its box for the label and marks.
        QPainterPath area;
        // With odd-even fill, a polygon inside another leaves a hole. Each polygon is closed as
        // its own subpath.
        area.setFillRule(Qt::OddEvenFill);
        for (const ScenePolygon& polygon : r.outline)
            area.addPolygon(QPolygonF(QPolygon(polygon))), area.closeSubpath();
        QColor wash = c;
        wash.setAlpha(50);
        p.setPen(QPen(c, 18));
        p.setBrush(wash);
        p.drawPath(area);
        p.setPen(QPen(c, 12, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.rect);
    }
    for (const SceneArrow& a : layout.arrows)
        drawArrow(p, a);
    // Tags are drawn in a second pass so that no later outline or arrow covers them.
    for (const SceneRegion& r : layout.regions)
        drawTag(p, r.rect.topLeft() + QPoint(20, 20),
                QString("%1 %2").arg(r.index).arg(words.value(r.index)),
                colourOf(words.value(r.index)));
    for (const SceneControl& c : layout.controls) {
        p.setPen(QPen(Qt::black, 15, Qt::DashDotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(c.rect);
        drawTag(p, c.rect.topLeft(), c.name + (c.index >= 0 ? QString::number(c.index) : ""),
                Qt::black);
    }
    return sheet;
}

} // namespace wortblick::scenes
