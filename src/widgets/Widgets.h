#pragma once

#include "platform/Fonts.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

class QPainter;

namespace wortblick {

class PictureLoader;

// A push button drawn in its own face colour, as all buttons of the program are. Space, Return
// and Enter press it while it has the focus; the second press of a double-click does nothing.
class FaceButton : public QPushButton {
    Q_OBJECT
  public:
    FaceButton(const QString& caption, QWidget* parent,
               const QColor& face = QColor(0xC0, 0xC0, 0xC0), double pointSize = 12);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The mark of the keyboard's focus on a button or a label: a dashed black frame `inset` pixels
// inside its edge, thick enough to be seen on every face and page colour.
void drawFocusMark(QWidget& widget, QPainter& painter, int inset);

// A label that reports the mouse: moves and clicks (a press and release of one button inside
// it), positions in twips inside the label. A double-click is one click: its second press does
// nothing. A press on the label before any movement over it (the pointer came to lie on it
// because what covered it went away) is reported as a movement first, so that a click always
// acts where the pointer is known to be. Used for the index page's topic titles and the
// scene's click regions. A label given a focus policy is a control of the keyboard too: it
// shows a dotted focus mark, Return, Enter and Space click it with the left button, and the
// arrow keys move the focus on (Down, Right) or back (Up, Left) as Tab and Shift+Tab do.
class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ClickLabel(QWidget* parent);

    // Twips added to the positions reported: for a label that reaches beyond the box its
    // positions are measured from (a click region whose outline is larger than its rect).
    QPoint reportOrigin;

  signals:
    void moved(QPoint twipsPos);
    void clicked(Qt::MouseButton button);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    Qt::MouseButton pressed_ = Qt::NoButton;
    bool pointerReported_ = false; // a movement was reported since the pointer came in
};

// A box that shows a picture scaled into its own size (pictures are made at twice the logical
// size, so they stay sharp on dense screens), over a background colour. A picture that was
// scaled for the box already (as PictureLoader::scaled() does) is drawn as it is.
class PictureBox : public QWidget {
    Q_OBJECT
  public:
    PictureBox(QWidget* parent, const QColor& background);
    void setPicture(const QPixmap& picture);
    // A picture from the Pictures folder, had from the loader scaled for the box when it is
    // first drawn or asked for (a screen that opens maximised asks once, for the size it
    // shows), and again whenever the box's size or density changes (a scaled page), so that it
    // is drawn for the pixels it fills.
    void setPicture(const PictureLoader& loader, const QString& name);
    const QPixmap& picture() const;

  signals:
    void moved(QPoint twipsPos);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void fetch() const;

    mutable QPixmap picture_;
    mutable QPixmap shown_; // picture_ scaled to the box
    const PictureLoader* loader_ = nullptr;
    QString name_;
    mutable bool fetched_ = true;
    QColor background_;
};

// Places a child widget by a rectangle in twips.
void placeTwips(QWidget* widget, int left, int top, int width, int height);

} // namespace wortblick
