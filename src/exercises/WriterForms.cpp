/*
 * Provides the writing exercise's dialogs. WordBox is a line edit that never edits itself; it
 * turns keys and clicks into signals. Writer routes those signals to the WritingRun, then redraws
 * the box, label and buttons from the run's state in refresh(). After a finished word it plays the
 * sound, waits on its timers and closes. WriterForm shows the final score with "Noch einmal" and
 * "Beenden".
 */
#include "WriterForms.h"

#include "content/TooltipTable.h"
#include "platform/Twips.h"
#include "state/AppState.h"
#include "widgets/PageScale.h"
#include "widgets/Widgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace wortblick {

namespace {

// Seven character codes, one per letter button, in the order the buttons stand; each entry serves
// both as the button's caption and as the code sent to the run.
const char16_t letterCodes[7] = {0xE4, 0xF6, 0xFC, 0xDF, 0xC4, 0xD6, 0xDC};

// Maps the keys that move the caret or delete; every other key goes through the character path.
std::optional<CaretKey> caretKeyOf(int key) {
    switch (key) {
    case Qt::Key_Home:
        return CaretKey::Home;
    case Qt::Key_End:
        return CaretKey::End;
    case Qt::Key_Left:
        return CaretKey::Left;
    case Qt::Key_Right:
        return CaretKey::Right;
    case Qt::Key_Up:
        return CaretKey::Up;
    case Qt::Key_Down:
        return CaretKey::Down;
    case Qt::Key_Delete:
        return CaretKey::Delete;
    default:
        return std::nullopt;
    }
}

} // namespace

WordBox::WordBox(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setFont(labelFont(12));
    setAcceptDrops(false);
    setDragEnabled(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setStyleSheet(QStringLiteral("background: white; color: black;"));
}

void WordBox::keyPressEvent(QKeyEvent* event) {
    // Every key is the owner's; the box itself never edits, pastes or selects.
    event->accept();
    // Caret keys are handled before the modifier test, so they act even while Ctrl or Alt is held.
    if (const std::optional<CaretKey> caret = caretKeyOf(event->key())) {
        emit caretKey(*caret);
        return;
    }
    // Shortcuts (paste, undo, select all) are no characters.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return;
    char16_t code = 0;
    // Backspace and Enter are mapped by key to the codes TypedWord expects; any other key is
    // passed on only when it yields exactly one character.
    if (event->key() == Qt::Key_Backspace)
        code = TypedWord::Backspace;
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        code = TypedWord::Enter;
    else if (const QString text = event->text(); text.size() == 1)
        code = text.at(0).unicode();
    // Dead keys and keys without a character of their own do nothing.
    if (code != 0)
        emit typed(code);
}

void WordBox::inputMethodEvent(QInputMethodEvent* event) {
    // Composed input is refused, so no text can reach the box except through keyPressEvent.
    event->ignore();
}

QVariant WordBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled)
        return false;
    return QLineEdit::inputMethodQuery(query);
}

void WordBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
    setFocus(Qt::MouseFocusReason);
    // The click only reports the position; the caret itself is set by refresh() from the run's
    // word.
    if (event->button() == Qt::LeftButton)
        emit caretPlaced(cursorPositionAt(event->position().toPoint()));
}

void WordBox::mouseMoveEvent(QMouseEvent* event) {
    event->accept(); // no selection by dragging
}

void WordBox::mouseReleaseEvent(QMouseEvent* event) {
    event->accept(); // no pasting of the selection with the middle button
}

void WordBox::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept(); // no word selection
}

void WordBox::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
}

void WordBox::dragEnterEvent(QDragEnterEvent* event) {
    event->ignore();
}

void WordBox::dropEvent(QDropEvent* event) {
    event->ignore();
}

