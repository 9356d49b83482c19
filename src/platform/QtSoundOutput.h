#pragma once

#include "SoundOutput.h"

#include <QThread>
#include <memory>

namespace wortblick {

class SampleFeed;

// The audio device, opened once and kept running on a thread of its own, fed with silence
// while no sound plays, so that a sound starts within the device's short buffer and a busy
// user interface thread cannot starve it. Without a sound server the thread finds no device
// and every sound is silent; nothing waits for it.
class QtSoundOutput : public SoundOutput {
  public:
    QtSoundOutput();
    ~QtSoundOutput() override;
    void play(const QByteArray& samples) override;
    void beep() override;

  private:
    std::shared_ptr<SampleFeed> feed_;
    std::unique_ptr<QThread> thread_;
};

} // namespace wortblick
