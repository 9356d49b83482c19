#pragma once

#include "app/TopicHost.h"

namespace wortblick {

class AppState;

// Makes the screen of a topic: the common topic screen, or the class of a topic with
// behaviour of its own.
TopicWindow* makeTopicScreen(AppState& app, int topicIndex, TopicHost& host);

} // namespace wortblick
