#pragma once

#include <QList>
#include <QString>

namespace wortblick {

// The alphabet song as the Alphabet screen frames it and the sound generator sings it: A to W,
// then Q to W once more, then X, Y and Z, each letter framed exactly while it is sung. The
// closing line follows the last frame.

// One letter of the song: the frame of letter `letter` (0 for A to 25 for Z) shows from
// `startMs` after the song starts, for `lengthMs`.
struct SongFrame {
    int letter = 0;
    int startMs = 0;
    int lengthMs = 0;
    QChar character() const { return QChar('A' + letter); }
};

// Every frame of the song in the order sung; each starts where the one before it ends.
const QList<SongFrame>& songFrames();

// When the last frame ends and the closing line shows, in ms from the start of the song.
int songEndMs();

// The frames written out, so that the sound generator makes the song again when they change.
QString songTimingText();

} // namespace wortblick
