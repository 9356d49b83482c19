#include "CommonTopicScreen.h"

#include "exercises/QuizController.h"
#include "exercises/TestController.h"
#include "exercises/WritingController.h"
#include "topic/ModeBar.h"

namespace wortblick {

CommonTopicScreen::~CommonTopicScreen() = default;

ExerciseContext& CommonTopicScreen::exercises() {
    if (!exercises_)
        exercises_ = std::make_unique<ExerciseContext>(makeExerciseHooks());
    return *exercises_;
}

std::unique_ptr<ExerciseHooks> CommonTopicScreen::makeExerciseHooks() const {
    return std::make_unique<ExerciseHooks>(topicIndex());
}

std::unique_ptr<ModeController> CommonTopicScreen::makeController(int mode) {
    switch (mode) {
    case QuizMode:
        return std::make_unique<QuizController>(*this, exercises());
    case WritingMode:
        return std::make_unique<WritingController>(*this, exercises());
    case TestMode:
        return std::make_unique<TestController>(*this, exercises());
    default:
        return TopicScreen::makeController(mode);
    }
}

} // namespace wortblick
