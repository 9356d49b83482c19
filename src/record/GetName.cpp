/*
 * Builds the name dialog: a label, a capitalising text box, OK and Cancel, and a Polish question
 * picture shown on hover. Enter and both buttons lead to answer(), which AnsweredOnce passes to
 * the caller of ask(). answering() then resets the dialog for the next ask. Pointer moves over the
 * label feed the hover picture only while the language is Polish. Moves over the dialog or its
 * buttons send pointerAway. Tooltips follow the shared tooltip language through a registration
 * that the destructor removes.
 */
#include "GetName.h"

#include "content/TooltipTable.h"
#include "platform/Language.h"
#include "platform/TextPicture.h"
#include "platform/Twips.h"
#include "state/AppState.h"
#include "widgets/Widgets.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <limits>

namespace wortblick {

const QString GetName::PolishQuestion = QString::fromUtf8("Jak masz na imię?");

namespace {
// In twips, the right limit given to the hover picture.
constexpr int NamePolishRight = 1800;
} // namespace

NameBox::NameBox(QWidget* parent) : QLineEdit(parent) {}

void NameBox::keyPressEvent(QKeyEvent* event) {
    // Enter is accepted and reported here, before the base class can handle it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit enterPressed();
        return;
    }
    const QString typed = event->text();
    const bool wordStart = text().isEmpty() || text().endsWith(' ');
    // Only a single ASCII lower-case letter is raised. Example: typing "a" after "Anna " inserts
    // "A", but "ä" passes through unchanged.
    if (wordStart && typed.size() == 1 && typed[0] >= 'a' && typed[0] <= 'z') {
        insert(typed.toUpper());
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

GetName::GetName(AppState& app)
    // Closed by the window manager, it answers as "Cancel".
    : AnsweredOnce({2, QString()}, nullptr, QStringLiteral("GetName")),
      beep([] { QApplication::beep(); }), app_(app) {
    // 3345 x 1770 twips is 223 x 118 logical pixels.
    setFixedSize(px(QSize(3345, 1770)));
    setAutoFillBackground(true);
    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE0));
    setPalette(pal);

    const QFont font = labelFont(12);

    label1_ = new ClickLabel(this);
    label1_->setText(QString::fromUtf8("Wie heißt du?"));
    label1_->setFont(font);
    label1_->setAlignment(Qt::AlignCenter);
    placeTwips(label1_, 120, 60, 3015, 375);
    connect(label1_, &ClickLabel::moved, this, [this](QPoint at) {
        if (isPolish(app_.languageIndex))
            polishHover_->pointerOnLabel(at);
    });

    auto* picture1 = new QWidget(this);
    picture1->setAutoFillBackground(true);
    QPalette white = picture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    picture1->setPalette(white);
    placeTwips(picture1, 120, 480, 3135, 465);
    text1_ = new NameBox(picture1);
    text1_->setFont(font);
    text1_->setFrame(false);
    placeTwips(text1_, 30, 15, 2865, 345);
    // OK is disabled while the box is empty, so Enter beeps there instead of answering. Otherwise
    // it clicks OK, so both routes give the same answer.
    connect(text1_, &NameBox::enterPressed, this, [this] {
        if (text1_->text().isEmpty())
            beep();
        else
            command1_->click();
    });
    // OK is enabled exactly while the box holds text.
    connect(text1_, &QLineEdit::textChanged, this,
            [this](const QString& text) { command1_->setEnabled(!text.isEmpty()); });

    command1_ = new FaceButton(QStringLiteral("OK"), this);
    placeTwips(command1_, 360, 1080, 1095, 495);
    command1_->setEnabled(false);
    command2_ = new FaceButton(QStringLiteral("Cancel"), this);
    placeTwips(command2_, 1920, 1080, 1095, 495);
    connect(command1_, &QPushButton::clicked, this, [this] { answer(1, text1_->text()); });
    connect(command2_, &QPushButton::clicked, this, [this] { answer(2, QString()); });
    // The buttons track the mouse and are filtered here because moves over a child widget do not
    // reach the dialog's mouseMoveEvent.
    for (QWidget* button : {static_cast<QWidget*>(command1_), static_cast<QWidget*>(command2_)}) {
        button->setMouseTracking(true);
        button->installEventFilter(this);
    }

    namePolish_ = new QLabel(this);
    namePolish_->setPixmap(textPicture(PolishQuestion, px(QSize(1425, 255)), polishTooltipStyle()));
    namePolish_->setAccessibleName(PolishQuestion);
    namePolish_->resize(px(QSize(1425, 255)));
    namePolish_->hide();
    polishHover_ = std::make_unique<HoverPicture>(app.platform.clock, *namePolish_, *label1_, 300);
    // The picture goes no further right than this.
    polishHover_->holdLeftBetween(std::numeric_limits<int>::min(), NamePolishRight);

    // Centred on the screen when it is made.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // The current language is applied now and on every later change. The destructor's unregister
    // stops AppState from calling a destroyed dialog.
    applyTooltips(app_.tooltipLanguage());
    app_.registerTooltips(this, [this](int language) { applyTooltips(language); });
}

GetName::~GetName() {
    app_.unregisterTooltips(this);
}

void GetName::applyTooltips(int languageIndex) {
    label1_->setToolTip(shellTooltip(ShellControl::GetNameLabel, languageIndex));
    command1_->setToolTip(shellTooltip(ShellControl::GetNameOk, languageIndex));
    command2_->setToolTip(shellTooltip(ShellControl::GetNameCancel, languageIndex));
}

void GetName::ask(Answer done) {
    expectAnswer(std::move(done));
    showAt(pos());
    text1_->setFocus();
}

// Clears the box, disables OK and sends pointerAway to the hover picture, so the next ask() starts
// fresh.
void GetName::answering(const int&, const QString&) {
    text1_->clear();
    text1_->setFocus();
    command1_->setEnabled(false);
    polishHover_->pointerAway();
}

bool GetName::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove)
        polishHover_->pointerAway();
    return AnsweredOnce::eventFilter(watched, event);
}

void GetName::mouseMoveEvent(QMouseEvent* event) {
    polishHover_->pointerAway();
    AnsweredOnce::mouseMoveEvent(event);
}

void GetName::paintEvent(QPaintEvent* event) {
    AnsweredOnce::paintEvent(event);
    // Shape1: the blue frame round the dialog.
    QPainter painter(this);
    painter.setPen(QPen(QColor(0x00, 0x00, 0xFF), 2));
    // 15, 0, 3330, 1755 twips gives 1, 0, 222, 117 pixels. The one-pixel inset keeps the 2-pixel
    // pen inside that rectangle.
    painter.drawRect(QRectF(pxRect(15, 0, 3330, 1755)).adjusted(1, 1, -1, -1));
}

} // namespace wortblick
