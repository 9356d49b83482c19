#pragma once

#include "platform/Timer.h"

#include <QWidget>
#include <array>
#include <functional>

class QLabel;

namespace wortblick {

class AppState;
class FaceButton;
class IndexPage;

// The title screen: its artwork, then the product name line by line while the music plays,
// then the footer and the start button. It never moves on by itself.
class Titles : public QWidget {
    Q_OBJECT
  public:
    // indexPage gives the index page, making it (hidden) the first time.
    Titles(AppState& app, std::function<IndexPage&()> indexPage);

    Timer timerSetup;
    Timer timer1;

    QLabel* label1(int i) const { return label1_[i]; }
    FaceButton* command1() const { return command1_; }
    int counter() const { return counter_; }

  protected:
    // Closed by the window manager before the start button was pressed, the run ends.
    void closeEvent(QCloseEvent* event) override;

  private:
    void setupTick();
    void revealTick();
    void start();

    AppState& app_;
    std::function<IndexPage&()> indexPage_;
    std::array<QLabel*, 4> label1_{};
    FaceButton* command1_;
    int counter_ = 0;
};

} // namespace wortblick
