#include "widgets/ScreenPlacement.h"

#include "platform/Twips.h"
#include "state/AppState.h"

#include <QScreen>
#include <QWidget>

namespace wortblick {

namespace {
void letResize(QWidget& window) {
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}
} // namespace

QSize normalClientSize() {
    return {px(placement::NormalWidth), px(placement::NormalHeight)};
}

void placeFullSizeScreen(QWidget& window, QWidget& contentBox, AppState& app) {
    const Qt::WindowStates state = window.windowState();
    if (state & Qt::WindowMinimized)
        return;
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        letResize(window);
        app.windowMaximised = true;
        contentBox.move(px((twips(window.width()) - placement::MaximisedContentWidth) / 2),
                        px((twips(window.height()) - placement::MaximisedContentHeight) / 2));
        return;
    }
    app.windowMaximised = false;
    contentBox.move(0, 0);
    const QSize normal = normalClientSize();
    if (window.minimumSize() != normal ||
        window.maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) {
        window.setMinimumSize(normal);
        window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    if (window.size() != normal)
        window.resize(normal);
    const QPoint home(px(app.homeLeft), px(app.homeTop));
    if (window.pos() != home)
        window.move(home);
}

void restoreFullSizeScreen(QWidget& window, QWidget& contentBox, AppState& app) {
    if (app.windowMaximised) {
        letResize(window);
        window.setWindowState(Qt::WindowMaximized);
    } else
        window.setWindowState(Qt::WindowNoState);
    placeFullSizeScreen(window, contentBox, app);
}

void computeHome(AppState& app, const QWidget& window) {
    const QScreen* screen = window.screen();
    const QSize size = screen ? screen->geometry().size() : QSize(1024, 768);
    app.homeLeft = (twips(size.width()) - placement::IndexCentringWidth) / 2;
    app.homeTop = (twips(size.height()) - placement::IndexCentringHeight) / 2;
}

} // namespace wortblick