Writer::Writer(AppState& app, WritingRun& run, QWidget* window, QWidget* picture1)
    : FramedQuestion({true}, QStringLiteral("Writer"), QSize(5535, 2175), window, picture1),
      timer1(app.platform.clock, 20), soundTimer1(app.platform.clock, 500),
      timerNext1(app.platform.clock, 500), app_(app), run_(run) {
    // A white strip behind the label and the box; both are its children, so their twips are
    // relative to it.
    auto* strip = new QWidget(this);
    strip->setAutoFillBackground(true);
    QPalette white = strip->palette();
    white.setColor(QPalette::Window, Qt::white);
    strip->setPalette(white);
    placeTwips(strip, 120, 120, 5325, 495);

    label1_ = new QLabel(strip);
    label1_->setFont(labelFont(12));
    label1_->setTextFormat(Qt::PlainText);
    text1_ = new WordBox(strip);

    command1_ = new FaceButton(QStringLiteral("Hilf mir!"), this);
    comOK_ = new FaceButton(QStringLiteral("OK"), this);
    command2_ = new FaceButton(QStringLiteral("Beenden"), this);
    placeTwips(command1_, 360, 780, 1335, 495);
    placeTwips(comOK_, 2100, 780, 1335, 495);
    placeTwips(command2_, 3840, 780, 1335, 495);
    for (int i = 0; i < 7; ++i) {
        letters_[i] = new FaceButton(QString(QChar(letterCodes[i])), this);
        // The letter buttons take no focus, and the click handler gives the focus back to the box
        // so typing carries on.
        letters_[i]->setFocusPolicy(Qt::NoFocus);
        // The buttons stand side by side, 495 twips wide; the seventh starts at 1080 + 6 × 495 =
        // 4050.
        placeTwips(letters_[i], 1080 + 495 * i, 1440, 495, 495);
        connect(letters_[i], &QPushButton::clicked, this, [this, i] {
            react(run_.letterButton(letterCodes[i]));
            text1_->setFocus();
        });
    }

    connect(text1_, &WordBox::typed, this, [this](char16_t key) { react(run_.key(key)); });
    connect(text1_, &WordBox::caretKey, this, [this](CaretKey key) { react(run_.caretKey(key)); });
    // Placing the caret returns no Typing, so refresh() is called directly.
    connect(text1_, &WordBox::caretPlaced, this, [this](int position) {
        run_.placeCaret(position);
        refresh();
    });
    connect(command1_, &QPushButton::clicked, this, [this] { command1Clicked(); });
    connect(comOK_, &QPushButton::clicked, this, [this] { check(); });
    // Beenden completes with true; a finished word completes with false, through timerNext1 or,
    // after speaking, soundTimer1.
    connect(command2_, &QPushButton::clicked, this, [this] { answer(true); });

    followLanguage(app, [this](int language) {
        command1_->setToolTip(shellTooltip(ShellControl::WriterHelp, language));
        command2_->setToolTip(shellTooltip(ShellControl::WriterEnd, language));
    });
    timer1.onTimeout([this] {
        timer1.stop();
        applyTooltip(command1_, &run_.command1Tooltip(), app_.languageIndex);
    });
    soundTimer1.onTimeout([this] {
        soundTimer1.stop();
        // Plays the word sound; the wait before it was set from the check's speakAfterMs.
        app_.playSoundFile(run_.wordSound());
        // The tenth word closes the dialog once it has been spoken.
        if (run_.closesAfterSpeaking())
            answer(false);
    });
    timerNext1.onTimeout([this] { answer(false); });
}

void Writer::open(const WriterWord& word, std::function<void(bool)> done) {
    expectAnswer(std::move(done));
    label1_->setText(word.label);
    // boxGap_ must be set before refresh(), which places the box with it.
    boxGap_ = word.boxGap;
    refresh();
    timer1.start();
    // Across the screen it stays where it was made, centred (or where the topic moved it).
    showBelowScene(word.dialogOffset);
    text1_->setFocus();
}

void Writer::stopTimers() {
    for (Timer* timer : {&timer1, &soundTimer1, &timerNext1})
        timer->stop();
}

void Writer::refresh() {
    // The label's width follows its text and the box follows the label.
    const int labelWidth = twips(PageScale::unscaled(label1_, label1_->sizeHint()).width());
    placeTwips(label1_, 30, 90, labelWidth, 330);
    placeTwips(text1_, 30 + labelWidth + boxGap_, 105, 4200, 285);
    // The box always mirrors the run's word: its text, length limit and caret are rewritten on
    // every refresh.
    text1_->setMaxLength(int(run_.word().expected().size()));
    text1_->setText(run_.word().text());
    text1_->setCursorPosition(run_.word().caret());
    text1_->setEnabled(run_.boxEnabled());
    label1_->setEnabled(run_.boxEnabled()); // greyed while the word is checked or finished
    comOK_->setEnabled(run_.okEnabled());
    command1_->setText(run_.command1Caption());
    command1_->setEnabled(run_.helpEnabled());
}

