#include "TopicScreenFactory.h"

#include "topic/TopicScreen.h"

namespace wortblick {

TopicWindow* makeTopicScreen(AppState& app, int topicIndex, TopicHost& host,
                             std::optional<SceneLayout> scene) {
    return new TopicScreen(app, host, topicIndex, std::move(scene));
}

} // namespace wortblick
