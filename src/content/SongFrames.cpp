#include "SongFrames.h"

#include <QStringList>
#include <utility>

namespace wortblick {

namespace {

const int letterCount = 26;
// The first time W has been sung the song goes back to Q, once.
const int firstPassEnd = 22; // W
const int repeatFrom = 16;   // Q

// How long the letter at song position p stays framed: A leads in, G and P close a line, L to
// O run together, W, X and Y are drawn out and Z is held.
int letterMs(int p) {
    if (p == 0)
        return 450;
    if (p == 6 || p == 15)
        return 1080;
    if (p >= 11 && p <= 14)
        return 240;
    if (p == 22)
        return 1170;
    if (p == 23 || p == 24)
        return 750;
    if (p == 25)
        return 1400;
    return 480;
}

QList<SongFrame> makeFrames() {
    QList<SongFrame> frames;
    int at = 0;
    bool firstPass = true;
    for (int p = 0; p < letterCount; ++p) {
        frames.append({p, at, letterMs(p)});
        at += letterMs(p);
        if (p == firstPassEnd && std::exchange(firstPass, false))
            p = repeatFrom - 1;
    }
    return frames;
}

} // namespace

const QList<SongFrame>& songFrames() {
    static const QList<SongFrame> frames = makeFrames();
    return frames;
}

int songEndMs() {
    const SongFrame& last = songFrames().last();
    return last.startMs + last.lengthMs;
}

QString songTimingText() {
    QStringList parts;
    for (const SongFrame& frame : songFrames())
        parts << QString(frame.character()) + QString::number(frame.lengthMs);
    return parts.join(' ');
}

} // namespace wortblick