void Writer::react(Typing typing) {
    switch (typing) {
    case Typing::Beep:
        QApplication::beep();
        break;
    case Typing::Check:
        // No refresh here, because check() runs afterCheck(), which refreshes once the run has
        // checked.
        check();
        return;
    case Typing::Changed:
    case Typing::Ignored:
        break;
    }
    refresh();
}

void Writer::check() {
    // Enter reaches this point even while OK is disabled; then nothing happens.
    if (!run_.okEnabled())
        return;
    afterCheck(run_.check());
}

void Writer::afterCheck(const WriterCheck& check) {
    if (!check.sound.isEmpty())
        app_.playSoundFile(check.sound);
    refresh();
    if (!check.finished) {
        applyTooltip(command1_, &run_.command1Tooltip(), app_.languageIndex);
        text1_->setFocus();
        return;
    }
    // The finished word moves the focus to command1_, whose caption and tooltip now come from the
    // run's finished state.
    applyTooltip(command1_, &run_.command1Tooltip(), app_.languageIndex);
    command1_->setFocus();
    if (!check.right)
        emit wordFilledIn();
    if (check.speakAfterMs < 0) {
        // Thirty points: the dialog closes without the word being spoken.
        timerNext1.start();
        return;
    }
    // soundTimer1 is reused with the check's delay instead of its 500 ms default.
    soundTimer1.setInterval(check.speakAfterMs);
    soundTimer1.start();
}

void Writer::command1Clicked() {
    if (run_.finished()) {
        // "Weiter": the word is not spoken if the pupil is quicker.
        soundTimer1.stop();
        timerNext1.start();
        return;
    }
    // Help that finishes the word goes through the same path as a check; help that only changes
    // the word just redraws.
    if (const std::optional<WriterCheck> checked = run_.help()) {
        afterCheck(*checked);
        return;
    }
    refresh();
    text1_->setFocus();
}

WriterForm::WriterForm(AppState& app, QWidget* window, QWidget* picture1)
    : FramedQuestion({false}, QStringLiteral("WriterForm"), QSize(3810, 1650), window, picture1),
      timer1(app.platform.clock, 20), app_(app) {
    // Holds the focus until the dialog is dressed and its first answer takes it.
    invisible_ = new QWidget(this);
    invisible_->setFocusPolicy(Qt::StrongFocus);
    placeTwips(invisible_, 0, 0, 1, 1);
    label1_ = new QLabel(this);
    label1_->setFont(labelFont(12));
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setTextFormat(Qt::PlainText);
    placeTwips(label1_, 0, 300, 3810, 375);
    comAgain_ = new FaceButton(QStringLiteral("Noch einmal"), this);
    // comOK_ carries "Beenden" and completes with false; "Noch einmal" completes with true.
    comOK_ = new FaceButton(QStringLiteral("Beenden"), this);
    placeTwips(comAgain_, 240, 960, 1575, 495);
    placeTwips(comOK_, 2040, 960, 1575, 495);
    connect(comAgain_, &QPushButton::clicked, this, [this] { answer(true); });
    connect(comOK_, &QPushButton::clicked, this, [this] { answer(false); });
    timer1.onTimeout([this] {
        timer1.stop();
        const int language = app_.languageIndex;
        // score_ fills the score tooltip's argument; open() stores it before timer1 starts.
        applyTooltip(label1_, &writingTooltip(WritingTip::ResultScore), language, score_);
        applyTooltip(comAgain_, &writingTooltip(WritingTip::ResultAgain), language);
        applyTooltip(comOK_, &writingTooltip(WritingTip::ResultEnd), language);
        focusFirstAnswer();
    });
}

void WriterForm::open(const QString& text, int score, int topOffset,
                      std::function<void(bool)> done) {
    score_ = score;
    expectAnswer(std::move(done));
    label1_->setText(text);
    timer1.start();
    // topOffset is the caller's distance below the scene; timer1 dresses the dialog 20 ms after it
    // shows.
    showBelowScene(topOffset);
}

} // namespace wortblick
