/*
 * Builds the exercises' framed dialogs: a fixed size given in twips, a light yellow background,
 * and a blue frame painted inside the edge. They are centred horizontally on the window's screen
 * and placed vertically relative to the scene. Dialogs that call followLanguage apply their
 * tooltips at once and are re-registered with the app, and the destructor unregisters them.
 */
#include "FramedDialog.h"

#include "platform/Twips.h"
#include "state/AppState.h"
#include "widgets/PageScale.h"

#include <QPainter>
#include <QScreen>

namespace wortblick {

FramedDialog::FramedDialog(const QString& name, QSize sizeTwips, QWidget* window, QWidget* picture1)
    : Dialog(window, name), window_(window), scene_(picture1) {
    // The size is fixed, which the centring below relies on, since it reads width() before the
    // dialog is shown.
    setFixedSize(px(sizeTwips));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE0));
    setPalette(pal);
    centreAcrossScreen();
}

FramedDialog::~FramedDialog() {
    // Only dialogs that called followLanguage have anything to unregister.
    if (languageSource_)
        languageSource_->unregisterTooltips(this);
}

void FramedDialog::followLanguage(AppState& app, std::function<void(int)> apply) {
    // The tooltips are applied once in the current language before registering, so they are right
    // even before the first language change.
    apply(app.tooltipLanguage());
    app.registerTooltips(this, std::move(apply));
    languageSource_ = &app;
}

void FramedDialog::centreAcrossScreen() {
    // At the page's scale before it is measured.
    PageScale::of(*this)->refresh();
    move(centredLeft(window_, width()), y());
}

void FramedDialog::showCentred(int topTwips) {
    centreAcrossScreen();
    showBelowScene(topTwips);
}

void FramedDialog::showBelowScene(int topTwips) {
    // Only the top moves: the window's top, plus the scene's offset in the window, plus topTwips
    // converted to pixels at the dialog's scale.
    showAt({x(), window_->y() + scene_->y() + PageScale::pixels(this, topTwips)});
}

void FramedDialog::paintEvent(QPaintEvent* event) {
    Dialog::paintEvent(event);
    QPainter p(this);
    p.setPen(QPen(QColor(0, 0, 0xFF), 2));
    p.setBrush(Qt::NoBrush);
    // A 2-pixel pen is centred on the path, so insetting the rectangle by 1 keeps the whole stroke
    // inside the widget.
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

int centredLeft(const QWidget* window, int width) {
    const QRect screen = window->screen()->geometry();
    // Example: a screen at x 1920 with width 1920 and a dialog 400 wide gives 1920 + 760 = 2680,
    // which stays on that screen.
    return screen.x() + (screen.width() - width) / 2;
}

void applyTooltip(QWidget* control, const TooltipRow* row, int languageIndex, int score,
                  int outOf) {
    // Without a row the tooltip is left unchanged.
    if (!row)
        return;
    if (std::optional<QString> text = row->text(languageIndex, score, outOf))
        control->setToolTip(*text);
}

} // namespace wortblick
