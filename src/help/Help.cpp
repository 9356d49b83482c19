/*
 * Builds and runs the help screen. The constructor lays out a fixed page of labels and buttons,
 * fills the Themen menu and wires two timers. On open(), the first timer either asks for a
 * language through LingoSelector or goes straight to page 0. The second timer opens the maker's
 * page once the wait cursor is up. showPage() fills each page from helpPageContent() and draws
 * Polish texts as pictures. close() hides the screen and runs the stored callback once. An event
 * filter over the page, the text, the picture and the buttons drives the Polish hover picture of
 * "Weiter".
 */
#include "Help.h"

#include "HelpTexts.h"
#include "LanguageBox.h"
#include "LingoSelector.h"
#include "content/TooltipTable.h"
#include "platform/Language.h"
#include "platform/TextPicture.h"
#include "platform/Twips.h"
#include "state/AppState.h"
#include "widgets/Widgets.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace wortblick {

namespace {

// The page installed with the program that the About page links to.
const QString MakerPageName = QStringLiteral("wortblick.html");

// The text area's width and full height in twips; pages other than the language and About pages
// may use all of it.
const QSize TextBox(6495, 3855); // twips
// On the language page the flags lie over the lower part of the text area, on the About page
// the link.
const int LanguagePageTextHeight = 1800 - 540;
// Heights are counted from the text's top at 540: the language box sits at 1800, giving 1260
// twips, and the link at 3600, giving 3060.
const int AboutPageTextHeight = 3600 - 540;

// Every label on the screen uses this 11.25-point face; only the bold flag varies.
QFont verdana(bool bold = false) {
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(11.25);
    font.setBold(bold);
    return font;
}

} // namespace

// The text column's font, wrapped and set top-left, so a Polish picture lays out like helpText_
// would.
TextPictureStyle polishPageStyle() {
    TextPictureStyle style{verdana(), Qt::white, Qt::black};
    style.wrap = true;
    style.alignment = Qt::AlignLeft | Qt::AlignTop;
    return style;
}

int helpTextHeightTwips(int page) {
    switch (page) {
    case LanguageHelpPage:
        return LanguagePageTextHeight;
    case AboutHelpPage:
        return AboutPageTextHeight;
    default:
        return TextBox.height();
    }
}

// Both timers run on the platform clock. openUrl defaults to the desktop's handler and can be
// replaced.
Help::Help(AppState& app)
    : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint), timer1(app.platform.clock, 20),
      timer2(app.platform.clock, 20),
      openUrl([](const QUrl& url) { QDesktopServices::openUrl(url); }), app_(app) {
    setObjectName(QStringLiteral("Help"));
    setWindowModality(Qt::ApplicationModal);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* menuBar = new QMenuBar(this);
    menuBar->setNativeMenuBar(false);
    themen_ = menuBar->addMenu(QStringLiteral("Themen"));
    layout->setMenuBar(menuBar);
    auto* page = new QWidget(this);
    // The page has a fixed size, and the window is that page plus the menu bar's height.
    page->setFixedSize(px(QSize(7095, 5505)));
    page->setMouseTracking(true);
    // The page's own mouse moves reach eventFilter, which is how the filter sees the pointer leave
    // "Weiter".
    page->installEventFilter(this);
    layout->addWidget(page);
    setFixedSize(page->width(), page->height() + menuBar->sizeHint().height());

    buildControls(page);
    buildMenu();

    // With a language already chosen, the help goes straight to page 0. Otherwise the selector is
    // made once and kept; a result of 2 closes the help, and any other result starts it on page 0.
    timer1.onTimeout([this] {
        timer1.stop();
        if (app_.languageIndex >= 0) {
            startOnPageZero();
            return;
        }
        if (!lingo_)
            lingo_ = std::make_unique<LingoSelector>(app_);
        lingo_->ask([this](int result) {
            if (result == 2)
                close();
            else
                startOnPageZero();
        });
    });
    // Opens the page only after the wait cursor was set, then restores the normal cursors; the
    // link keeps the colour openMakerPage gave it.
    timer2.onTimeout([this] {
        timer2.stop();
        openUrl(makerAddress());
        unsetCursor();
        hyperLabel_->setCursor(Qt::PointingHandCursor);
    });
    // The Polish picture of "Weiter" stands above the pointer.
    nextPolishHover_ =
        std::make_unique<HoverPicture>(app.platform.clock, *nextPolish_, *comNext_, -300);

    // Centred on the primary screen when there is one; otherwise the window keeps its default
    // position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    applyTooltips(app_.tooltipLanguage());
    // The registration captures this, so the destructor must unregister it.
    app_.registerTooltips(this, [this](int language) { applyTooltips(language); });
}

Help::~Help() {
    app_.unregisterTooltips(this);
}

