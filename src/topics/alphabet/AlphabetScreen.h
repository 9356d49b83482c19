#pragma once

#include "topics/CommonTopicScreen.h"

#include <memory>

namespace wortblick {

// The alphabet: the letters are the scene, a click says a letter by its sound, and the fifth
// mode button ("Lied") sings the alphabet song with a frame running over the letters.
// There are no sentences.
class AlphabetScreen : public CommonTopicScreen {
    Q_OBJECT
  public:
    AlphabetScreen(AppState& app, TopicHost& host, int topicIndex,
                   std::optional<SceneLayout> scene = std::nullopt);
    ~AlphabetScreen() override;

    // The mode the song runs in: the fifth button's.
    static constexpr int SongMode = WritingMode;

  private:
    class Modes;
    std::unique_ptr<Modes> modes_;
};

} // namespace wortblick
