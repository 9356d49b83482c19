#pragma once

#include "FramedDialog.h"
#include "WritingRun.h"
#include "platform/Timer.h"

#include <QLineEdit>
#include <functional>

class QLabel;

namespace wortblick {

class AppState;
class FaceButton;

// The typing box of the writing exercise. Nothing gets into it by itself: no paste, no drop,
// no input method, no text of its own from a key. It hands every key to its owner, which
// changes the word by the typing rules and shows the result.
class WordBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit WordBox(QWidget* parent);

  signals:
    void typed(char16_t key);       // a character, Backspace or Enter
    void caretKey(CaretKey key);    // Home, End, arrows, Delete
    void caretPlaced(int position); // a click in the box, at that position

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// The writing dialog: the lead-in and article, the box of question marks, "Hilf mir!" (which
// reads "Weiter" once the word is finished), "OK", "Beenden" and the letter buttons. It shows
// the state of the writing run and passes the pupil's keys and buttons to it. SoundTimer1
// speaks the finished word; TimerNext1 closes the dialog after "Weiter" (the tenth word closes
// by itself once spoken). The completion receives true for "Beenden".
class Writer : public FramedQuestion {
    Q_OBJECT
  public:
    Writer(AppState& app, WritingRun& run, QWidget* window, QWidget* picture1);

    QLabel* label1() const { return label1_; }
    WordBox* text1() const { return text1_; }
    FaceButton* command1() const { return command1_; } // "Hilf mir!" / "Weiter"
    FaceButton* comOK() const { return comOK_; }
    FaceButton* command2() const { return command2_; } // "Beenden"
    // "ä", "ö", "ü", "ß", "Ä", "Ö", "Ü"
    FaceButton* letterButton(int i) const { return letters_[i]; }

    void open(const WriterWord& word, std::function<void(bool ended)> done);

    Timer timer1;
    Timer soundTimer1;
    Timer timerNext1;

  signals:
    // The third failed check has filled the word into the box.
    void wordFilledIn();

  protected:
    void stopTimers() override;

  private:
    void react(Typing typing);
    void check();
    void afterCheck(const WriterCheck& check);
    void command1Clicked();
    void refresh();

    AppState& app_;
    WritingRun& run_;
    QLabel* label1_;
    WordBox* text1_;
    FaceButton* command1_;
    FaceButton* comOK_;
    FaceButton* command2_;
    FaceButton* letters_[7];
    int boxGap_ = 0;
};

// The writing run's result: the score, "Noch einmal" and "Beenden". The completion receives
// true for "Noch einmal".
class WriterForm : public FramedQuestion {
    Q_OBJECT
  public:
    WriterForm(AppState& app, QWidget* window, QWidget* picture1);

    QLabel* label1() const { return label1_; }
    FaceButton* comAgain() const { return comAgain_; }
    FaceButton* comOK() const { return comOK_; }

    void open(const QString& text, int score, int topOffset, std::function<void(bool)> done);

    Timer timer1;

  protected:
    void stopTimers() override { timer1.stop(); }

  private:
    AppState& app_;
    QLabel* label1_;
    FaceButton* comAgain_;
    FaceButton* comOK_;
    QWidget* invisible_;
    int score_ = 0;
};

} // namespace wortblick
