#include "widgets/AccessibleClickLabel.h"

#include "widgets/Widgets.h"

#include <QAccessibleWidget>

namespace wortblick {

namespace {

class AccessibleClickLabel : public QAccessibleWidget {
  public:
    explicit AccessibleClickLabel(ClickLabel* label)
        : QAccessibleWidget(label, QAccessible::Button) {}

    // A label the keyboard cannot reach (a heading, a scene region that takes no click in the
    // running mode) is text, not a button.
    QAccessible::Role role() const override {
        return pressable() ? QAccessible::Button : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override {
        // A scene object is named by the screen (its word, or a neutral name, or nothing while
        // it takes no click); a label that shows a text (a title, the prompt) by that text.
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? static_cast<ClickLabel*>(widget())->text().simplified() : name;
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        if (!pressable())
            return QAccessibleWidget::actionNames();
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction() && pressable()) {
            auto* label = static_cast<ClickLabel*>(widget());
            if (label->isEnabled() && label->isVisible())
                emit label->clicked(Qt::LeftButton);
            return;
        }
        QAccessibleWidget::doAction(action);
    }

  private:
    bool pressable() const { return widget()->focusPolicy() != Qt::NoFocus; }
};

QAccessibleInterface* clickLabelFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("wortblick::ClickLabel"))
        if (auto* label = qobject_cast<ClickLabel*>(object))
            return new AccessibleClickLabel(label);
    return nullptr;
}

} // namespace

void installAccessibleClickLabels() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(clickLabelFactory);
}

} // namespace wortblick
