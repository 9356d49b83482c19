#pragma once

#include "ModeBar.h"
#include "Stage.h"
#include "content/SceneLayout.h"
#include "content/TopicCatalogue.h"
#include "platform/Timer.h"
#include "state/TopicHost.h"

#include <QList>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class QLabel;

namespace wortblick {

class AppState;
class ClickLabel;
class FaceButton;
class ModeController;
class ModeHighlight;
class PictureBox;
class SceneFocus;
class SceneMarks;
class SentencePresentation;

// The screen of one topic: its scene picture, the mode bar with the green highlight behind the
// running mode, and the floating label. It opens in Words mode 20 ms after it is shown. Each
// mode is a controller; the screen hands the running one the pointer and the clicks, and the
// mode switch stops it, which stops everything it had going, before the next one starts.
//
// The scene's regions, marks and sentence frames come from the topic's scene file; a test may
// hand the screen a scene of its own instead.
//
// It is the stage the modes run on. What a topic changes in the modes comes from its roles
// (TopicRoles.h); the common code never asks which topic it is in.
class TopicScreen : public QWidget, public TopicWindow, public Stage {
    Q_OBJECT
  public:
    TopicScreen(AppState& app, TopicHost& host, int topicIndex,
                std::optional<SceneLayout> scene = std::nullopt);
    ~TopicScreen() override;

    // TopicWindow
    QWidget& window() override { return *this; }
    void setMaximised(bool maximised) override;
    void startOpeningTimers() override;

    // The click on mode button i, or a call with that index.
    void modeSwitch(int i) override;

    int screenMode() const { return screenMode_; }

    PictureBox* picture1() const { return picture1_; }
    FaceButton* button(int i) const { return buttons_[i]; }
    QWidget* shape3() const;
    // The controller of a mode, made when the mode first runs; null for a mode without one.
    ModeController* controller(int mode);
    ModeController* runningController() const { return running_; }
    // The keyboard's way over the scene's objects.
    SceneFocus& sceneFocus() const { return *sceneFocus_; }

    // Sets the tooltips 20 ms after the screen shows, then starts Words mode.
    Timer languageTimer;

    void endMode() override;

    // The roles the screen runs with (the common ones unless the topic supplied its own).
    const TopicRoles& roles() const { return roles_; }

  protected:
    // A topic with behaviour of its own supplies the roles it changes, once, as it is made;
    // a null role keeps the common one.
    void supplyRoles(const TopicRoles& roles);
    // The common sentence role, which a topic's own may build on.
    SentencePresentation& commonSentences() const { return *commonSentences_; }
    // Further timers of the topic that the mode switch stops too.
    void addModeTimer(Timer& timer) { modeTimers_.append(&timer); }
    // A control of the topic's own that lies on the scene and is not a region had the pointer:
    // as for the scene outside the regions, the running mode lets go of the region it had.
    void pointerOffRegions();

    TopicHost& host() { return host_; }
    // A click on region r by a button, as the click regions report it (a topic's own
    // controls may stand in for a region).
    void regionClicked(int region, Qt::MouseButton button);
    // The pointer moved over region r, at `at` twips inside it.
    void regionHovered(int region, QPoint at);
    // The pointer left the regions: the running mode lets go of the region it had.
    void pointerLeft();

    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void buildControls();
    void connectPointer();
    void languageStep();
    void moveHighlight(int mode);
    void stopRunningMode();
    void unload();

    AppState& app_;
    TopicHost& host_;
    const TopicInfo& topic_;
    const SceneLayout scene_;
    bool verticalBar_;
    PictureBox* picture1_;
    ModeHighlight* shape3_;
    std::array<FaceButton*, ModeButtonCount> buttons_{};
    ClickLabel* label_;
    std::unique_ptr<SceneMarks> marks_;
    std::unique_ptr<SceneFocus> sceneFocus_;
    std::unique_ptr<WordRole> commonWords_;
    std::unique_ptr<SentencePresentation> commonSentences_;
    std::unique_ptr<AnswerRole> commonAnswers_;
    std::unique_ptr<ControlsRole> noOwnControls_;
    std::unique_ptr<ModesRole> commonModes_;
    TopicRoles roles_;
    std::array<std::unique_ptr<ModeController>, ModeButtonCount> controllers_;
    std::array<bool, ModeButtonCount> controllerMade_{};
    ModeController* running_ = nullptr;
    QList<Timer*> modeTimers_;
    int screenMode_ = NoMode;
    bool unloaded_ = false;
};

} // namespace wortblick
