#pragma once

#include "platform/Timer.h"
#include "topic/ModeController.h"

namespace wortblick {

class Stage;

// The alphabet song: the frame runs over the letters while they are sung (the song's frames,
// shared with the sound generator): A to W, then Q to W again, then X, Y and Z, one frame at a
// time; at the end the screen says " Fertig ist das A-B-C. " and no mode runs. A mode switch
// cuts the song off.
class AlphabetSong : public ModeController {
  public:
    explicit AlphabetSong(Stage& stage);

    void start() override;
    void stop() override;

    // Moves the frame on when the letter framed has been sung.
    Timer timerSong;

  private:
    void tick();
    void showFrame();

    Stage& stage_;
    int step_ = 0; // the frame of the song shown
    bool singing_ = false;
};

} // namespace wortblick
