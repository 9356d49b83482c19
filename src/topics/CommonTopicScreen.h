#pragma once

#include "exercises/ExerciseContext.h"
#include "topic/TopicScreen.h"

#include <memory>

namespace wortblick {

// The topic screen with its exercises: Quiz, Schreiben and Test run on controllers that share
// the screen's exercise state and the memories of the regions asked since it was loaded.
// A topic whose exercises judge or mark an answer in a way of their own supplies its exercise
// rules (ExerciseHooks) as it is made.
class CommonTopicScreen : public TopicScreen {
    Q_OBJECT
  public:
    CommonTopicScreen(AppState& app, TopicHost& host, int topicIndex,
                      std::optional<SceneLayout> scene = std::nullopt);
    ~CommonTopicScreen() override;

    // Made when an exercise first needs it.
    ExerciseContext& exercises();
    // The controller of a mode as every topic with exercises has it; a topic's own modes role
    // falls back on it.
    std::unique_ptr<ModeController> makeCommonController(int mode);

  protected:
    // The exercise rules of a topic whose exercises depart from the common ones, supplied
    // before the first exercise runs.
    void supplyExerciseHooks(std::unique_ptr<ExerciseHooks> hooks);

  private:
    std::unique_ptr<ModesRole> commonModes_;
    std::unique_ptr<ExerciseHooks> ownHooks_;
    std::unique_ptr<ExerciseContext> exercises_;
};

} // namespace wortblick
