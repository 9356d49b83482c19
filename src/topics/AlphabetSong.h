#pragma once

#include "platform/Timer.h"
#include "topic/ModeController.h"

namespace wortblick {

class TopicScreen;

// The alphabet song: the frame runs over the letters while they are sung, A to W, then Q to W
// again, then X, Y and Z; at the end the screen says " Fertig ist das A-B-C. ". A mode switch
// cuts the song off.
class AlphabetSong : public ModeController {
  public:
    explicit AlphabetSong(TopicScreen& screen);

    void start() override;
    void stop() override;

    // How long letter p stays framed, in ms.
    static int letterMs(int p);

    Timer timerSong;

  private:
    void tick();

    TopicScreen& screen_;
    int position_ = 0;
    bool firstPass_ = true;
    bool singing_ = false;
};

} // namespace wortblick
