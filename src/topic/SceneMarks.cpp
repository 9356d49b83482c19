/*
 * Builds every widget a topic lays over its scene picture and keeps them by region, sentence or
 * control name for the modes to show and hide. Click frames come first, one per region in layout
 * order, then region frames, arrows, sentence frames, overlay pictures and, for topics that have
 * one, the sentence panel. All but the click frames go through makeDecoration, so they start
 * hidden and let the pointer through; setMarkVisible and hideAll later show or hide them.
 */
#include "SceneMarks.h"

#include "SentencesTables.h"
#include "content/SceneLayout.h"
#include "content/TopicCatalogue.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "widgets/Widgets.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegion>

namespace wortblick {

namespace {

// The marks only show; the pointer goes through them to the regions beneath.
void makeDecoration(QWidget* w, const QRect& rect) {
    // Without this the marks would take hovers and clicks meant for the click frames beneath them.
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeTwips(w, rect.x(), rect.y(), rect.width(), rect.height());
    w->hide();
}

// A click region's frame covers its rect; with an outline, it covers the outline as well and
// takes the pointer only inside the outline (the frames beneath take it elsewhere). Positions
// stay measured from the rect, where the region's label and marks are placed from.
void placeClickFrame(ClickLabel& frame, const SceneRegion& region) {
    // The frame spans both the rect and the outline's box, so an outline reaching past the rect
    // still takes the pointer there.
    const QRect box = region.rect.united(region.outlineBox);
    placeTwips(&frame, box.x(), box.y(), box.width(), box.height());
    if (region.outline.isEmpty())
        return;
    const QPoint origin = frame.geometry().topLeft();
    QRegion mask;
    for (const ScenePolygon& polygon : region.outline) {
        QPolygon inPixels;
        inPixels.reserve(polygon.size());
        for (const QPoint& p : polygon)
            inPixels << px(p) - origin;
        // XOR with odd-even fill: where two polygons overlap, the overlap drops out, so a polygon
        // lying inside another cuts a hole.
        mask ^= QRegion(inPixels, Qt::OddEvenFill);
    }
    frame.setMask(mask);
    // Added to twips measured inside the frame, this turns them into twips from the region's rect;
    // an outline reaching 300 twips left of the rect gives about -300.
    frame.reportOrigin = twips(origin) - region.rect.topLeft();
}

// A frame 4 pixels wide around an object or the part of the scene a sentence is about.
class MarkFrame : public QWidget {
  public:
    MarkFrame(QWidget* parent, const SceneFrame& frame)
        : QWidget(parent), shape_(frame.shape), colour_(QRgb(frame.rgb)) {
        makeDecoration(this, frame.rect);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        const qreal pen = 4;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(colour_, pen));
        p.setBrush(Qt::NoBrush);
        // Half the pen inset on each side keeps the whole 4-pixel stroke inside the widget, which
        // would otherwise clip its outer half.
        const QRectF r = QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
        switch (shape_) {
        case FrameShape::Rect:
            p.drawRect(r);
            break;
        case FrameShape::Rounded:
            p.drawRoundedRect(r, 12, 12);
            break;
        case FrameShape::Oval:
            p.drawEllipse(r);
            break;
        }
    }

  private:
    FrameShape shape_;
    QColor colour_;
};

// The small red arrow that marks an arrow region from free space next to its object.
class ArrowMark : public QWidget {
  public:
    ArrowMark(QWidget* parent, const SceneArrow& arrow)
        : QWidget(parent), direction_(arrow.direction) {
        makeDecoration(this, arrow.box());
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal s = qMin(width(), height());
        // Drawn pointing down, then turned; the tip touches the box's edge.
        QPainterPath path;
        path.moveTo(0.35 * s, 0.05 * s);
        path.lineTo(0.65 * s, 0.05 * s);
        path.lineTo(0.65 * s, 0.5 * s);
        path.lineTo(0.9 * s, 0.5 * s);
        path.lineTo(0.5 * s, 0.98 * s);
        path.lineTo(0.1 * s, 0.5 * s);
        path.lineTo(0.35 * s, 0.5 * s);
        path.closeSubpath();
        // Qt turns clockwise on screen: from pointing down, 90 points left, 180 up, and any other
        // direction 270, right.
        const qreal angle = direction_ == ArrowDirection::Down   ? 0
                            : direction_ == ArrowDirection::Left ? 90
                            : direction_ == ArrowDirection::Up   ? 180
                                                                 : 270;
        p.translate(s / 2, s / 2);
        p.rotate(angle);
        p.translate(-s / 2, -s / 2);
        p.setPen(QPen(QColor(0x80, 0, 0), 1.5));
        p.setBrush(QColor(0xFF, 0, 0));
        p.drawPath(path);
    }

