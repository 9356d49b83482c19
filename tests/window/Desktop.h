#pragma once

#include <QByteArrayList>
#include <QSize>
#include <QWidget>
#include <xcb/xcb.h>

namespace wortblick::test {

// The desktop's side of the X display: a connection of its own that sees the program's windows
// as a task bar or a pager does, and asks the window manager what their buttons would.
class Desktop {
  public:
    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    bool connected() const { return connection_ != nullptr; }
    // A window manager that follows the desktop conventions is running.
    bool windowManagerRunning();

    // The size of the window's client area as the X server has it.
    QSize clientSize(const QWidget& window);
    // The frame round the window: left, right, top, bottom.
    QList<int> frameExtents(const QWidget& window);
    // The names of the states in the window's _NET_WM_STATE.
    QByteArrayList states(const QWidget& window);

    // What the frame's close button asks.
    void requestClose(const QWidget& window);
    // What the frame's maximise and restore buttons ask.
    void requestMaximised(const QWidget& window, bool maximised);

    // Lets the program and the window manager answer until the window's client size and
    // placement have not changed for a while (at most a few seconds).
    void settle(const QWidget& window);

  private:
    xcb_atom_t atom(const char* name);
    QByteArray atomName(xcb_atom_t atom);
    void sendToRoot(xcb_window_t window, xcb_atom_t type, const uint32_t (&data)[5]);

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
};

} // namespace wortblick::test
