#pragma once

#include "SoundOutput.h"

#include <QThread>
#include <memory>

namespace wortblick {

class SampleFeed;

// The audio device, opened once on a thread of its own, so that a busy user interface thread
// cannot starve it. While a sound plays its short buffer is kept full; once nothing has played
// for IdleMs the stream is suspended and the thread sleeps until the next sound wakes it, so
// that silence costs no work. Without a sound server the thread finds no device and every
// sound is silent; nothing waits for it. The sound server shows the stream as "Wortblick".
class QtSoundOutput : public SoundOutput {
  public:
    static constexpr int IdleMs = 1000;

    QtSoundOutput();
    ~QtSoundOutput() override;
    void play(const QByteArray& samples) override;
    void append(const QByteArray& samples) override;
    void beep() override;

  private:
    std::shared_ptr<SampleFeed> feed_;
    std::unique_ptr<QThread> thread_;
};

} // namespace wortblick
