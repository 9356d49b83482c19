#include "widgets/Widgets.h"

#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "widgets/AccessibleClickLabel.h"
#include "widgets/PageScale.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

namespace wortblick {

FaceButton::FaceButton(const QString& caption, QWidget* parent, const QColor& face,
                       double pointSize)
    : QPushButton(caption, parent) {
    setFont(labelFont(pointSize));
    setFocusPolicy(Qt::StrongFocus);
    // Return presses the focused button only (see keyPressEvent): no dialog has a default one.
    setAutoDefault(false);
    // The raised look of a classic push button: light top and left edges, dark bottom and
    // right edges, the other way round while pressed.
    setStyleSheet(QStringLiteral("QPushButton { background: %1; color: black; border: 2px solid;"
                                 " border-color: %2 %3 %3 %2; }"
                                 "QPushButton:pressed { border-color: %3 %2 %2 %3; }"
                                 "QPushButton:disabled { color: #808080; }")
                      .arg(face.name(), face.lighter(140).name(), face.darker(220).name()));
}

void FaceButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && isEnabled() &&
        !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void FaceButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    // Inside the raised edge, clear of the caption.
    drawFocusMark(*this, painter, 4);
}

void drawFocusMark(QWidget& widget, QPainter& painter, int inset) {
    painter.setPen(QPen(Qt::black, 2, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(widget.rect()).adjusted(inset, inset, -inset, -inset));
}

void FaceButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double-click comes as this event only; taken as a press, as Qt
    // does by default, its release would be a second click.
    event->accept();
}

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {
    installAccessibleClickLabels();
    setMouseTracking(true);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    if (!pointerReported_)
        mouseMoveEvent(event);
    pressed_ = event->button();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double-click comes as this event only; it is no new press, so its
    // release is no second click.
    event->accept();
}

void ClickLabel::mouseMoveEvent(QMouseEvent* event) {
    pointerReported_ = true;
    emit moved(PageScale::pageTwips(this, event->position().toPoint()) + reportOrigin);
}

void ClickLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    pointerReported_ = false;
}

void ClickLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    pointerReported_ = false;
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    const Qt::MouseButton button = std::exchange(pressed_, Qt::NoButton);
    const bool click = button == event->button() && rect().contains(event->position().toPoint());
    if (click)
        emit clicked(button);
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!event->isAutoRepeat())
            emit clicked(Qt::LeftButton);
        return;
    case Qt::Key_Up:
    case Qt::Key_Left:
        focusNextPrevChild(false);
        return;
    case Qt::Key_Down:
    case Qt::Key_Right:
        focusNextPrevChild(true);
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void ClickLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    // Along the edge: a topic title's text fills the rest of its label.
    drawFocusMark(*this, painter, 1);
}

PictureBox::PictureBox(QWidget* parent, const QColor& background)
    : QWidget(parent), background_(background) {
    setMouseTracking(true);
}

void PictureBox::setPicture(const PictureLoader& loader, const QString& name) {
    loader_ = &loader;
    name_ = name;
    fetched_ = false;
    picture_ = shown_ = QPixmap();
    update();
}

const QPixmap& PictureBox::picture() const {
    if (!fetched_)
        fetch();
    return picture_;
}

void PictureBox::fetch() const {
    fetched_ = true;
    picture_ = QPixmap::fromImage(loader_->scaled(name_, size(), devicePixelRatioF()));
    shown_ = picture_;
}

void PictureBox::setPicture(const QPixmap& picture) {
    loader_ = nullptr;
    fetched_ = true;
    picture_ = picture;
    shown_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    if (!fetched_)
        fetch();
    if (picture_.isNull())
        return;
    // The picture keeps its proportions and fills the box from the top left, as its scene was
    // drawn for a box of this size. It is scaled once for the box's size and density, so that
    // repainting under a moving label costs no scaling; a picture that is within a pixel of
    // that size was scaled for the box before and is not scaled again.
    const qreal density = devicePixelRatioF();
    const auto fitted = [&] {
        return PictureLoader::fittedSize(QSizeF(picture_.size()) / picture_.devicePixelRatio(),
                                         size(), density);
    };
    const auto offBy = [density](const QPixmap& p, QSize device) {
        const QSize off = p.size() - device;
        return qAbs(off.width()) > 1 || qAbs(off.height()) > 1 || p.devicePixelRatio() != density;
    };
    QSize device = fitted();
    // The page's scale or the screen's density changed: the picture is had again for the pixels
    // it now fills, never stretched as a bitmap.
    if (loader_ && offBy(picture_, device)) {
        fetch();
        device = fitted();
    }
    if (offBy(shown_, device)) {
        shown_ = picture_.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        shown_.setDevicePixelRatio(density);
    }
    painter.drawPixmap(QPointF(0, 0), shown_);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    emit moved(PageScale::pageTwips(this, event->position().toPoint()));
}

void placeTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(pxRect(left, top, width, height));
}

} // namespace wortblick
