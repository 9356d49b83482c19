#pragma once

#include <QAudioFormat>
#include <QByteArray>

namespace wortblick {

// The one output that sounds go to, in one fixed format (16-bit mono at 22050 Hz, the format
// the program's sounds are made in). play() replaces whatever plays at once, with no gap: the
// new samples follow the last ones sent. Empty samples silence the output.
class SoundOutput {
  public:
    virtual ~SoundOutput() = default;
    virtual void play(const QByteArray& samples) = 0;
    virtual void beep() = 0;

    static QAudioFormat format();
    // PCM samples of any channel count and rate, in the output's format (channels mixed down,
    // rate converted by linear interpolation). Empty for a format it cannot read.
    static QByteArray convert(const QAudioFormat& from, const QByteArray& samples);
};

} // namespace wortblick
