#include "SentencesDialog.h"

#include "content/TooltipTable.h"
#include "platform/Twips.h"
#include "state/AppState.h"
#include "widgets/PageScale.h"
#include "widgets/Widgets.h"

#include <QPainter>
#include <QScreen>

namespace wortblick {

namespace {

// Tooltips of "Weiter", "Noch einmal" and "Beenden".
const TooltipRow tooltips[3] = {
    {{" Next ", " Suivant ", "", " Siguiente ", ""}},
    {{" Repeat ", " Répéter ", "", " Repetir ", ""}},
    {{" End ", " Finir ", "", " Terminar ", ""}},
};

// The dialog's top lies this far below the top of the topic window plus its scene area.
const int dialogOffset = 7800;

} // namespace

SentencesDialog::SentencesDialog(AppState& app, QWidget* window, QWidget* picture1)
    : AnsweredOnce({SentencesAnswer::End}, window, QStringLiteral("Sentences")),
      timer1(app.platform.clock, 20), app_(app), window_(window), picture1_(picture1) {
    setFixedSize(px(QSize(3375, 1530)));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE0));
    setPalette(pal);

    // Made in tab order: "Weiter", "Beenden", "Noch einmal".
    command1_ = new FaceButton(QStringLiteral("Weiter"), this);
    placeTwips(command1_, 240, 240, 1335, 495);
    command3_ = new FaceButton(QStringLiteral("Beenden"), this);
    placeTwips(command3_, 1800, 240, 1335, 495);
    command2_ = new FaceButton(QStringLiteral("Noch einmal"), this);
    placeTwips(command2_, 960, 840, 1455, 495);
    FaceButton* buttons[3] = {command1_, command2_, command3_};
    for (int k = 0; k < 3; ++k) {
        buttons[k]->setToolTip(*tooltips[k].text(int(Language::English)));
        connect(buttons[k], &QPushButton::clicked, this,
                [this, k] { answer(SentencesAnswer(k + 1)); });
    }

    timer1.onTimeout([this] {
        timer1.stop();
        placeAndDress();
    });
    // Made at its place and size, so that it never shows anywhere else.
    PageScale::of(*this)->refresh();
    move(SentencesDialog::placement());
}

void SentencesDialog::open(std::function<void(SentencesAnswer)> done) {
    expectAnswer(std::move(done));
    timer1.start();
    // At its height at once; across the screen it stands where it was made or last placed (or
    // where the topic moved it) until Timer1 places it.
    showAt({x(), placement().y()});
    // "Weiter" holds the focus; after the last sentence, where it is greyed, "Beenden".
    (command1_->isEnabled() ? command1_ : command3_)->setFocus();
}

void SentencesDialog::placeAndDress() {
    const int language = app_.languageIndex;
    FaceButton* buttons[3] = {command1_, command2_, command3_};
    for (int k = 0; k < 3; ++k)
        if (const std::optional<QString> tip = tooltips[k].text(language))
            buttons[k]->setToolTip(*tip);
    move(placement());
}

QPoint SentencesDialog::placement() const {
    // Centred across the screen, over the lower part of the scene just above the mode bar.
    const QRect screen = window_->screen()->geometry();
    const int left = screen.x() + (screen.width() - width()) / 2;
    return {left, window_->y() + picture1_->y() + PageScale::pixels(this, dialogOffset)};
}

void SentencesDialog::answering(const SentencesAnswer& answer) {
    if (answer == SentencesAnswer::Again && command1_->isEnabled())
        command1_->setFocus();
    if (answer == SentencesAnswer::End) {
        command1_->setEnabled(true);
        command1_->setFocus();
    }
}

void SentencesDialog::paintEvent(QPaintEvent* event) {
    Dialog::paintEvent(event);
    // The blue frame along the inside edge.
    QPainter p(this);
    p.setPen(QPen(QColor(0, 0, 0xFF), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(QPointF(1, 1), QSizeF(px(3360), px(1515))).adjusted(1, 1, -1, -1));
}

} // namespace wortblick
