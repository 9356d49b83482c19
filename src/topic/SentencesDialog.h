#pragma once

#include "platform/Timer.h"
#include "widgets/Dialog.h"

#include <functional>

namespace wortblick {

class AppState;
class FaceButton;

// What the pupil answered: "Weiter", "Noch einmal" or "Beenden".
enum class SentencesAnswer { Next = 1, Again = 2, End = 3 };

// The dialog between two sentences (and, placed by the error it shows, the test's review). It is
// application-modal but never blocks: open() returns at once, and the completion receives the
// answer after the dialog has hidden itself. Closed by the window manager, it answers "Beenden". It
// stays alive between its showings, so it keeps its tooltips and the state of "Weiter".
class SentencesDialog : public AnsweredOnce<Dialog, SentencesAnswer> {
    Q_OBJECT
  public:
    // `window` and `picture1` are the topic screen and its scene area, which the dialog lies
    // over.
    SentencesDialog(AppState& app, QWidget* window, QWidget* picture1);

    FaceButton* command1() const { return command1_; } // "Weiter"
    FaceButton* command2() const { return command2_; } // "Noch einmal"
    FaceButton* command3() const { return command3_; } // "Beenden"

    // Shows the dialog at its place; 20 ms later Timer1 sets its tooltips and places it again
    // (the screen may have moved meanwhile).
    void open(std::function<void(SentencesAnswer)> done);

    Timer timer1;

  protected:
    // Where the dialog stands, in screen pixels; by default centred across the screen over
    // the lower part of the scene.
    virtual QPoint placement() const;
    QWidget* ownerWindow() const { return window_; }
    QWidget* sceneArea() const { return picture1_; }

    void paintEvent(QPaintEvent* event) override;
    void answering(const SentencesAnswer& answer) override;
    void stopTimers() override { timer1.stop(); }

  private:
    void placeAndDress();

    AppState& app_;
    QWidget* window_;
    QWidget* picture1_;
    FaceButton* command1_;
    FaceButton* command2_;
    FaceButton* command3_;
};

} // namespace wortblick
