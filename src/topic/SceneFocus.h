#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <functional>

class QWidget;

namespace wortblick {

class ClickLabel;
class SceneFocusMark;
class Stage;

// The keyboard's way over the scene's objects. Tab and Shift+Tab go over the objects in
// reading order (rows from top to bottom, each from left to right) and on to the mode bar;
// an arrow key goes to the nearest object in its direction. An object with the focus is
// treated as the pointer resting on it (the running mode gets the same movement over it), and
// Enter or Space clicks it with the left button, as the pointer would. Only objects that take
// a click in the running mode are reached: hidden ones and those the click rules ignore are
// passed over. A two-tone dashed frame around the focused object shows where the focus is, on
// light and dark scenes alike; it follows the object's widget geometry.
//
// For a screen reader each object is a button named by its word in the Words and Sentences
// modes, and neutrally by its place in the focus order ("Objekt 3") in the exercises, so that
// no name gives an answer away.
class SceneFocus : public QObject {
  public:
    // `takesClick(region)`: the click rules let a click on the region through.
    SceneFocus(Stage& stage, QList<QWidget*> modeButtons,
               std::function<bool(int region)> takesClick);
    ~SceneFocus() override;

    // The running mode changed (0 for none): which objects can be reached, in which order,
    // and under which names.
    void modeChanged(int mode);

    // The objects the keyboard reaches in the running mode, in focus order.
    QList<QWidget*> reachable() const;
    // The object an arrow key goes to from `from`, or null when there is none that way.
    QWidget* neighbour(QWidget* from, int key) const;

    // The name of the object at `placeInOrder` (from 0) while an exercise runs: "Objekt 1"...
    static QString neutralName(int placeInOrder);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Object {
        ClickLabel* widget = nullptr;
        int region = -1;
    };
    void collect();
    bool isReachable(const Object& object) const;
    const Object* objectOf(const QObject* widget) const;
    void moveTo(QWidget* to);
    void pointerRestsOn(const Object& object);
    void placeMark(QWidget* on);

    Stage& stage_;
    QList<QWidget*> modeButtons_;
    std::function<bool(int)> takesClick_;
    QList<Object> objects_; // in reading order
    SceneFocusMark* mark_;
    int mode_ = 0;
};

// Reading order of rectangles: rows from top to bottom, each row from left to right. A
// rectangle belongs to the row started above it when its middle lies within half a typical
// object's height of that row's first middle.
QList<int> readingOrder(const QList<QRect>& rects);

// Among `rects`, the index of the nearest one from `from` in the direction of an arrow key
// (Qt::Key_Left, Key_Right, Key_Up, Key_Down), or -1: middles are compared, and a step aside
// counts twice as much as a step ahead.
int nearestInDirection(const QList<QRect>& rects, int from, int key);

} // namespace wortblick
