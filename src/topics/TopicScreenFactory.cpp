#include "TopicScreenFactory.h"

#include "CommonTopicScreen.h"

namespace wortblick {

TopicWindow* makeTopicScreen(AppState& app, int topicIndex, TopicHost& host,
                             std::optional<SceneLayout> scene) {
    return new CommonTopicScreen(app, host, topicIndex, std::move(scene));
}

} // namespace wortblick
