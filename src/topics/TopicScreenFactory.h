#pragma once

#include "content/SceneLayout.h"
#include "state/TopicHost.h"

#include <optional>

namespace wortblick {

class AppState;

// Makes the screen of a topic: the common topic screen, or the class of a topic with
// behaviour of its own. The scene is the topic's scene file unless one is handed in.
TopicWindow* makeTopicScreen(AppState& app, int topicIndex, TopicHost& host,
                             std::optional<SceneLayout> scene = std::nullopt);

} // namespace wortblick
