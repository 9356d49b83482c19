#include "widgets/Dialog.h"

#include "widgets/PageScale.h"
#include "widgets/ScreenPlacement.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

namespace wortblick {

Dialog::Dialog(QWidget* parent, const QString& name)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(name);
    setWindowModality(Qt::ApplicationModal);
    // The dialog is scaled with the page it comes up over.
    (new PageScale(*this, *this))->setFactor(PageScale::factorOf(parent));
}

namespace {

bool showsIn(const QWidget& w, const QWidget& dialog) {
    return w.isVisibleTo(&dialog) && w.isEnabled();
}

// The buttons that Escape presses: the ways out of a dialog.
bool isWayOut(const QAbstractButton& button) {
    const QString caption = button.text().trimmed();
    return caption == QStringLiteral("Abbrechen") || caption == QStringLiteral("Cancel") ||
           caption == QStringLiteral("Beenden");
}

} // namespace

void Dialog::showAt(QPoint place) {
    // Named for a screen reader by what it says.
    QStringList texts;
    for (const QLabel* label : findChildren<QLabel*>())
        if (label->isVisibleTo(this) && !label->text().trimmed().isEmpty())
            texts << label->text().simplified();
    setAccessibleName(texts.isEmpty() ? QStringLiteral("Wortblick") : texts.join(QLatin1Char(' ')));
    move(place);
    if (PageScale* scale = PageScale::of(*this))
        scale->refresh();
    keepOnScreen(*this);
    show();
    raise();
    activateWindow();
}

void Dialog::focusFirstAnswer() {
    QWidget* w = this;
    while ((w = w->nextInFocusChain()) != this) {
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (button && showsIn(*button, *this) && button->focusPolicy() != Qt::NoFocus) {
            button->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void Dialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (isVisible())
        closedByWindowManager();
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    // Escape is the way out where the dialog has one; otherwise it is no answer (a close
    // would be the dialog's "No").
    if (event->key() == Qt::Key_Escape) {
        for (QAbstractButton* button : findChildren<QAbstractButton*>())
            if (isWayOut(*button) && showsIn(*button, *this)) {
                if (!event->isAutoRepeat())
                    button->click();
                return;
            }
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace wortblick
