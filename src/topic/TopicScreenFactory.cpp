/*
 * Hands back a new common topic screen for a topic, as its window.
 */
#include "TopicScreenFactory.h"

#include "TopicScreen.h"

namespace wortblick {

TopicWindow* makeTopicScreen(AppState& app, int topicIndex, TopicHost& host) {
    return new TopicScreen(app, host, topicIndex);
}

} // namespace wortblick
