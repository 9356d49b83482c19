/*
 * Shows the frameless title window centred on the primary screen and reveals it on timers. A short
 * setup timer starts the index page's music and then the reveal timer. Each reveal tick shows one
 * name line; after the third line, the next tick adds the footer and the start button and stops
 * the timer. The button shows the index page and hides the titles. Closing the window stops both
 * timers, the music and the sound, and ends the run.
 */
#include "Titles.h"

#include <QCloseEvent>

#include "IndexPage.h"
#include "TitleArtwork.h"
#include "platform/Twips.h"
#include "state/AppState.h"
#include "widgets/Widgets.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace wortblick {

namespace {
// The product name, split over the three title lines: the two words that make it.
const char* const titleLines[3] = {"WORT", "+", "BLICK"};
const char* const footerLine =
    "Deutsch lernen mit Bildern und Stimmen  \u00b7  \u00a9 2026 Wortblick";

// Lines are made hidden; revealTick shows them one at a time.
QLabel* makeLine(QWidget* parent, const QString& text, const QColor& colour, double points,
                 bool bold) {
    auto* label = new QLabel(text, parent);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    label->setFont(f);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A palette, not a style sheet: the first style sheet of a run costs milliseconds, and
    // the title should show at once. A label draws no background of its own.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->hide();
    return label;
}
} // namespace

Titles::Titles(AppState& app, std::function<IndexPage&()> indexPage)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), timerSetup(app.platform.clock, 20),
      timer1(app.platform.clock, 2350), app_(app), indexPage_(std::move(indexPage)) {
    setWindowTitle(QStringLiteral("Wortblick"));
    setFixedSize(px(7650), px(5985));
    // With no primary screen the window keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    auto* image1 = new TitleArtwork(this);
    placeTwips(image1, 0, 0, 7650, 5985);

    label1_[0] = makeLine(this, titleLines[0], QColor(0x00, 0xFF, 0x00), 27.75, true);
    label1_[1] = makeLine(this, titleLines[1], QColor(0xFF, 0xFF, 0x00), 27.75, true);
    label1_[2] = makeLine(this, titleLines[2], QColor(0xFF, 0xFF, 0x00), 27.75, true);
    label1_[3] = makeLine(this, QString::fromUtf8(footerLine), QColor(0xFF, 0xFF, 0x00), 9, false);
    placeTwips(label1_[0], 0, 2400, 7650, 660);
    placeTwips(label1_[1], 0, 3120, 7650, 660);
    placeTwips(label1_[2], 0, 3840, 7650, 660);
    placeTwips(label1_[3], 120, 4800, 7575, 255);

    command1_ = new FaceButton(QStringLiteral(" Beginnen"), this);
    command1_->setToolTip(QStringLiteral(" Start "));
    placeTwips(command1_, 3120, 5280, 1695, 540);
    command1_->hide();
    connect(command1_, &QPushButton::clicked, this, [this] { start(); });

    // The reveal timer is only started by setupTick, so the lines appear after the music has
    // begun.
    timerSetup.onTimeout([this] { setupTick(); });
    timer1.onTimeout([this] { revealTick(); });
}

void Titles::setupTick() {
    // Stopped first, so the setup runs once; getting the index page here may also make it.
    timerSetup.stop();
    indexPage_().musicTimer.start();
    timer1.start();
}

void Titles::revealTick() {
    ++counter_;
    // Counter 1 and 2 show "WORT" and "+" and set the next gap to 1110; counter 3 shows "BLICK"
    // and sets 2220; counter 4 shows the footer and button and stops.
    timer1.setInterval(counter_ <= 2 ? 1110 : 2220);
    if (counter_ <= 3) {
        label1_[counter_ - 1]->show();
        return;
    }
    label1_[3]->show();
    command1_->show();
    command1_->setFocus();
    timer1.stop();
}

void Titles::start() {
    // Resetting counter_ makes any later run of timer1 start again at the first line.
    counter_ = 0;
    indexPage_().show();
    hide();
}

void Titles::closeEvent(QCloseEvent* event) {
    // The base handler runs first; everything that the titles started is then stopped before the
    // run ends.
    QWidget::closeEvent(event);
    timerSetup.stop();
    timer1.stop();
    indexPage_().musicTimer.stop();
    app_.stopSound();
    app_.endProgram();
}

} // namespace wortblick
