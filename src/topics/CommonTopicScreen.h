#pragma once

#include "exercises/ExerciseContext.h"
#include "topic/TopicScreen.h"

#include <memory>

namespace wortblick {

// The topic screen with its exercises: Quiz, Schreiben and Test run on controllers that share
// the screen's exercise state and the memories of the regions asked since it was loaded.
// A topic whose exercises depart from the common ones derives from it and gives its own
// hooks.
class CommonTopicScreen : public TopicScreen {
    Q_OBJECT
  public:
    using TopicScreen::TopicScreen;
    ~CommonTopicScreen() override;

    // Made when an exercise first needs it.
    ExerciseContext& exercises();

  protected:
    std::unique_ptr<ModeController> makeController(int mode) override;
    // The departures of the topic's exercises from the common ones.
    virtual std::unique_ptr<ExerciseHooks> makeExerciseHooks() const;

  private:
    std::unique_ptr<ExerciseContext> exercises_;
};

} // namespace wortblick
