#pragma once

#include "ModeBar.h"
#include "app/TopicHost.h"
#include "content/TopicCatalogue.h"
#include "platform/Timer.h"

#include <QList>
#include <QWidget>
#include <array>

class QLabel;

namespace wortblick {

class AppState;
class FaceButton;
class PictureBox;
class ModeHighlight;

// The screen of one topic: its scene picture, the mode bar with the green highlight behind the
// running mode, and the floating label. It opens in Words mode 20 ms after it is shown; the
// mode switch stops everything the running mode had going before it starts the next one.
//
// Topics with behaviour of their own derive from it and override the hooks below; the common
// code never asks which topic it is in.
class TopicScreen : public QWidget, public TopicWindow {
    Q_OBJECT
  public:
    TopicScreen(AppState& app, TopicHost& host, int topicIndex);
    ~TopicScreen() override;

    // TopicWindow
    QWidget& window() override { return *this; }
    void setMaximised(bool maximised) override;
    void startOpeningTimers() override;

    // The click on mode button i, or a call with that index.
    void modeSwitch(int i);

    int topicIndex() const { return topic_.topicIndex; }
    const TopicInfo& topic() const { return topic_; }
    int screenMode() const { return screenMode_; }

    PictureBox* picture1() const { return picture1_; }
    FaceButton* button(int i) const { return buttons_[i]; }
    QWidget* shape3() const;
    QLabel* label() const { return label_; }

    // Timers of the screen, in milliseconds; each of them is stopped by the mode switch but
    // the language timer.
    Timer languageTimer;
    Timer soundTimer1;
    Timer labelTimer1;
    Timer labelTimer2;
    Timer soundTimer2;
    Timer timerContinue;
    Timer soundTimer3;
    Timer soundTimer4;
    Timer soundTimer5;
    Timer soundTimer6;
    Timer labelTimer3;
    Timer pauseTimer1;
    Timer timerFlash;
    Timer timerFlash2;
    Timer timerWait;
    Timer timerWait2;

  protected:
    // Hooks for the topics with behaviour of their own.
    // The tooltips of further controls, after the mode bar's (languageIndex may be -1).
    virtual void applyOwnTooltips(int languageIndex) { Q_UNUSED(languageIndex); }
    // Hides the topic's own controls when a mode ends.
    virtual void hideOwnControls() {}
    // Runs before anything is hidden by the mode switch (a topic may re-place its dialogs).
    virtual void beforeModeSwitch(int mode) { Q_UNUSED(mode); }
    // Further timers of the topic that the mode switch stops too.
    void addModeTimer(Timer& timer) { modeTimers_.append(&timer); }

    // The modes. Words mode runs on the pointer events of the scene; the others start here.
    virtual void enterWords() {}
    virtual void startSentences() {}
    virtual void quiz() {}
    virtual void startWriting() {}
    virtual void startTest() {}

    AppState& app() { return app_; }
    TopicHost& host() { return host_; }

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void buildControls();
    void languageStep();
    void moveHighlight(int mode);
    void unload();

    AppState& app_;
    TopicHost& host_;
    const TopicInfo& topic_;
    bool verticalBar_;
    PictureBox* picture1_;
    ModeHighlight* shape3_;
    std::array<FaceButton*, ModeButtonCount> buttons_{};
    QLabel* label_;
    QList<Timer*> modeTimers_;
    int screenMode_ = NoMode;
    bool unloaded_ = false;
};

} // namespace wortblick
