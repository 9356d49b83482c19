#pragma once

#include <QAudioFormat>
#include <QByteArray>

namespace wortblick {

// The samples of a WAV file in a form the sound output can always play: integer PCM of 8 or
// 16 bits, one or two channels, a rate of 4000 to 96000 Hz. Anything else, and a file whose
// header or data is damaged, reads as no sound (an invalid format). Sample data that ends in
// the middle of a frame (a file cut short) is trimmed to whole frames.
struct WavSound {
    QAudioFormat format;
    QByteArray samples;

    bool isValid() const { return format.isValid() && !samples.isEmpty(); }
};

WavSound readWav(const QByteArray& bytes);

} // namespace wortblick