void Help::buildControls(QWidget* page) {
    helpTitle_ = new QLabel(page);
    helpTitle_->setFont(verdana(true));
    placeTwips(helpTitle_, 120, 120, 6015, 375);

    helpText_ = new QLabel(page);
    helpText_->setFont(verdana());
    helpText_->setWordWrap(true);
    helpText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    helpText_->setStyleSheet(QStringLiteral("background: white; color: black;"));
    helpText_->setMouseTracking(true);
    helpText_->installEventFilter(this);
    placeTwips(helpText_, 120, 540, TextBox.width(), TextBox.height());

    polish_ = new QLabel(page);
    polish_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    polish_->setMouseTracking(true);
    polish_->installEventFilter(this);
    // Placed 60 twips above helpText_ in the same column, it takes that label's place on Polish
    // pages.
    placeTwips(polish_, 120, 480, TextBox.width(), TextBox.height());
    polish_->hide();

    polishLanguage_ = new QLabel(page);
    polishLanguage_->resize(px(QSize(855, 345)));
    polishLanguage_->setPixmap(textPicture(polishLanguageWord(), polishLanguage_->size(),
                                           {verdana(true), Qt::white, Qt::black}));
    polishLanguage_->setAccessibleName(polishLanguageWord());
    polishLanguage_->move(px(QPoint(90, 90)));
    polishLanguage_->hide();

    languageBox_ = new LanguageBox(page, 1455);
    languageBox_->move(px(QPoint(600, 1800)));
    languageBox_->hide();
    // The chosen language is applied to the app, and the language page is drawn again so its text
    // and note follow the new language.
    connect(languageBox_, &LanguageBox::chosen, this, [this](int language) {
        chooseLanguage(app_, language, this);
        helpPage_ = LanguageHelpPage;
        showPage(LanguageHelpPage);
    });

    hyperLabel_ = new ClickLabel(page);
    hyperLabel_->setText(MakerPageName);
    hyperLabel_->setFont(verdana());
    hyperLabel_->setStyleSheet(QStringLiteral("color: #0000FF; text-decoration: underline;"));
    hyperLabel_->setCursor(Qt::PointingHandCursor);
    placeTwips(hyperLabel_, 120, 3600, 4695, 375);
    connect(hyperLabel_, &ClickLabel::clicked, this, [this] { openMakerPage(); });
    hyperLabel_->hide();

    comBack_ = new FaceButton(QString::fromUtf8("Zurück"), page);
    placeTwips(comBack_, 480, 4440, 1335, 495);
    comNext_ = new FaceButton(QStringLiteral("Weiter"), page);
    placeTwips(comNext_, 2520, 4440, 1455, 495);
    comClose_ = new FaceButton(QString::fromUtf8("Schließen"), page);
    placeTwips(comClose_, 4800, 4440, 1455, 495);
    // Mouse moves over all three buttons reach eventFilter; only moves over "Weiter" keep the
    // Polish picture.
    for (QWidget* button : {static_cast<QWidget*>(comBack_), static_cast<QWidget*>(comNext_),
                            static_cast<QWidget*>(comClose_)}) {
        button->setMouseTracking(true);
        button->installEventFilter(this);
    }
    // The hover picture is dropped before the page changes; a page past the end is ignored by
    // showPage.
    connect(comNext_, &QPushButton::clicked, this, [this] {
        hideNextPolish();
        showPage(helpPage_ + 1);
    });
    // On page 0 showPage ignores -1, and the button is disabled there anyway.
    connect(comBack_, &QPushButton::clicked, this, [this] { showPage(helpPage_ - 1); });
    connect(comClose_, &QPushButton::clicked, this, [this] { close(); });

    nextPolish_ = new QLabel(page);
    nextPolish_->resize(px(QSize(810, 255)));
    nextPolish_->setPixmap(
        textPicture(polishNextWord(), nextPolish_->size(), polishTooltipStyle()));
    nextPolish_->setAccessibleName(polishNextWord());
    nextPolish_->hide();
}

void Help::buildMenu() {
    const struct {
        const char* caption;
        int page;
    } items[] = {{"Wörter", 1}, {"Sätze", 2},         {"Quiz", 3},    {"Schreiben", 4},
                 {"Test", 5},   {nullptr, 0},         {"Drucken", 6}, {"Sprache", 7},
                 {nullptr, 0},  {"Über Wortblick", 8}};
    for (const auto& item : items) {
        // A null caption adds a separator; page 0 has no menu entry.
        if (!item.caption) {
            themen_->addSeparator();
            continue;
        }
        // Copied so that each action's lambda holds its own page number.
        const int target = item.page;
        themen_->addAction(QString::fromUtf8(item.caption), this,
                           [this, target] { showPage(target); });
    }
}

