#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace wortblick::test {

// The pointer moves over a widget to a place in its pixels, without a button pressed.
inline void moveOver(QWidget* widget, QPoint pixels) {
    QMouseEvent move(QEvent::MouseMove, pixels, widget->mapToGlobal(pixels), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

} // namespace wortblick::test
