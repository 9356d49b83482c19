/*
 * Builds a white box of five flag buttons, each with a clickable name under it, placed in twips
 * from fixed tables; a click on either emits chosen() with that language's index. chooseLanguage()
 * then records the choice in AppState, tries to store it and applies it.
 */
#include "LanguageBox.h"

#include "Flags.h"
#include "platform/Twips.h"
#include "state/AppState.h"
#include "widgets/Widgets.h"

#include <QPushButton>

namespace wortblick {

namespace {
// Horizontal place in twips; all flags share top 240 and height 465, all labels top 840 and height
// 375.
struct Place {
    int left;
    int width;
};
// clang-format off
const Place flagPlaces[5] = {{240, 615}, {1320, 615}, {2400, 615}, {3480, 615}, {4560, 585}};
const Place labelPlaces[5] = {{210, 735}, {1200, 900}, {2310, 855}, {3390, 855}, {4500, 735}};
const char* const names[5] = {"English", "Français", "Deutsch", "Español", "Polski"};
const char* const flagNames[5] = {"ComEnglish", "ComFrench", "ComGerman", "ComSpanish", "ComPolish"};
// clang-format on
} // namespace

LanguageBox::LanguageBox(QWidget* parent, int heightTwips) : QWidget(parent) {
    setObjectName(QStringLiteral("LanguageBox"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    resize(px(QSize(5535, heightTwips)));

    const QFont font = labelFont(12);
    for (int i = 0; i < 5; ++i) {
        auto* flag = new QPushButton(this);
        flag->setObjectName(QString::fromUtf8(flagNames[i]));
        flag->setAccessibleName(QString::fromUtf8(names[i]));
        placeTwips(flag, flagPlaces[i].left, 240, flagPlaces[i].width, 465);
        // The icon is drawn at the button's size, so placeTwips must run first.
        flag->setIcon(flagPicture(i, flag->size()));
        flag->setIconSize(flag->size());
        flag->setFlat(true);
        flag->setStyleSheet(QStringLiteral("QPushButton { border: none; background: white; }"));
        flag->setCursor(Qt::PointingHandCursor);
        // i is captured by value, so each flag emits its own index rather than the loop's last
        // value.
        connect(flag, &QPushButton::clicked, this, [this, i] { emit chosen(i); });
        flags_[i] = flag;

        auto* label = new ClickLabel(this);
        label->setText(QString::fromUtf8(names[i]));
        label->setFont(font);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setCursor(Qt::PointingHandCursor);
        placeTwips(label, labelPlaces[i].left, 840, labelPlaces[i].width, 375);
        connect(label, &ClickLabel::clicked, this, [this, i] { emit chosen(i); });
        labels_[i] = label;
    }
}

// languageIndex is set before applyLanguage runs. A failed write only leaves languageSaved false;
// the language is still applied for this run. The wait cursor shows on busy only until
// applyLanguage returns.
void chooseLanguage(AppState& app, int languageIndex, QWidget* busy) {
    app.languageIndex = languageIndex;
    app.languageSaved = app.platform.languageStore.write(languageIndex);
    busy->setCursor(Qt::WaitCursor);
    app.applyLanguage(languageIndex);
    busy->unsetCursor();
}

} // namespace wortblick
