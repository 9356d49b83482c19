/*
 * Scales a widget tree by one factor while keeping each widget's geometry, own font and mask as at
 * factor 1 (the base) beside the values last set (the applied ones). take() folds any change made
 * from outside, seen as a difference from the applied value, into the base, and apply() writes the
 * scaled base back. Children are watched as they are added, and their move, resize, show and font
 * events re-take and re-apply unless apply itself caused them. The owner holds the scale as a
 * direct child, which is how of() and factorOf() find it.
 */
#include "widgets/PageScale.h"

#include "platform/Twips.h"

#include <QChildEvent>
#include <QEvent>
#include <QWidget>
#include <cmath>
#include <utility>

namespace wortblick {

namespace {
// Rounds to the nearest integer, halves away from zero: 15 at factor 1.5 is 22.5, which gives 23.
int scaledInt(int value, double factor) {
    return static_cast<int>(std::lround(value * factor));
}

// Fonts of their own are scaled; the others follow the root's.
bool ownsFont(const QWidget& widget, const QWidget& root) {
    // Other widgets inherit the root's scaled font, so scaling theirs too would scale it twice.
    return &widget == &root || widget.testAttribute(Qt::WA_SetFont);
}
} // namespace

PageScale::PageScale(QWidget& owner, QWidget& root) : QObject(&owner), owner_(owner), root_(root) {
    watch(&root);
}

QSize PageScale::baseSize() const {
    return placed_.value(&root_).base.size();
}

PageScale* PageScale::of(const QWidget& owner) {
    // Only a direct child counts; factorOf() does the walk up the parents.
    return owner.findChild<PageScale*>(QString(), Qt::FindDirectChildrenOnly);
}

// The nearest scale on the widget or an ancestor gives the factor; none, or a null widget, gives
// 1.
double PageScale::factorOf(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (const PageScale* scale = of(*w))
            return scale->factor_;
    return 1;
}

int PageScale::pixels(const QWidget* widget, int twips) {
    return static_cast<int>(std::lround(twips * factorOf(widget) / TwipsPerPixel));
}

QPoint PageScale::pixels(const QWidget* widget, QPoint twips) {
    const double factor = factorOf(widget);
    return {int(std::lround(twips.x() * factor / TwipsPerPixel)),
            int(std::lround(twips.y() * factor / TwipsPerPixel))};
}

int PageScale::pageTwips(const QWidget* widget, int pixels) {
    return static_cast<int>(std::lround(pixels * TwipsPerPixel / factorOf(widget)));
}

// On every pointer movement: the factor is looked up once for both coordinates.
QPoint PageScale::pageTwips(const QWidget* widget, QPoint pixels) {
    const double factor = factorOf(widget);
    return {int(std::lround(pixels.x() * TwipsPerPixel / factor)),
            int(std::lround(pixels.y() * TwipsPerPixel / factor))};
}

QSize PageScale::unscaled(const QWidget* widget, QSize pixels) {
    const double factor = factorOf(widget);
    // The small epsilon keeps an exact quotient that comes out a hair above its integer from being
    // rounded up: 30 pixels at factor 1.5 give 20, not 21.
    return {int(std::ceil(pixels.width() / factor - 1e-9)),
            int(std::ceil(pixels.height() / factor - 1e-9))};
}

// Unseen changes are taken in and re-applied first, so the base returned is current. The search
// stops at the nearest scale: if that one does not watch the widget, its plain geometry is
// returned.
QRect PageScale::baseGeometry(QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (PageScale* scale = of(*w)) {
            const auto it = scale->placed_.find(widget);
            if (it == scale->placed_.end())
                break;
            scale->take(widget, it.value());
            scale->apply(widget, it.value());
            return it.value().base;
        }
    return widget->geometry();
}

void PageScale::watch(QWidget* widget) {
    if (placed_.contains(widget))
        return;
    Placed placed;
    // The geometry at first sight counts as the factor-1 base; at another factor it is scaled at
    // once below.
    placed.base = placed.applied = widget->geometry();
    if (ownsFont(*widget, root_))
        placed.baseFont = placed.appliedFont = widget->font();
    placed.baseMask = placed.appliedMask = widget->mask();
    placed_.insert(widget, placed);
    widget->installEventFilter(this);
    // The entry goes with its widget, so no key outlives it.
    connect(widget, &QObject::destroyed, this, [this](QObject* gone) { placed_.remove(gone); });
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            watch(child);
    if (factor_ != 1)
        apply(widget, placed_[widget]);
}

void PageScale::take(QWidget* widget, Placed& placed) {
    const QRect now = widget->geometry();
    // The root's position is never taken into its base; apply() only resizes the root.
    if (widget != &root_ && now.topLeft() != placed.applied.topLeft())
        placed.base.moveTopLeft(now.topLeft());
    if (now.size() != placed.applied.size())
        placed.base.setSize(now.size());
    if (ownsFont(*widget, root_) && widget->font() != placed.appliedFont)
        placed.baseFont = widget->font();
    if (widget->mask() != placed.appliedMask)
        placed.baseMask = widget->mask();
}

QRect PageScale::scaled(QRect base) const {
    // Edges are scaled, not sizes, so that widgets that meet at factor 1 still meet.
    const int left = scaledInt(base.left(), factor_);
    const int top = scaledInt(base.top(), factor_);
    // Example at 1.5: left 10, width 5 gives left 15 and right 23 (22.5 rounded), width 8; a
    // neighbour starting at 15 starts at 23 too, so they still meet.
    return {left, top, scaledInt(base.left() + base.width(), factor_) - left,
            scaledInt(base.top() + base.height(), factor_) - top};
}

void PageScale::apply(QWidget* widget, Placed& placed) {
    // While set, eventFilter ignores the events these writes raise; the old value is restored at
    // the end so nested calls keep the outer one.
    const bool wasApplying = std::exchange(applying_, true);
    if (widget == &root_) {
        const QSize size = scaled(placed.base).size();
        // A root of fixed size stays fixed at its new size, since a plain resize would be held by
        // its minimum and maximum.
        const bool fixed = widget->minimumSize() == widget->maximumSize();
        if (widget->size() != size) {
            if (fixed)
                widget->setFixedSize(size);
            else
                widget->resize(size);
        }
    } else {
        const QRect target = scaled(placed.base);
        if (widget->geometry() != target)
            widget->setGeometry(target);
    }
    placed.applied = widget->geometry();

    if (ownsFont(*widget, root_)) {
        QFont font = placed.baseFont;
        // Point sizes scale as fractions; pixel sizes are rounded but never below 1 (1 pixel at
        // 0.4 rounds to 0, kept at 1).
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * factor_);
        else if (font.pixelSize() > 0)
            font.setPixelSize(std::max(1, scaledInt(font.pixelSize(), factor_)));
        if (widget->font() != font)
            widget->setFont(font);
        placed.appliedFont = widget->font();
    }

