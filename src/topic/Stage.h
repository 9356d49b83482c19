#pragma once

#include "ModeBar.h"
#include "TopicProfile.h"
#include "TopicRoles.h"
#include "content/SceneLayout.h"
#include "content/TopicCatalogue.h"

#include <QPoint>
#include <QString>
#include <array>

class QLabel;
class QWidget;

namespace wortblick {

class AppState;
class Clock;
class SceneMarks;

// What a mode sees of the topic screen it runs on, and all it sees: the topic's profile and
// scene, the floating label, the marks, where its dialogs stand, the clock and the sounds (through
// the app's platform), and the ways the topic shows words, sentences and questions. The topic
// screen is the one stage; a mode never takes the whole screen. What differs between topics
// comes from the topic's roles (TopicRoles.h), which the stage hands on.
class Stage {
  public:
    AppState& app() const { return *app_; }
    Clock& clock() const;
    // The topic's rows of the tables, looked up once when the screen opened.
    const TopicProfile& profile() const { return profile_; }
    // The topic's row of the catalogue.
    const TopicInfo& topic() const { return profile_.info; }
    int topicIndex() const { return profile_.topicIndex(); }
    const SceneLayout& scene() const { return *parts_.scene; }
    const SceneRegion* sceneRegion(int index) const;
    QLabel* label() const { return parts_.label; }
    SceneMarks& marks() const { return *parts_.marks; }
    // The scene area that the label, the marks and the dialogs lie over.
    QWidget* sceneArea() const { return parts_.sceneArea; }
    // The topic screen's window, which dialogs are placed across.
    QWidget* screenWindow() const { return parts_.window; }
    // Mode button i can be clicked or not (the sentences grey out "Wörter" while they run).
    void setModeButtonEnabled(int mode, bool enabled) const;
    // Takes the word label away.
    void hideLabel() const;

    // A mode that ends by itself leaves the screen in mode 0 without the highlight.
    virtual void endMode() = 0;
    // Switches to mode i as the mode button would.
    virtual void modeSwitch(int mode) = 0;

    // The topic's roles: what it says and shows in the modes. The modes call them through the
    // stage; each is the common one unless the topic supplies its own.
    WordRole& words() const { return *roles_.words; }
    SentenceRole& sentences() const { return *roles_.sentences; }
    AnswerRole& answers() const { return *roles_.answers; }

    void hideWord() const { roles_.words->hideWord(); }
    void presentSentence(int n) const { roles_.sentences->present(n); }
    void showSentenceLabel(int n) const { roles_.sentences->showLabel(n); }
    void withdrawSentence(int n, bool ending) const { roles_.sentences->withdraw(n, ending); }
    void questionAsked(int index) const { roles_.answers->questionAsked(index); }
    QWidget* answerControl(int index) const { return roles_.answers->answerControl(index); }
    void answerClicked(int region) const { roles_.answers->answerClicked(region); }
    void answerRevealed(int index) const { roles_.answers->answerRevealed(index); }
    void questionClosed(int index) const { roles_.answers->questionClosed(index); }

  protected:
    Stage(AppState& app, int topicIndex) : app_(&app), profile_(topicProfile(topicIndex)) {}
    ~Stage() = default;

    struct Parts {
        const SceneLayout* scene = nullptr;
        QLabel* label = nullptr;
        SceneMarks* marks = nullptr;
        QWidget* sceneArea = nullptr;
        QWidget* window = nullptr;
        std::array<QWidget*, ModeButtonCount> modeButtons{};
    };
    // The screen hands over its parts once it has made them.
    void setStageParts(const Parts& parts) { parts_ = parts; }
    // The screen hands over the roles it runs with, every one of them set.
    void setStageRoles(const TopicRoles& roles) { roles_ = roles; }

  private:
    AppState* app_;
    const TopicProfile profile_;
    Parts parts_;
    TopicRoles roles_;
};

} // namespace wortblick
