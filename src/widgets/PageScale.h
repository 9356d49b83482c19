#pragma once

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QRegion>

class QWidget;

namespace wortblick {

// One factor for a whole page. The page's code places and sizes its widgets as it always
// does, in pixels of the normal window (twips / 15); the page scale keeps each widget's
// place, size, font and outline in those units and shows it multiplied by the factor. A
// change the code makes while the factor is not 1 is taken as a change in normal-window
// units too. At factor 1 nothing is moved.
//
// `root` is the widget that holds the page (a window's content box, or a dialog): its own
// place belongs to whoever places it, its size and everything inside it are scaled. The
// page scale is a child of `owner`, so that `factorOf` finds it from the owner's widgets and
// from the dialogs that belong to it; a dialog's own page scale follows its owner's.
class PageScale : public QObject {
    Q_OBJECT
  public:
    PageScale(QWidget& owner, QWidget& root);

    double factor() const { return factor_; }
    // Re-places and re-sizes the page for a new factor, and the dialogs of the owner with it.
    void setFactor(double factor);
    // Takes in what the code changed while no event told of it (a hidden widget's place, an
    // outline) and shows it at the factor.
    void refresh();
    // The root's size at factor 1.
    QSize baseSize() const;

    // The page scale that `owner` holds, or null.
    static PageScale* of(const QWidget& owner);
    // The factor of the page a widget is shown on (1 outside any page).
    static double factorOf(const QWidget* widget);
    // Twips to pixels of the page a widget is shown on, and back.
    static int pixels(const QWidget* widget, int twips);
    static QPoint pixels(const QWidget* widget, QPoint twips);
    static int pageTwips(const QWidget* widget, int pixels);
    static QPoint pageTwips(const QWidget* widget, QPoint pixels);
    // Pixels measured on the page (a text's size hint) in pixels of the normal window, rounded
    // up so that the text still fits.
    static QSize unscaled(const QWidget* widget, QSize pixels);
    // A widget's place and size in pixels of the normal window, whatever the factor.
    static QRect baseGeometry(QWidget* widget);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Placed {
        QRect base;     // in pixels of the normal window
        QRect applied;  // as last shown
        QFont baseFont; // only for a widget that has a font of its own
        QFont appliedFont;
        QRegion baseMask;
        QRegion appliedMask;
    };
    void watch(QWidget* widget);
    void take(QWidget* widget, Placed& placed);
    void apply(QWidget* widget, Placed& placed);
    QRect scaled(QRect base) const;

    QWidget& owner_;
    QWidget& root_;
    double factor_ = 1;
    bool applying_ = false;
    QHash<QObject*, Placed> placed_;
};

} // namespace wortblick
