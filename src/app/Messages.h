#pragma once

#include <QWidget>
#include <functional>

class QLabel;

namespace wortblick {

class AppState;
class FaceButton;

// The yes/no question of the index page. It is modal but does not block: ask() returns at
// once, and `done` runs when the pupil has answered and the dialog has hidden itself; "Ja"
// sets messageYes first.
class Messages : public QWidget {
    Q_OBJECT
  public:
    Messages(AppState& app, QWidget* over);

    QLabel* label1() const { return label1_; }
    QLabel* polish() const { return polish_; }
    FaceButton* command1() const { return command1_; }
    FaceButton* command2() const { return command2_; }

    void ask(std::function<void()> done);

  private:
    void answer(bool yes);

    AppState& app_;
    QWidget* over_;
    QLabel* label1_;
    QLabel* polish_;
    FaceButton* command1_;
    FaceButton* command2_;
    std::function<void()> done_;
};

} // namespace wortblick