  private:
    ArrowDirection direction_;
};

// panelTop is the sentence panel's top in twips inside the scene; its left comes from the panel
// itself.
const QColor panelGrey(0xC0, 0xC0, 0xC0);
const int panelTop = 2640;

} // namespace

SceneMarks::SceneMarks(PictureBox& picture1, const SceneLayout& layout, const TopicInfo& topic,
                       const PictureLoader& pictures)
    : topic_(topic) {
    for (const SceneRegion& region : layout.regions) {
        // Parented to the scene picture and made in layout order, so each later region's frame
        // lies on top of the earlier ones.
        auto* frame = new ClickLabel(&picture1);
        frame->setObjectName(QStringLiteral("ClickFrame(%1)").arg(region.index));
        placeClickFrame(*frame, region);
        clickFrames_.append(frame);
        clickFrameByIndex_.insert(region.index, frame);
    }
    for (const SceneFrame& f : layout.frames)
        shape2_.insert(f.index, new MarkFrame(&picture1, f));
    for (const SceneArrow& a : layout.arrows)
        arrows_.insert(a.index, new ArrowMark(&picture1, a));
    for (const SceneFrame& f : layout.sentenceFrames)
        shape1_.insert(f.index, new MarkFrame(&picture1, f));

    for (const SentenceOverlay& o : sentenceOverlays(topic.topicIndex)) {
        const SceneControl* control = layout.control(o.control);
        // Several overlays may name one control; each control gets a single picture box, and a
        // name the layout lacks gets none.
        if (!control || overlays_.contains(o.control))
            continue;
        auto* box = new PictureBox(&picture1, panelGrey);
        box->setObjectName(o.control);
        box->setPicture(pictures.load(control->picture));
        makeDecoration(box, control->rect);
        overlays_.insert(o.control, box);
    }

    // Only topics with a sentence panel get Picture2 and Picture3; otherwise both stay null, which
    // hideAll checks for.
    if (const std::optional<SentencePanel> panel = sentencePanel(topic.topicIndex)) {
        picture2_ = new PictureBox(&picture1, panelGrey);
        picture2_->setObjectName(QStringLiteral("Picture2"));
        makeDecoration(picture2_, QRect(QPoint(panel->leftInScene(), panelTop), panel->size));
        // Picture3 is a child of Picture2, placed from the panel's own corner, so it shows and
        // hides with it.
        picture3_ = new PictureBox(picture2_, panelGrey);
        picture3_->setObjectName(QStringLiteral("Picture3"));
        placeTwips(picture3_, panel->picture.x(), panel->picture.y(), panel->picture.width(),
                   panel->picture.height());
    }
}

void SceneMarks::setMarkVisible(int region, bool visible) {
    const Mark mark = topic_.markOf(region);
    QWidget* w = mark == Mark::Arrow   ? arrows_.value(region)
                 : mark == Mark::Frame ? shape2_.value(region)
                                       : nullptr;
    if (w)
        w->setVisible(visible);
}

// Click frames and Picture3 are left as they are; Picture3 goes with its parent Picture2.
void SceneMarks::hideAll() {
    for (QWidget* w : shape2_)
        w->hide();
    for (QWidget* w : arrows_)
        w->hide();
    for (QWidget* w : shape1_)
        w->hide();
    for (QWidget* w : overlays_)
        w->hide();
    if (picture2_)
        picture2_->hide();
}

} // namespace wortblick
