/*
 * Places the main window and its content box by the window state. A minimised window is left
 * alone. A maximised or full-screen window keeps its size, and the content box is centred in it. A
 * normal window is forced back to the standard size at the home position that computeHome derives
 * from the screen. The state chosen is recorded in AppState, so that restoreFullSizeScreen can
 * reapply it.
 */
#include "ScreenPlacement.h"

#include "AppState.h"
#include "platform/Twips.h"

#include <QScreen>
#include <QWidget>

namespace wortblick {

void placeFullSizeScreen(QWidget& window, QWidget& contentBox, AppState& app) {
    const Qt::WindowStates state = window.windowState();
    if (state & Qt::WindowMinimized)
        return;
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        app.windowMaximised = true;
        // Worked in twips and then converted: a window 2000 twips wider than the content puts the
        // box 1000 twips from its left edge.
        contentBox.move(px((twips(window.width()) - placement::MaximisedContentWidth) / 2),
                        px((twips(window.height()) - placement::MaximisedContentHeight) / 2));
        return;
    }
    app.windowMaximised = false;
    contentBox.move(0, 0);
    const QSize normal(px(placement::NormalWidth), px(placement::NormalClientHeight));
    if (window.size() != normal)
        window.resize(normal);
    const QPoint home(px(app.homeLeft), px(app.homeTop));
    if (window.pos() != home)
        window.move(home);
}

void restoreFullSizeScreen(QWidget& window, QWidget& contentBox, AppState& app) {
    if (app.windowMaximised)
        window.setWindowState(Qt::WindowMaximized);
    else
        window.setWindowState(Qt::WindowNoState);
    placeFullSizeScreen(window, contentBox, app);
}

void computeHome(AppState& app, const QWidget& window) {
    const QScreen* screen = window.screen();
    // Without a screen, 1024×768 pixels is assumed.
    const QSize size = screen ? screen->geometry().size() : QSize(1024, 768);
    // Home is in twips and centres the index-sized area; it goes negative when the screen is
    // smaller than that area.
    app.homeLeft = (twips(size.width()) - placement::IndexCentringWidth) / 2;
    app.homeTop = (twips(size.height()) - placement::IndexCentringHeight) / 2;
}

} // namespace wortblick
