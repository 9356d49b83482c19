#include "IndexPage.h"

#include "IndexArtwork.h"
#include "IndexLayout.h"
#include "Messages.h"
#include "content/SceneLayout.h"
#include "content/TooltipTable.h"
#include "content/TopicCatalogue.h"
#include "platform/Language.h"
#include "platform/TextPicture.h"
#include "platform/Twips.h"
#include "state/AppState.h"
#include "widgets/PageScale.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/Widgets.h"

#include <QCloseEvent>
#include <QShortcut>
#include <algorithm>
#include <numeric>
#include <vector>

namespace wortblick {

namespace {
const QColor pageColour(0x9B, 0xD7, 0xA4);
const QColor unvisitedColour(0x00, 0x00, 0xFF);
// A darker green than the first one chosen, so that a visited title stands out from the cyan
// behind it as plainly as an unvisited one (5 : 1; the first green gave 4.1 : 1).
const QColor visitedColour(0x00, 0x70, 0x00);
const QString exitQuestion = QStringLiteral("Einen Fortschrittsbericht ausdrucken?");

void setTextColour(QLabel* label, const QColor& colour) {
    label->setStyleSheet(QStringLiteral("background: #00FFFF; color: %1;").arg(colour.name()));
}
} // namespace

IndexPage::IndexPage(AppState& app, TopicScreenFactory makeTopicScreen)
    : QWidget(nullptr, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      timerLabel(app.platform.clock, 600), musicTimer(app.platform.clock, 20),
      timerSetup(app.platform.clock, 20), app_(app), makeTopicScreen_(std::move(makeTopicScreen)) {
    setWindowTitle(QStringLiteral("Wortblick"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pageColour);
    setPalette(pal);

    buildControls();
    makeScalablePage(*this, *picture1_, app_);
    messages_ = std::make_unique<Messages>(app_, this);

    timerLabel.onTimeout([this] { showPendingPolishTitle(); });
    musicTimer.onTimeout([this] {
        musicTimer.setInterval(35900);
        app_.playSoundFile(QStringLiteral("Music.wav"));
    });
    timerSetup.onTimeout([this] {
        timerSetup.stop();
        restoreFullSizeScreen(*this, *picture1_, app_);
    });

    applyTooltips(app_.tooltipLanguage());
    app_.registerTooltips(this, [this](int language) { applyTooltips(language); });

    // Load: the home place is where the page stands centred on the screen.
    computeHome(app_, *this);
    move(px(app_.homeLeft), px(app_.homeTop));
    setMinimumSize(normalClientSize());
    resize(normalClientSize());
    app_.musicOn = true;
    prepareSounds();
}

IndexPage::~IndexPage() {
    app_.unregisterTooltips(this);
}

QWidget* IndexPage::picture1() const {
    return picture1_;
}
TopicWindow* IndexPage::topicScreen() const {
    return topicScreen_.get();
}

void IndexPage::buildControls() {
    picture1_ = new IndexArtwork(this, pageColour);
    placeTwips(picture1_, 0, 0, 13995, 9999);
    const auto offTitles = [this] {
        timerLabel.stop();
        hidePolishTitles();
    };
    connect(picture1_, &PictureBox::moved, this, offTitles);

    const char* captions[4] = {"Musik an/aus", "Bericht", "Notizen", "Beenden"};
    const int lefts[4] = {1200, 7630, 4410, 10860};
    for (int i = 0; i < 4; ++i) {
        buttons_[i] = new FaceButton(QString::fromUtf8(captions[i]), picture1_);
        placeTwips(buttons_[i], lefts[i], 9360, 1815, 600);
    }
    buttons_[1]->setEnabled(false);
    connect(buttons_[0], &QPushButton::clicked, this, [this] { musicButton(); });
    connect(buttons_[1], &QPushButton::clicked, this, [this] { reportButton(); });
    connect(buttons_[2], &QPushButton::clicked, this, [this] {
        if (showHelp)
            showHelp();
    });
    connect(buttons_[3], &QPushButton::clicked, this, [this] { exitButton(); });
    // The keys people expect: F1 is "Notizen", Ctrl+Q is "Beenden".
    const std::pair<QKeySequence, int> keys[] = {{QKeySequence(Qt::Key_F1), 2},
                                                 {QKeySequence(Qt::CTRL | Qt::Key_Q), 3}};
    for (const auto& [key, button] : keys)
        connect(new QShortcut(key, this), &QShortcut::activated, buttons_[button],
                &QAbstractButton::click);

    const char* headings[3] = {"Haus und Familie", "Bildung und Freizeit", "Ausgehen"};
    const char* headingTips[3] = {" Home and family ", " Education and leisure ",
                                  " Out and about "};
    const int headingLefts[3] = {1200, 5520, 9720};
    QFont headingFont(QStringLiteral("Arial"));
    headingFont.setPointSize(12);
    headingFont.setBold(true);
    for (int i = 0; i < 3; ++i) {
        auto* heading = new ClickLabel(picture1_);
        heading->setText(QString::fromUtf8(headings[i]));
        heading->setToolTip(QString::fromUtf8(headingTips[i]));
        heading->setFont(headingFont);
        heading->setAlignment(Qt::AlignCenter);
        // The tooltip takes its style from the heading's sheet: it keeps the common tooltip look.
        heading->setStyleSheet(
            QStringLiteral("* { color: #000080; background: transparent; } QToolTip { color: "
                           "#000000; background: #FFFFE0; border: 1px solid #000000; }"));
        placeTwips(heading, headingLefts[i], 480, 2955, 255);
        connect(heading, &ClickLabel::moved, this, offTitles);
        label1_[i] = heading;
    }

    const QFont titleFont = labelFont(12);
    for (int i = 0; i < TopicCount; ++i) {
        auto* label = new ClickLabel(picture1_);
        label->setText(topicInfo(i).title);
        label->setFont(titleFont);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
        label->setCursor(Qt::PointingHandCursor);
        setTextColour(label, unvisitedColour);
        label->setGeometry(px(pageSelectorRect(i).topLeft()).x(), px(pageSelectorRect(i).top()),
                           px(pageSelectorRect(i).width()), px(pageSelectorRect(i).height()));
        connect(label, &ClickLabel::clicked, this, [this, i] { openTopic(i); });
        connect(label, &ClickLabel::moved, this, [this, i](QPoint at) { hoverTitle(i, at); });
        label->setFocusPolicy(Qt::StrongFocus);
        label->setAccessibleName(topicInfo(i).title.trimmed());
        pageSelector_[i] = label;
    }
    setKeyboardOrder();

    // The Polish names are pictures of their text, drawn in the size that shows all of it in
    // the box each one is given.
    for (const PolishTitle* t = polishTitlesBegin(); t != polishTitlesEnd(); ++t) {
        const QString text = QString::fromUtf8(t->text);
        TextPictureStyle style = polishTooltipStyle();
        style.background = QColor(QRgb(t->background));
        auto* picture = new QLabel(picture1_);
        picture->resize(px(t->width), px(t->height));
        picture->setPixmap(textPicture(text, picture->size(), style));
        picture->setAccessibleName(text);
        picture->hide();
        polishLabel_[t->topicIndex] = picture;
    }
}

// The keyboard goes through the titles column by column, top to bottom, and then the buttons
// from left to right, "Beenden" last. The first title has the focus when the page first
// shows, so that "Beenden" lies as far from it as the page allows.
void IndexPage::setKeyboardOrder() {
    std::vector<QWidget*> order;
    std::array<int, TopicCount> topics{};
    std::iota(topics.begin(), topics.end(), 0);
    std::sort(topics.begin(), topics.end(), [](int a, int b) {
        const QRect ra = pageSelectorRect(a), rb = pageSelectorRect(b);
        return std::pair(ra.left(), ra.top()) < std::pair(rb.left(), rb.top());
    });
    for (int topic : topics)
        order.push_back(pageSelector_[topic]);
    for (int button : {0, 2, 1, 3})
        order.push_back(buttons_[button]);
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    firstInOrder_ = order.front();
    lastInOrder_ = order.back();
    firstInOrder_->setFocus();
}

bool IndexPage::focusNextPrevChild(bool next) {
    // The order does not wrap round: a step back from the first title would land on
    // "Beenden".
    if (focusWidget() == (next ? lastInOrder_ : firstInOrder_))
        return true;
    return QWidget::focusNextPrevChild(next);
}

void IndexPage::applyTooltips(int languageIndex) {
    const ShellControl controls[4] = {ShellControl::MusicButton, ShellControl::ReportButton,
                                      ShellControl::NotesButton, ShellControl::ExitButton};
    for (int i = 0; i < 4; ++i)
        buttons_[i]->setToolTip(shellTooltip(controls[i], languageIndex));
    for (int i = 0; i < TopicCount; ++i)
        pageSelector_[i]->setToolTip(topicTitleTooltip(i, languageIndex));
}

void IndexPage::openTopic(int topicIndex) {
    if (topicScreen_ || ending_)
        return;
    app_.progress.visited[topicIndex] = true;
    app_.currentTopic = topicIndex;
    musicTimer.stop();
    setCursor(Qt::WaitCursor);
    setTextColour(pageSelector_[topicIndex], visitedColour);

    // The screen's own load clears windowMaximised, so the state is read first.
    const bool maximised = app_.windowMaximised;
    topicScreen_.reset(makeTopicScreen_(topicIndex, *this));
    topicScreen_->setMaximised(maximised);
    topicScreen_->startOpeningTimers();
    app_.playSoundFile(topicInfo(topicIndex).titleSound());
    topicScreen_->window().show();

    if (app_.languageIndex >= 0)
        app_.applyLanguage(app_.languageIndex);
    buttons_[1]->setEnabled(true);
    app_.reportPending = true;
    unsetCursor();
    timerLabel.stop();
    hidePolishTitles();
    hide();
}

void IndexPage::musicButton() {
    if (app_.musicOn) {
        app_.musicOn = false;
        app_.stopSound();
        musicTimer.stop();
    } else {
        app_.musicOn = true;
        musicTimer.setInterval(20);
        musicTimer.start();
    }
}

void IndexPage::reportButton() {
    if (!printWorkRecord)
        return;
    printWorkRecord([this](bool printed) {
        if (!printed)
            return; // the name or the print dialog was cancelled
        messages_->label1()->setText(QStringLiteral("New user?"));
        messages_->ask([this](bool yes) {
            if (!yes)
                return;
            app_.progress.clear();
            for (ClickLabel* label : pageSelector_)
                setTextColour(label, unvisitedColour);
            buttons_[1]->setEnabled(false);
        });
    });
}

void IndexPage::exitButton() {
    endRun(ExitWay::Button);
}

void IndexPage::endRun(ExitWay way) {
    if (ending_)
        return;
    app_.stopSound();
    if (!app_.reportPending) {
        ending_ = true;
        app_.endProgram();
        return;
    }
    ending_ = true;
    QLabel* question = messages_->label1();
    messages_->polish()->hide();
    question->setText(exitQuestion);
    switch (app_.languageIndex) {
    case 0:
        question->setToolTip(QStringLiteral(" Do you want to print a report? "));
        break;
    case 1:
        question->setToolTip(QString::fromUtf8(" Veux-tu imprimer un bulletin de ton progrès? "));
        break;
    case 3:
        question->setToolTip(QString::fromUtf8(" ¿Quiere imprimir un informe? "));
        break;
    case 2:
        question->setToolTip({});
        break;
    case 4:
        // From the button the Polish pupil reads the question in Polish; from the close box
        // the German question stays.
        if (way == ExitWay::Button) {
            question->setText({});
            messages_->polish()->show();
        } else {
            question->setToolTip({});
        }
        break;
    default:
        if (way == ExitWay::Button)
            question->setToolTip({});
        break;
    }
    messages_->ask([this](bool yes) {
        auto end = [this](bool = true) { app_.endProgram(); };
        if (yes && printWorkRecord)
            printWorkRecord(end);
        else
            end();
    });
}

void IndexPage::closeEvent(QCloseEvent* event) {
    // The run always ends; the window stays up while the question is asked.
    event->ignore();
    endRun(ExitWay::CloseBox);
}

void IndexPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isVisible())
        placeFullSizeScreen(*this, *picture1_, app_);
}

void IndexPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isVisible())
        placeFullSizeScreen(*this, *picture1_, app_);
}

