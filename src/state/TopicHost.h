#pragma once

#include <functional>

class QWidget;

namespace wortblick {

class TopicHost;

// What the index page needs of an open topic screen.
class TopicWindow {
  public:
    virtual ~TopicWindow() = default;
    virtual QWidget& window() = 0;
    // Right after loading: the window state that windowMaximised recorded before the load.
    virtual void setMaximised(bool maximised) = 0;
    // The timers that the index page starts when it opens the screen.
    virtual void startOpeningTimers() = 0;
};

// What a topic screen needs of the index page.
class TopicHost {
  public:
    virtual ~TopicHost() = default;
    // Re-place the index page from windowMaximised 20 ms from now.
    virtual void startTimerSetup() = 0;
    // The music starts 20 ms from now if the pupil wants it.
    virtual void restartMusic() = 0;
    // The topic screen has gone: show the index page again in the recorded window state.
    virtual void topicClosed() = 0;
};

// Makes the screen of a topic (loaded, hidden) for the index page.
using TopicScreenFactory = std::function<TopicWindow*(int topicIndex, TopicHost& host)>;

} // namespace wortblick
