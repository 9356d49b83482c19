#pragma once

#include "Wav.h"

// Loudness as EBU R128 measures it (libebur128).
struct Loudness {
    double lufs = 0;       // integrated loudness; for a sound shorter than one 400 ms block,
                           // the loudness over its whole length
    double truePeakDb = 0; // dBTP
};

Loudness measureLoudness(const Wav& wav);

// The levels the sounds are made at. Speech sits at one loudness, with room below full scale
// for its true peaks; the rest sits at fixed distances below it: the background music and the
// song under the speech, the click and the owl near it.
namespace levels {
inline constexpr double Speech = -18.0;
inline constexpr double MaxTruePeak = -1.0;
inline constexpr double Music = Speech - 4.0;
inline constexpr double Song = Speech - 2.0;
inline constexpr double Click = Speech - 3.0;
inline constexpr double Owl = Speech - 2.0;
} // namespace levels

// Brings the sound to the loudness, scaling it and, where its peaks would then pass the
// ceiling (dBFS of the samples), holding them down with a short look-ahead limiter.
void setLoudness(Wav& wav, double lufs, double ceilingDb);
