/*
 * Builds the yes/no question box as a fixed-size grey panel laid out in twips, with a word-wrapped
 * caption, a hidden Polish caption occupying the top of the same band, and two buttons that answer
 * true and false. ask() registers the callback first, then shows the box centred over the widget
 * it was given, or where it already is when that widget is null.
 */
#include "Messages.h"

#include "platform/Twips.h"
#include "state/AppState.h"
#include "widgets/Widgets.h"

namespace wortblick {

Messages::Messages(AppState& app, QWidget* over)
    : AnsweredOnce({false}, nullptr, QStringLiteral("Messages")), app_(app), over_(over) {
    setFixedSize(px(3735), px(1575));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(pal);
    setStyleSheet(QStringLiteral("Messages { border: 1px solid #808080; }"));

    const QFont font = labelFont(12);
    label1_ = new QLabel(this);
    label1_->setFont(font);
    label1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label1_->setWordWrap(true);
    placeTwips(label1_, 0, 120, 3735, 855);

    // The Polish question as a picture of its text, shown in place of the German caption.
    polish_ = new QLabel(QString::fromUtf8("Czy wydrukować raport postępów?"), this);
    polish_->setFont(font);
    polish_->setAlignment(Qt::AlignCenter);
    placeTwips(polish_, 0, 120, 3735, 495);
    polish_->hide();

    command1_ = new FaceButton(QStringLiteral("Ja"), this);
    placeTwips(command1_, 360, 960, 1215, 495);
    command2_ = new FaceButton(QStringLiteral("Nein"), this);
    placeTwips(command2_, 2160, 960, 1215, 495);
    connect(command1_, &QPushButton::clicked, this, [this] { answer(true); });
    connect(command2_, &QPushButton::clicked, this, [this] { answer(false); });
}

void Messages::ask(std::function<void(bool yes)> done) {
    // The callback is stored before the box is shown, so it is already in place by the time the
    // buttons can be pressed.
    expectAnswer(std::move(done));
    QPoint place = pos();
    if (over_) {
        const QRect area = over_->frameGeometry();
        // The offset is half the box's own size, so the box's middle lands on the centre of the
        // widget's outer frame, window border included.
        place = area.center() - QPoint(width() / 2, height() / 2);
    }
    showAt(place);
}

} // namespace wortblick
