/*
 * Opens a second X connection through xcb to inspect and steer the test program's windows from
 * outside, as a task bar or pager would. Each query sends a request, waits for its reply and frees
 * it through Freed. Property reads check format and length before using the data. Requests to the
 * window manager are client messages sent to the root window found by the constructor. The other
 * methods use connection_ and root_ unchecked, so callers check connected() first.
 */
#include "Desktop.h"

#include <QElapsedTimer>
#include <QTest>
#include <cstdlib>
#include <cstring>

namespace wortblick::test {

namespace {
// Owns a reply that xcb allocated with malloc and frees it when the scope ends, so early returns
// leak nothing. Freeing a null reply does nothing.
template <typename Reply> struct Freed {
    Reply* reply;
    ~Freed() { std::free(reply); }
    Reply* operator->() const { return reply; }
    explicit operator bool() const { return reply != nullptr; }
};

xcb_window_t idOf(const QWidget& window) {
    return xcb_window_t(window.winId());
}
} // namespace

Desktop::Desktop() {
    int screenNumber = 0;
    // A null display name makes xcb use the DISPLAY environment variable, and screenNumber
    // receives that display's default screen.
    connection_ = xcb_connect(nullptr, &screenNumber);
    // A failed connection still has to be disconnected. connection_ is then nulled so that
    // connected() reports the failure and the destructor skips it.
    if (xcb_connection_has_error(connection_)) {
        xcb_disconnect(connection_);
        connection_ = nullptr;
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // Walks the screen list to the default screen to take its root window.
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    root_ = it.data->root;
}

Desktop::~Desktop() {
    if (connection_)
        xcb_disconnect(connection_);
}

xcb_atom_t Desktop::atom(const char* name) {
    Freed reply{xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, uint16_t(std::strlen(name)), name), nullptr)};
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QByteArray Desktop::atomName(xcb_atom_t atom) {
    Freed reply{
        xcb_get_atom_name_reply(connection_, xcb_get_atom_name(connection_, atom), nullptr)};
    if (!reply)
        return {};
    return QByteArray(xcb_get_atom_name_name(reply.reply),
                      xcb_get_atom_name_name_length(reply.reply));
}

bool Desktop::windowManagerRunning() {
    // Lengths count 32-bit units, so this reads at most one window id. A conforming window manager
    // sets exactly one on the root.
    Freed reply{xcb_get_property_reply(connection_,
                                       xcb_get_property(connection_, 0, root_,
                                                        atom("_NET_SUPPORTING_WM_CHECK"),
                                                        XCB_ATOM_WINDOW, 0, 1),
                                       nullptr)};
    return reply && reply->value_len == 1;
}

QSize Desktop::clientSize(const QWidget& window) {
    Freed reply{
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, idOf(window)), nullptr)};
    return reply ? QSize(reply->width, reply->height) : QSize();
}

QList<int> Desktop::frameExtents(const QWidget& window) {
    Freed reply{xcb_get_property_reply(connection_,
                                       xcb_get_property(connection_, 0, idOf(window),
                                                        atom("_NET_FRAME_EXTENTS"),
                                                        XCB_ATOM_CARDINAL, 0, 4),
                                       nullptr)};
    QList<int> extents;
    // Anything but four 32-bit values (left, right, top, bottom), including a window not yet
    // framed, gives an empty list.
    if (reply && reply->format == 32 && reply->value_len == 4) {
        const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.reply));
        for (int i = 0; i < 4; ++i)
            extents << int(values[i]);
    }
    return extents;
}

QByteArrayList Desktop::states(const QWidget& window) {
    // Reads up to 64 atoms and turns each into its name, with one round trip per atom.
    Freed reply{xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, idOf(window), atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64),
        nullptr)};
    QByteArrayList names;
    if (reply && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.reply));
        for (uint32_t i = 0; i < reply->value_len; ++i)
            names << atomName(atoms[i]);
    }
    return names;
}

void Desktop::sendToRoot(xcb_window_t window, xcb_atom_t type, const uint32_t (&data)[5]) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    std::memcpy(message.data.data32, data, sizeof data);
    // The window manager receives these messages on the root window through the substructure
    // redirect and notify masks. The flush sends the message at once instead of leaving it in
    // xcb's buffer.
    xcb_send_event(connection_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
}

void Desktop::requestClose(const QWidget& window) {
    // Time 0 (now), from a pager or task bar (2).
    sendToRoot(idOf(window), atom("_NET_CLOSE_WINDOW"), {0, 2, 0, 0, 0});
}

void Desktop::requestMaximised(const QWidget& window, bool maximised) {
    const uint32_t action = maximised ? 1 : 0; // add or remove
    // The data words are the action, the two maximise states, and source 2 (pager), as in
    // requestClose.
    sendToRoot(
        idOf(window), atom("_NET_WM_STATE"),
        {action, atom("_NET_WM_STATE_MAXIMIZED_HORZ"), atom("_NET_WM_STATE_MAXIMIZED_VERT"), 2, 0});
}

// Polls every 25 ms, letting events run, and compares both the X server's geometry and Qt's frame
// geometry. It returns once neither has changed for 400 ms, or after 5 s in any case, so a window
// that keeps moving cannot hang the test.
void Desktop::settle(const QWidget& window) {
    auto look = [&] {
        Freed reply{xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, idOf(window)),
                                           nullptr)};
        const QRect x = reply ? QRect(reply->x, reply->y, reply->width, reply->height) : QRect();
        return std::pair(x, window.frameGeometry());
    };
    QElapsedTimer waited;
    waited.start();
    auto last = look();
    QElapsedTimer unchanged;
    unchanged.start();
    while (unchanged.elapsed() < 400 && waited.elapsed() < 5000) {
        QTest::qWait(25);
        if (auto now = look(); now != last) {
            last = now;
            unchanged.restart();
        }
    }
}

} // namespace wortblick::test
