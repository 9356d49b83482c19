/*
 * Builds the topic screen that has exercises. The constructor supplies a modes role that hands
 * each mode to makeCommonController. That gives Quiz, Writing and Test controllers sharing a
 * single ExerciseContext, and the Words or Sentences controller for the other modes. The context
 * is made on first use and takes either the hooks a subclass supplied or the default hooks of the
 * topic.
 */
#include "CommonTopicScreen.h"

#include "exercises/QuizController.h"
#include "exercises/TestController.h"
#include "exercises/WritingController.h"
#include "topic/CommonRoles.h"
#include "topic/ModeBar.h"

namespace wortblick {

namespace {

// The common modes of a topic with exercises.
class CommonModes : public ModesRole {
  public:
    explicit CommonModes(CommonTopicScreen& screen) : screen_(screen) {}
    std::unique_ptr<ModeController> makeController(int mode) override {
        return screen_.makeCommonController(mode);
    }

  private:
    CommonTopicScreen& screen_;
};

} // namespace

CommonTopicScreen::CommonTopicScreen(AppState& app, TopicHost& host, int topicIndex,
                                     std::optional<SceneLayout> scene)
    : TopicScreen(app, host, topicIndex, std::move(scene)),
      commonModes_(std::make_unique<CommonModes>(*this)) {
    // A subclass can supply its own modes role afterwards, as AlphabetScreen does.
    supplyRoles({.modes = commonModes_.get()});
}

CommonTopicScreen::~CommonTopicScreen() = default;

void CommonTopicScreen::supplyExerciseHooks(std::unique_ptr<ExerciseHooks> hooks) {
    ownHooks_ = std::move(hooks);
}

// The context is built once, on the first call. Hooks must therefore be supplied before then;
// otherwise the default ExerciseHooks of the topic are used.
ExerciseContext& CommonTopicScreen::exercises() {
    if (!exercises_)
        exercises_ = std::make_unique<ExerciseContext>(
            ownHooks_ ? std::move(ownHooks_) : std::make_unique<ExerciseHooks>(topicIndex()));
    return *exercises_;
}

std::unique_ptr<ModeController> CommonTopicScreen::makeCommonController(int mode) {
    switch (mode) {
    case QuizMode:
        return std::make_unique<QuizController>(*this, exercises());
    case WritingMode:
        return std::make_unique<WritingController>(*this, exercises());
    case TestMode:
        return std::make_unique<TestController>(*this, exercises());
    // Any other mode goes to the common Words or Sentences controller.
    default:
        return makeWordsOrSentences(mode, *this);
    }
}

} // namespace wortblick
