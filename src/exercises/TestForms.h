#pragma once

#include "FramedDialog.h"
#include "TestRun.h"
#include "platform/Timer.h"
#include "topic/SentencesDialog.h"

#include <QWidget>
#include <functional>

class QLabel;

namespace wortblick {

class AppState;
class FaceButton;

// The test's result: the score and, unless every answer was right, the offer to see the
// errors. Non-blocking like the other dialogs: the completion receives true for "Ja" and false
// for "Nein" and "OK" (and the window manager's close).
class TestForm : public FramedQuestion {
    Q_OBJECT
  public:
    TestForm(AppState& app, QWidget* window, QWidget* picture1);

    QLabel* label1() const { return label1_; }
    QLabel* label2() const { return label2_; }
    FaceButton* comYes() const { return comYes_; }
    FaceButton* comOK() const { return comOK_; }
    FaceButton* comNo() const { return comNo_; }

    void open(const TestResult& result, std::function<void(bool)> done);

    // Sets the tooltips 20 ms after the dialog shows.
    Timer timer1;

  protected:
    void stopTimers() override { timer1.stop(); }

  private:
    void dress();

    AppState& app_;
    QLabel* label1_;
    QLabel* label2_;
    FaceButton* comYes_;
    FaceButton* comOK_;
    FaceButton* comNo_;
    QWidget* picture1_;
    TestResult result_;
};

// The review's dialog ("Weiter", "Noch einmal", "Beenden"), placed so that it does not cover
// the object whose error it shows.
class TestNextForm : public SentencesDialog {
    Q_OBJECT
  public:
    TestNextForm(AppState& app, QWidget* window, QWidget* picture1);

    // Shows the dialog at the place for the error it shows.
    void openAt(const DialogPlace& place, std::function<void(ReviewAnswer)> done);

  protected:
    QPoint placement() const override;

  private:
    DialogPlace place_;
};

} // namespace wortblick