void Help::applyTooltips(int languageIndex) {
    comBack_->setToolTip(shellTooltip(ShellControl::HelpBack, languageIndex));
    comNext_->setToolTip(shellTooltip(ShellControl::HelpNext, languageIndex));
    comClose_->setToolTip(shellTooltip(ShellControl::HelpClose, languageIndex));
}

// Returns at once; the first page is chosen when timer1 fires. A new callback replaces any earlier
// one not yet run.
void Help::open(std::function<void()> closed) {
    closed_ = std::move(closed);
    timer1.start();
    show();
    raise();
    activateWindow();
}

void Help::startOnPageZero() {
    helpPage_ = 0;
    polish_->hide();
    polishLanguage_->hide();
    showPage(0);
    comNext_->setFocus();
}

QUrl Help::makerAddress() const {
    // appDir, when set, is joined directly to the file name; the fallback adds the '/' itself.
    const QString dir =
        app_.appDir.isEmpty() ? QCoreApplication::applicationDirPath() + '/' : app_.appDir;
    return QUrl::fromLocalFile(dir + MakerPageName);
}

void Help::showPage(int page) {
    // Out-of-range pages are ignored, which also keeps helpPageContent's table lookup in bounds.
    if (page < 0 || page >= HelpPageCount)
        return;
    helpPage_ = page;
    helpTitle_->clear();
    helpText_->clear();
    // Weiter is off on the About page and Zurück is off on page 0.
    comNext_->setEnabled(page != AboutHelpPage);
    comBack_->setEnabled(page != 0);
    hyperLabel_->setVisible(page == AboutHelpPage);
    hyperLabel_->setToolTip(makerAddress().toString());
    languageBox_->setVisible(page == LanguageHelpPage);
    polish_->hide();
    polishLanguage_->hide();

    const HelpPageContent content = helpPageContent(page, app_.languageIndex, app_.languageSaved);
    helpTitle_->setText(content.title);
    // A page with picture text draws it into a room cut to helpTextHeightTwips, 6495 x 1260 twips
    // on the language page, and leaves helpText_ empty.
    if (content.polishPictureText.isEmpty()) {
        helpText_->setText(content.text);
    } else {
        const QSize room = px(QSize(TextBox.width(), helpTextHeightTwips(page)));
        polish_->setPixmap(textPicture(content.polishPictureText, room, polishPageStyle()));
        polish_->setAccessibleName(content.polishPictureText);
        polish_->show();
        if (page == LanguageHelpPage)
            polishLanguage_->show();
    }
    // Raised last so the box and the link stay above the Polish picture, which covers the same
    // area.
    languageBox_->raise();
    hyperLabel_->raise();
}

void Help::close() {
    timer1.stop(); // closed before its opening step, it asks nothing afterwards
    hideNextPolish();
    hyperLabel_->hide();
    helpTitle_->clear();
    helpText_->clear();
    hide();
    // std::exchange empties closed_ before the call, so the callback runs once and may call open()
    // again without its new callback being wiped.
    if (auto closed = std::exchange(closed_, nullptr))
        closed();
}

void Help::closeEvent(QCloseEvent* event) {
    // The event is refused so the widget is never closed by the default handling; close() runs
    // only while the screen is shown.
    event->ignore();
    if (isVisible())
        close();
}

void Help::openMakerPage() {
    // The link takes a second colour and both cursors wait until timer2 opens the page.
    hyperLabel_->setStyleSheet(QStringLiteral("color: #808000; text-decoration: underline;"));
    setCursor(Qt::WaitCursor);
    hyperLabel_->setCursor(Qt::WaitCursor);
    timer2.start();
}

void Help::hideNextPolish() {
    nextPolishHover_->pointerAway();
}

void Help::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // A thin edge, so the white screen stands apart from what lies under it.
    QPainter painter(this);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    // adjusted(0, 0, -1, -1) keeps the 1-pixel rectangle's right and bottom edges inside the
    // widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool Help::eventFilter(QObject* watched, QEvent* event) {
    // Only mouse moves matter here; every other event passes to the base class.
    if (event->type() != QEvent::MouseMove)
        return QWidget::eventFilter(watched, event);
    if (watched == comNext_) {
        // The hover picture is fed only while the language is Polish, with the pointer's position
        // converted to twips.
        if (isPolish(app_.languageIndex))
            nextPolishHover_->pointerOnLabel(
                twips(static_cast<QMouseEvent*>(event)->position().toPoint()));
    } else if (watched != comNext_->parentWidget() ||
               !comNext_->geometry().contains(
                   static_cast<QMouseEvent*>(event)->position().toPoint())) {
        // The window, the text, the page picture and the other two buttons take it away
        // (a move over "Weiter" reaches the window too, and does not count there).
        hideNextPolish();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace wortblick
