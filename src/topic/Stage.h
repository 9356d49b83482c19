#pragma once

#include "ModeBar.h"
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
// screen is the one stage; a mode never takes the whole screen.
class Stage {
  public:
    AppState& app() const { return *app_; }
    Clock& clock() const;
    // The topic's row of the catalogue, looked up once when the screen opened.
    const TopicInfo& topic() const { return *topic_; }
    int topicIndex() const { return topic_->topicIndex; }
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

    // How the topic shows what the modes ask for; the common screen has the common way.
    // The index a region's word and sound go by (a topic may shift it by a choice of its own).
    virtual int wordIndexFor(int region) const { return region; }
    // How the word of the Words mode shows: by default in the floating label at the pointer.
    virtual bool wordShows(int region) const = 0;
    virtual void showWord(int region, QPoint at, const QString& word) = 0;
    virtual void hideWord() = 0;
    // How a sentence shows; by default with its frame or picture, and the floating label.
    virtual void presentSentence(int n) = 0;
    virtual void showSentenceLabel(int n) = 0;
    virtual void withdrawSentence(int n, bool ending) = 0;
    // An exercise asks for the object of index `index`: the quiz and the test ask for it, the
    // writing exercise has its word written, the test's review shows it as an error (a topic
    // may show who is asking).
    virtual void questionAsked(int index) { (void)index; }
    // The control a pupil clicks to answer with `index` in the quiz and the test: the region's
    // click frame, or a control of the topic's own that answers in its place.
    virtual QWidget* answerControl(int index) const = 0;
    // The quiz counted a click on region `region` as an answer.
    virtual void answerClicked(int region) { (void)region; }
    // An exercise shows the answer to the question about `index` itself: the quiz after the
    // third miss, the writing exercise when it fills the word in.
    virtual void answerRevealed(int index) { (void)index; }
    // The question about `index` is over: the exercise moves on to the next one or ends.
    virtual void questionClosed(int index) { (void)index; }

  protected:
    Stage(AppState& app, const TopicInfo& topic) : app_(&app), topic_(&topic) {}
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

  private:
    AppState* app_;
    const TopicInfo* topic_;
    Parts parts_;
};

} // namespace wortblick
