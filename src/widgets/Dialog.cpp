#include "widgets/Dialog.h"

#include "widgets/PageScale.h"
#include "widgets/ScreenPlacement.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace wortblick {

Dialog::Dialog(QWidget* parent, const QString& name)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(name);
    setWindowModality(Qt::ApplicationModal);
    // The dialog is scaled with the page it comes up over.
    (new PageScale(*this, *this))->setFactor(PageScale::factorOf(parent));
}

void Dialog::showAt(QPoint place) {
    move(place);
    if (PageScale* scale = PageScale::of(*this))
        scale->refresh();
    keepOnScreen(*this);
    show();
    raise();
    activateWindow();
}

void Dialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (isVisible())
        closedByWindowManager();
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    // Escape is no answer: only the dialog's buttons (and the window manager's close) are.
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace wortblick
