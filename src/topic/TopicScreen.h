#pragma once

#include "ModeBar.h"
#include "app/TopicHost.h"
#include "content/SceneLayout.h"
#include "content/TopicCatalogue.h"
#include "platform/Timer.h"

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
class PictureBox;
class ModeHighlight;
class SceneMarks;
class SentencesDialog;
class SentencesModeHandlers;
class WordsModeHandlers;

// The screen of one topic: its scene picture, the mode bar with the green highlight behind the
// running mode, and the floating label. It opens in Words mode 20 ms after it is shown; the
// mode switch stops everything the running mode had going before it starts the next one.
//
// The scene's regions, marks and sentence frames come from the topic's scene file; a test may
// hand the screen a scene of its own instead.
//
// Topics with behaviour of their own derive from it and override the hooks below; the common
// code never asks which topic it is in.
class TopicScreen : public QWidget, public TopicWindow {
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
    void modeSwitch(int i);

    int topicIndex() const { return topic_.topicIndex; }
    const TopicInfo& topic() const { return topic_; }
    int screenMode() const { return screenMode_; }

    PictureBox* picture1() const { return picture1_; }
    FaceButton* button(int i) const { return buttons_[i]; }
    QWidget* shape3() const;
    QLabel* label() const;
    const SceneLayout& scene() const { return scene_; }
    const SceneRegion* sceneRegion(int index) const;
    SceneMarks& marks() const { return *marks_; }
    SentencesDialog& sentencesDialog() const;
    WordsModeHandlers& words() const { return *words_; }

    // Copies the word of a region into currentWord(); a region without an entry leaves it.
    void wordList(int region);
    const QString& currentWord() const { return currentWord_; }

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
    friend class WordsModeHandlers;
    friend class SentencesModeHandlers;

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
    virtual void startSentences();
    virtual void quiz() {}
    virtual void startWriting() {}
    virtual void startTest() {}

    // The pointer and the clicks on the scene.
    // The pointer moved over region r, at `at` twips inside it.
    virtual void regionHovered(int region, QPoint at);
    // A click on region r: only the left button acts; ignored regions do nothing in any mode.
    virtual void regionClicked(int region);
    // The index a region's word and sound go by (a topic may shift it by a choice of its own).
    virtual int wordIndexFor(int region) const { return region; }
    virtual bool clickIgnored(int index) const;
    // A counted click in Quiz or Test mode.
    virtual void exerciseClick(int index) { Q_UNUSED(index); }
    // The pointer moved over the scene outside the regions, in any mode.
    virtual void pointerOverScene() {}

    // How the word of the Words mode shows: by default in the floating label at the pointer.
    virtual bool wordShows(int region) const;
    virtual void showWord();
    virtual void hideWord();

    // How a sentence shows; by default with its frame or picture, and the floating label.
    virtual void presentSentence(int n);
    virtual void showSentenceLabel(int n);
    virtual void withdrawSentence(int n, bool ending);

    // A mode that ends by itself leaves the screen in mode 0 without the highlight.
    void endMode();

    AppState& app() { return app_; }
    TopicHost& host() { return host_; }

    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void buildControls();
    void connectPointer();
    void languageStep();
    void moveHighlight(int mode);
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
    std::unique_ptr<WordsModeHandlers> words_;
    std::unique_ptr<SentencesModeHandlers> sentences_;
    QString currentWord_;
    QList<Timer*> modeTimers_;
    int screenMode_ = NoMode;
    bool unloaded_ = false;
};

} // namespace wortblick
