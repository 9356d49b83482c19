#pragma once

#include <QAudioFormat>
#include <QByteArray>

namespace wortblick {

// The one output that sounds go to, in one fixed format (16-bit mono at 24000 Hz, the rate the
// program's Opus sounds decode at). play() replaces whatever plays at once, with no gap: the
// new samples follow the last ones sent. Empty samples silence the output. append() continues
// the sound last given to play() (one whose beginning is played while the rest is decoded); if
// that sound has run out already, the samples play at once.
class SoundOutput {
  public:
    virtual ~SoundOutput() = default;
    virtual void play(const QByteArray& samples) = 0;
    virtual void append(const QByteArray& samples) = 0;
    virtual void beep() = 0;

    static QAudioFormat format();
};

} // namespace wortblick