    // A widget without a base mask gets no mask set.
    if (!placed.baseMask.isEmpty()) {
        // Each band of the outline is scaled by its edges, as the widgets are, so that the
        // bands still meet and a point hits what it hits at factor 1.
        QRegion mask;
        if (factor_ == 1) {
            mask = placed.baseMask;
        } else {
            // Scaled where they lie on the page, so that they keep to the widget's own edges.
            const QPoint origin = placed.base.topLeft();
            const QPoint shown = scaled(placed.base).topLeft();
            QList<QRect> bands;
            for (const QRect& band : placed.baseMask)
                bands << scaled(band.translated(origin)).translated(-shown);
            mask.setRects(bands.constData(), int(bands.size()));
        }
        if (widget->mask() != mask)
            widget->setMask(mask);
        placed.appliedMask = widget->mask();
    }
    applying_ = wasApplying;
}

void PageScale::refresh() {
    // Parents before children, so that a child's font is set after the one it inherits.
    QList<QWidget*> widgets{&root_};
    // The list grows while it is walked, and the index loop visits appended children too, giving
    // breadth-first order.
    for (qsizetype i = 0; i < widgets.size(); ++i)
        for (QWidget* child : widgets[i]->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (placed_.contains(child))
                widgets << child;
    for (QWidget* widget : widgets) {
        Placed& placed = placed_[widget];
        take(widget, placed);
        apply(widget, placed);
    }
}

void PageScale::setFactor(double factor) {
    // With an unchanged factor only the refresh runs.
    if (factor != factor_) {
        // What changed unseen is taken in at the old factor, then all is shown at the new one.
        for (auto it = placed_.begin(); it != placed_.end(); ++it) {
            auto* widget = static_cast<QWidget*>(it.key());
            take(widget, it.value());
        }
        factor_ = factor;
    }
    refresh();
    // Scales nested under other owners follow the new factor; those of the same owner are skipped.
    for (PageScale* other : owner_.findChildren<PageScale*>())
        if (other != this && &other->owner_ != &owner_)
            other->setFactor(factor);
}

bool PageScale::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildAdded: {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        // Child windows are not followed, as in watch().
        if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow())
            watch(static_cast<QWidget*>(child));
        break;
    }
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::FontChange:
        if (!applying_ && placed_.contains(watched)) {
            auto* widget = static_cast<QWidget*>(watched);
            Placed& placed = placed_[watched];
            take(widget, placed);
            apply(widget, placed);
        }
        break;
    default:
        break;
    }
    // The event is never filtered out; it always goes on to the widget.
    return QObject::eventFilter(watched, event);
}

} // namespace wortblick
