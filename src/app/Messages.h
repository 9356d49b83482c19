#pragma once

#include "widgets/Dialog.h"

#include <functional>

class QLabel;

namespace wortblick {

class AppState;
class FaceButton;

// The yes/no question of the index page. It is modal but does not block: ask() returns at
// once, and `done` receives the answer ("Ja" true) when the dialog has hidden itself. Closed by
// the window manager, it answers "Nein".
class Messages : public AnsweredOnce<Dialog, bool> {
    Q_OBJECT
  public:
    Messages(AppState& app, QWidget* over);

    QLabel* label1() const { return label1_; }
    QLabel* polish() const { return polish_; }
    FaceButton* command1() const { return command1_; }
    FaceButton* command2() const { return command2_; }

    void ask(std::function<void(bool yes)> done);

  private:
    AppState& app_;
    QWidget* over_;
    QLabel* label1_;
    QLabel* polish_;
    FaceButton* command1_;
    FaceButton* command2_;
};

} // namespace wortblick
