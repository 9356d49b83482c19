#pragma once

#include "FramedDialog.h"
#include "QuizRun.h"
#include "platform/Timer.h"

#include <QWidget>
#include <functional>

class QLabel;

namespace wortblick {

class AppState;
class FaceButton;

// The quiz's verdict and score dialog. It is application-modal but never blocks: open() returns
// at once, and the completion receives true ("Weiter", "Noch einmal") or false ("Beenden")
// after the dialog has hidden itself. Closed by the window manager, it answers false. It stays
// alive between showings, so it keeps its tooltips.
class QuizForm : public FramedQuestion {
    Q_OBJECT
  public:
    QuizForm(AppState& app, QWidget* window, QWidget* picture1);

    QLabel* label1() const { return label1_; }
    FaceButton* command1() const { return command1_; } // "Weiter" / "Noch einmal"
    FaceButton* command2() const { return command2_; } // "Beenden"
    FaceButton* comAgain() const { return comAgain_; } // "Noch einmal" at the end
    FaceButton* comOK() const { return comOK_; }       // "Beenden" at the end
    QWidget* picture1() const { return picture1_; }
    // The Polish tooltips, shown as little pictures near the pointer.
    QLabel* nextPolish() const { return nextPolish_; }
    QLabel* tryAgainPolish() const { return tryAgainPolish_; }

    // Shows the dialog `topOffset` twips below the top of the scene picture. `score` fills the
    // final tooltip.
    void open(const QuizDialog& dialog, int score, int topOffset, std::function<void(bool)> done);
    // Takes the dialog away without an answer (the mode switch ends the quiz).
    void cancel();

    // Dresses the dialog 20 ms after it shows.
    Timer timer1;
    // Shows a Polish tooltip picture once the pointer has rested on Command1.
    Timer timerLabel;

  protected:
    void closedByWindowManager() override;
    void stopTimers() override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void dress();
    void showPolishTip();
    void hidePolishTips();

    AppState& app_;
    QLabel* label1_;
    FaceButton* command1_;
    FaceButton* command2_;
    FaceButton* comAgain_;
    FaceButton* comOK_;
    QWidget* picture1_;
    QLabel* nextPolish_;
    QLabel* tryAgainPolish_;
    QuizDialog shown_;
    int score_ = 0;
    QPoint restAt_;
};

} // namespace wortblick