void IndexPage::startTimerSetup() {
    timerSetup.start();
}

void IndexPage::restartMusic() {
    musicTimer.setInterval(20);
    if (app_.musicOn)
        musicTimer.start();
}

void IndexPage::topicClosed() {
    // The screen goes once its own handlers have returned.
    topicScreen_.release()->window().deleteLater();
    restoreFullSizeScreen(*this, *picture1_, app_);
    show();
    prepareSounds();
    preparedTopic_ = -1;
}

// The music and the titles are what this page plays.
void IndexPage::prepareSounds() {
    QStringList names{QStringLiteral("Music.wav")};
    for (int i = 0; i < TopicCount; ++i)
        names << topicInfo(i).titleSound();
    app_.platform.sound.prepare(names);
}

// A title under the pointer may be clicked next: its scene picture is made ready for the topic
// screen's picture box.
void IndexPage::preparePicture(int topicIndex) {
    if (topicIndex < 0 || topicIndex == preparedTopic_)
        return;
    preparedTopic_ = topicIndex;
    const TopicInfo& topic = topicInfo(topicIndex);
    if (topic.background.isEmpty())
        return;
    // For the box at the page's scale: a topic opens at the scale of the page it was chosen on.
    app_.platform.pictures.prepareScaled(
        topic.background,
        scaledSize(px(scenePictureArea(sceneLayout(topic.form))), PageScale::factorOf(picture1_)),
        devicePixelRatioF());
}

void IndexPage::hoverTitle(int topicIndex, QPoint twipsPos) {
    preparePicture(topicIndex);
    if (!isPolish(app_.languageIndex))
        return;
    if (polishLabel_[topicIndex]) {
        if (polishLabel_[topicIndex]->isVisible())
            return;
        hoverTopic_ = topicIndex;
        hoverX_ = twipsPos.x();
        hoverY_ = twipsPos.y();
        timerLabel.start();
    } else {
        timerLabel.stop();
    }
    hidePolishTitles();
}

void IndexPage::hidePolishTitles() {
    for (QLabel* picture : polishLabel_) {
        if (picture)
            picture->hide();
    }
}

void IndexPage::showPendingPolishTitle() {
    timerLabel.stop();
    QLabel* picture = hoverTopic_ >= 0 ? polishLabel_[hoverTopic_] : nullptr;
    if (!picture)
        return;
    const QRect title = pageSelectorRect(hoverTopic_);
    picture->move(px(title.left() + hoverX_ - 240), px(title.top() + hoverY_ + 300));
    picture->show();
    picture->raise();
}

} // namespace wortblick
