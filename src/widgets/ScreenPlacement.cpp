#include "widgets/ScreenPlacement.h"

#include "platform/Twips.h"
#include "state/AppState.h"
#include "widgets/PageScale.h"

#include <QEvent>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace wortblick {

namespace {
void letResize(QWidget& window) {
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

QRect availableArea(const QWidget& window) {
    const QScreen* screen = window.screen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// What the window manager puts round the page in normal state. Full screen there is none, and
// before the window is first shown it is not known yet: then the frame last seen counts.
QSize frameExtra(QWidget& window) {
    const char* const seen = "wortblickNormalFrame";
    const QSize extra = window.frameGeometry().size() - window.size();
    if (extra.width() > 0 || extra.height() > 0) {
        if (!(window.windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)))
            window.setProperty(seen, extra);
        return extra.expandedTo(QSize(0, 0));
    }
    return window.property(seen).toSize();
}
// Places a full-size screen when it shows, once its screen and frame are known.
class PlaceOnShow : public QObject {
  public:
    PlaceOnShow(QWidget& window, QWidget& contentBox, AppState& app)
        : QObject(&window), window_(window), contentBox_(contentBox), app_(app) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show)
            placeFullSizeScreen(window_, contentBox_, app_);
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget& window_;
    QWidget& contentBox_;
    AppState& app_;
};
} // namespace

QSize normalClientSize() {
    return {px(placement::NormalWidth), px(placement::NormalHeight)};
}

QSize scaledSize(QSize size, double factor) {
    return {int(std::lround(size.width() * factor)), int(std::lround(size.height() * factor))};
}

double fillFactor(QSize window) {
    return std::min(double(twips(window.width())) / placement::MaximisedContentWidth,
                    double(twips(window.height())) / placement::MaximisedContentHeight);
}

double normalFactor(QSize available, QSize frame) {
    const QSize normal = normalClientSize();
    return std::min({1.0, double(available.width() - frame.width()) / normal.width(),
                     double(available.height() - frame.height()) / normal.height()});
}

QPoint keptOnScreen(QRect frame, QRect available) {
    QPoint at = frame.topLeft();
    at.setX(std::max(available.left(), std::min(at.x(), available.right() + 1 - frame.width())));
    at.setY(std::max(available.top(), std::min(at.y(), available.bottom() + 1 - frame.height())));
    return at;
}

void keepOnScreen(QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QPoint at = keptOnScreen(frame, availableArea(window));
    if (at != frame.topLeft())
        window.move(at);
}

void makeScalablePage(QWidget& window, QWidget& contentBox, AppState& app) {
    new PageScale(window, contentBox);
    new PlaceOnShow(window, contentBox, app);
    // F11 takes the page to the full screen and back, as the window manager's own request does.
    auto* fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), &window);
    QObject::connect(fullScreen, &QShortcut::activated, &window, [&window] {
        window.setWindowState(window.windowState() ^ Qt::WindowFullScreen);
    });
}

void placeFullSizeScreen(QWidget& window, QWidget& contentBox, AppState& app) {
    const Qt::WindowStates state = window.windowState();
    if (state & Qt::WindowMinimized)
        return;
    PageScale* scale = PageScale::of(window);
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        // The page fills the window at one factor, centred as if it were the maximised
        // content box; what is left over is a plain margin of the page's colour.
        letResize(window);
        app.windowMaximised = true;
        const double factor = fillFactor(window.size());
        if (scale)
            scale->setFactor(factor);
        contentBox.move(
            int(std::lround((twips(window.width()) - placement::MaximisedContentWidth * factor) /
                            2 / TwipsPerPixel)),
            int(std::lround((twips(window.height()) - placement::MaximisedContentHeight * factor) /
                            2 / TwipsPerPixel)));
        return;
    }
    app.windowMaximised = false;
    // A page that does not fit on the screen at its normal size is scaled down to fit.
    const QRect available = availableArea(window);
    const double factor = normalFactor(available.size(), frameExtra(window));
    if (scale)
        scale->setFactor(factor);
    contentBox.move(0, 0);
    const QSize normal = scaledSize(normalClientSize(), factor);
    if (window.minimumSize() != normal ||
        window.maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) {
        window.setMinimumSize(normal);
        window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    if (window.size() != normal)
        window.resize(normal);
    const QPoint home = keptOnScreen(
        QRect(QPoint(px(app.homeLeft), px(app.homeTop)), normal + frameExtra(window)), available);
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
