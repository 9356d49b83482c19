#pragma once

#include "Wav.h"

class Speaker;

// The sounds that are not speech, made with sox: silence, a click, the owl's call, the
// background music and the alphabet song (letters spoken by the speaker over a melody).
namespace noises {

inline constexpr int Rate = 22050;

Wav silence();
Wav click();
Wav owl();
// About 36 s, played again every 35.9 s: it ends on the dominant, which leads back into the
// first bar, and is exactly 35.9 s long so that the restart falls on the beat.
Wav music();

// The 26 letters, each starting when the screen frames it and over before its frame ends:
// A to W, Q to W again, X, Y, Z, then the closing line shown at the end.
struct SongFrame {
    char letter;
    int startMs;
    int lengthMs;
};
QList<SongFrame> songFrames();
inline const QString SongClosingLine = QStringLiteral("Fertig ist das A B C!");
Wav song(const Speaker& speaker);

// A description of the recipes, so that a change remakes the sounds.
QString settings();

} // namespace noises
