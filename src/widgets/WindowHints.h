#pragma once

#include <QObject>

class QWidget;

namespace wortblick {

// Asks the window manager to leave this window out of the desktop's task bar. Only an X11
// desktop knows the request; elsewhere, and for a window that has no native window yet, it
// does nothing. It holds until the window is hidden.
void keepOffTaskbar(QWidget& window);

// The program's dialogs belong to the window they come up over: installed on the application,
// this keeps every dialog window out of the task bar each time it is shown.
class DialogsOffTaskbar : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace wortblick
