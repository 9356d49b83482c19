#include "SceneFocus.h"

#include "ModeBar.h"
#include "SceneMarks.h"
#include "Stage.h"
#include "content/SceneLayout.h"
#include "content/Vocabulary.h"
#include "platform/Twips.h"
#include "widgets/Widgets.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <limits>

namespace wortblick {

// The frame around the focused object: a wide white line under a black dashed one, so that
// one of the two stands out on any scene. It lies over the object and lets the pointer through.
class SceneFocusMark : public QWidget {
  public:
    static constexpr int Margin = 4;

    explicit SceneFocusMark(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("SceneFocusMark"));
        hide();
    }

    void follow(const QWidget& object) {
        setGeometry(object.geometry().adjusted(-Margin, -Margin, Margin, Margin));
        // An object with an outline takes the pointer inside it only: the mark goes round it.
        outline_ = QPainterPath();
        if (!object.mask().isEmpty()) {
            outline_.addRegion(object.mask().translated(Margin, Margin));
            outline_ = outline_.simplified();
        }
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        QPainterPath path = outline_;
        if (path.isEmpty())
            path.addRect(QRectF(rect()).adjusted(3, 3, -3, -3));
        p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawPath(path);
        p.setPen(QPen(Qt::black, 3, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPath(path);
    }

  private:
    QPainterPath outline_;
};

namespace {

bool isArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

bool namesWords(int mode) {
    return mode == WordsMode || mode == SentencesMode;
}

} // namespace

QList<int> readingOrder(const QList<QRect>& rects) {
    QList<int> byMiddle(rects.size());
    for (int i = 0; i < rects.size(); ++i)
        byMiddle[i] = i;
    auto middleY = [&](int i) { return rects[i].center().y(); };
    std::stable_sort(byMiddle.begin(), byMiddle.end(),
                     [&](int a, int b) { return middleY(a) < middleY(b); });
    // A typical object's height: the median, so that a few large objects (a floor, a wall)
    // do not merge the rows.
    QList<int> heights;
    for (const QRect& r : rects)
        heights << r.height();
    std::sort(heights.begin(), heights.end());
    const int rowReach = heights.isEmpty() ? 0 : heights[heights.size() / 2] / 2;

    QList<int> order;
    for (int k = 0; k < byMiddle.size();) {
        const int rowMiddle = middleY(byMiddle[k]);
        int end = k;
        while (end < byMiddle.size() && middleY(byMiddle[end]) <= rowMiddle + rowReach)
            ++end;
        QList<int> row(byMiddle.begin() + k, byMiddle.begin() + end);
        std::stable_sort(row.begin(), row.end(), [&](int a, int b) {
            return rects[a].center().x() < rects[b].center().x();
        });
        order << row;
        k = end;
    }
    return order;
}

int nearestInDirection(const QList<QRect>& rects, int from, int key) {
    if (from < 0 || from >= rects.size())
        return -1;
    // The arrow's direction as a unit step.
    const QPoint step = key == Qt::Key_Left    ? QPoint(-1, 0)
                        : key == Qt::Key_Right ? QPoint(1, 0)
                        : key == Qt::Key_Up    ? QPoint(0, -1)
                        : key == Qt::Key_Down  ? QPoint(0, 1)
                                               : QPoint();
    if (step.isNull())
        return -1;
    const QPoint start = rects[from].center();
    int best = -1;
    long long bestScore = std::numeric_limits<long long>::max();
    for (int i = 0; i < rects.size(); ++i) {
        if (i == from)
            continue;
        const QPoint d = rects[i].center() - start;
        const long long ahead = QPoint::dotProduct(d, step);
        const long long aside = step.x() != 0 ? d.y() : d.x();
        // Only what lies that way, no more than twice as far aside as ahead, so that Right
        // never goes straight down.
        if (ahead <= 0 || std::llabs(aside) > 2 * ahead)
            continue;
        const long long score = ahead + 2 * std::llabs(aside);
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

SceneFocus::SceneFocus(Stage& stage, QList<QWidget*> modeButtons,
                       std::function<bool(int region)> takesClick)
    : stage_(stage), modeButtons_(std::move(modeButtons)), takesClick_(std::move(takesClick)),
      mark_(new SceneFocusMark(stage.sceneArea())) {
    stage_.sceneArea()->installEventFilter(this);
}

SceneFocus::~SceneFocus() = default;

QString SceneFocus::neutralName(int placeInOrder) {
    return QStringLiteral("Objekt %1").arg(placeInOrder + 1);
}

void SceneFocus::collect() {
    // The scene's click regions, and the controls a topic answers with in their place (they
    // may be made after the screen, so they are gathered when a mode starts).
    QList<Object> found;
    auto add = [&](QWidget* widget, int region) {
        auto* label = qobject_cast<ClickLabel*>(widget);
        if (!label)
            return;
        for (const Object& o : found)
            if (o.widget == label)
                return;
        found.append({label, region});
    };
    for (const SceneRegion& region : stage_.scene().regions) {
        add(stage_.marks().clickFrame(region.index), region.index);
        add(stage_.answerControl(region.index), region.index);
    }
    QList<QRect> rects;
    for (const Object& o : found)
        rects << o.widget->geometry();
    objects_.clear();
    for (int i : readingOrder(rects))
        objects_.append(found[i]);
    for (const Object& o : objects_)
        o.widget->installEventFilter(this);
}

bool SceneFocus::isReachable(const Object& object) const {
    return object.widget->isVisibleTo(stage_.sceneArea()) && object.widget->isEnabled() &&
           takesClick_(object.region);
}

QList<QWidget*> SceneFocus::reachable() const {
    QList<QWidget*> out;
    for (const Object& o : objects_)
        if (isReachable(o))
            out << o.widget;
    return out;
}

void SceneFocus::modeChanged(int mode) {
    mode_ = mode;
    collect();
    const WordTable& words = wordTable(stage_.topicIndex());
    QWidget* previous = stage_.sceneArea();
    int place = 0;
    for (const Object& o : objects_) {
        const bool reached = isReachable(o);
        o.widget->setFocusPolicy(reached ? Qt::TabFocus : Qt::NoFocus);
        if (!reached) {
            o.widget->setAccessibleName({});
            continue;
        }
        // An object that names nothing has the neutral name in every mode.
        const QString word =
            namesWords(mode)
                ? words.entry(stage_.words().wordIndexFor(o.region)).value_or(QString()).trimmed()
                : QString();
        o.widget->setAccessibleName(word.isEmpty() ? neutralName(place) : word);
        ++place;
        QWidget::setTabOrder(previous, o.widget);
        previous = o.widget;
    }
    for (QWidget* button : modeButtons_) {
        QWidget::setTabOrder(previous, button);
        previous = button;
    }
}

const SceneFocus::Object* SceneFocus::objectOf(const QObject* widget) const {
    for (const Object& o : objects_)
        if (o.widget == widget)
            return &o;
    return nullptr;
}

QWidget* SceneFocus::neighbour(QWidget* from, int key) const {
    const QList<QWidget*> candidates = reachable();
    QList<QRect> rects;
    for (QWidget* w : candidates)
        rects << w->geometry();
    const int to = nearestInDirection(rects, int(candidates.indexOf(from)), key);
    return to < 0 ? nullptr : candidates[to];
}

void SceneFocus::moveTo(QWidget* to) {
    if (to)
        to->setFocus(Qt::TabFocusReason);
}

void SceneFocus::pointerRestsOn(const Object& object) {
    // As the pointer would report it: twips inside the region's rect, at the object's middle.
    const QPoint middle = object.widget->rect().center();
    emit object.widget->moved(twips(middle) + object.widget->reportOrigin);
}

void SceneFocus::placeMark(QWidget* on) {
    mark_->follow(*on);
    mark_->show();
    mark_->raise();
    // The word label stays readable over the mark.
    if (stage_.label()->isVisible())
        stage_.label()->raise();
}

bool SceneFocus::eventFilter(QObject* watched, QEvent* event) {
    const Object* object = objectOf(watched);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // A click from the keyboard acts where the focus rests, as a click of the pointer acts
        // where the pointer is: the object is reported as rested on first (nothing changes
        // when it is the one the running mode has already).
        if (object && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
            !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            pointerRestsOn(*object);
            break;
        }
        if (!isArrow(key))
            break;
        if (object) {
            moveTo(neighbour(object->widget, key));
            return true;
        }
        if (watched == stage_.sceneArea()) {
            // The scene itself has the focus (a mode just started): the first object.
            const QList<QWidget*> all = reachable();
            if (!all.isEmpty())
                moveTo(all.first());
            return true;
        }
        break;
    }
    case QEvent::FocusIn: {
        if (!object)
            break;
        placeMark(object->widget);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Coming back to the window (a dialog closed) is no movement of the pupil's.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            pointerRestsOn(*object);
        break;
    }
    case QEvent::FocusOut: {
        if (!object)
            break;
        mark_->hide();
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool toAnotherObject = objectOf(QApplication::focusWidget()) != nullptr;
        // Tabbed away to the mode bar: as the pointer leaving the objects for the scene.
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && !toAnotherObject)
            if (auto* scene = qobject_cast<PictureBox*>(stage_.sceneArea()))
                emit scene->moved({});
        break;
    }
    case QEvent::Move:
    case QEvent::Resize:
        if (object && object->widget->hasFocus())
            mark_->follow(*object->widget);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace wortblick
