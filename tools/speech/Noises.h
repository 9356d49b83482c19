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

// The alphabet song: each letter sung while the screen frames it (the frames of
// content/SongFrames.h), over a melody, then the closing line shown at the end.
inline const QString SongClosingLine = QStringLiteral("Fertig ist das A B C!");
Wav song(const Speaker& speaker);

// A description of the recipes, so that a change remakes the sounds.
QString settings();
// The same for the song, whose recipe also holds the timings of its frames.
QString songSettings();

} // namespace noises
