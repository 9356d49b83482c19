#pragma once

#include "platform/Timer.h"
#include "state/TopicHost.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QLabel;

namespace wortblick {

class AppState;
class ClickLabel;
class FaceButton;
class Messages;
class PictureBox;

// The main menu: the 36 topic titles in three columns, the music, report, notes and exit
// buttons. Choosing a title opens its topic screen and hides the page until that screen
// closes. The run ends here.
class IndexPage : public QWidget, public TopicHost {
    Q_OBJECT
  public:
    IndexPage(AppState& app, TopicScreenFactory makeTopicScreen);
    ~IndexPage() override;

    // Actions that other parts of the program provide: the work record (done receives whether
    // it was printed, false when the name or the print dialog was cancelled) and the help
    // screen. Unset, the buttons do nothing.
    std::function<void(std::function<void(bool printed)> done)> printWorkRecord;
    std::function<void()> showHelp;

    void openTopic(int topicIndex);
    void musicButton();
    void exitButton();

    // TopicHost
    void startTimerSetup() override;
    void restartMusic() override;
    void topicClosed() override;

    Timer timerLabel;
    Timer musicTimer;
    Timer timerSetup;

    QWidget* picture1() const;
    FaceButton* button(int i) const { return buttons_[i]; }
    ClickLabel* pageSelector(int topicIndex) const { return pageSelector_[topicIndex]; }
    QLabel* heading(int i) const { return label1_[i]; }
    QLabel* polishLabel(int topicIndex) const { return polishLabel_[topicIndex]; }
    Messages& messages() const { return *messages_; }
    TopicWindow* topicScreen() const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    enum class ExitWay { Button, CloseBox };
    void buildControls();
    void setKeyboardOrder();
    void applyTooltips(int languageIndex);
    void endRun(ExitWay way);
    void reportButton();
    void hoverTitle(int topicIndex, QPoint twipsPos);
    void hidePolishTitles();
    void showPendingPolishTitle();
    void prepareSounds();
    void preparePicture(int topicIndex);

    AppState& app_;
    TopicScreenFactory makeTopicScreen_;
    PictureBox* picture1_;
    std::array<FaceButton*, 4> buttons_{};
    std::array<QLabel*, 3> label1_{};
    std::array<ClickLabel*, 36> pageSelector_{};
    std::array<QLabel*, 36> polishLabel_{};
    std::unique_ptr<Messages> messages_;
    std::unique_ptr<TopicWindow> topicScreen_;
    bool ending_ = false;
    QWidget* firstInOrder_ = nullptr; // the ends of the keyboard's order
    QWidget* lastInOrder_ = nullptr;

    int preparedTopic_ = -1; // whose scene picture was last asked to be made ready
    int hoverTopic_ = -1;
    int hoverX_ = 0;
    int hoverY_ = 0;
};

} // namespace wortblick
