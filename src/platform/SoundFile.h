#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace wortblick {

// Reads a sound file of any format libsndfile knows (the program's own are Ogg Opus) into
// samples in the output's format (SoundOutput::format()): channels are mixed down; an Ogg
// Opus file made at another rate is decoded at the output's, but any other format must be at
// the output's rate (no resampler is loaded; the program's sounds are all made at that rate). A
// file larger than MaxFileBytes, or whose samples would take more than MaxSampleBytes, counts as
// damaged; neither is ever read whole or held in memory. Nothing for a missing, damaged,
// truncated-in-its-header or foreign file.
class SoundFile {
  public:
    static constexpr qint64 MaxFileBytes = 16 << 20;
    static constexpr qsizetype MaxSampleBytes = 16 << 20; // about 5.8 minutes

    // Told the samples decoded so far, every few thousand of them, while the file is decoded
    // (the last call may come before the end). It is never called for a file whose header says
    // it is too long, so that what it was told is the beginning of what decode() returns,
    // unless a damaged file holds more samples than its header says.
    using Progress = std::function<void(const QByteArray& decodedSoFar)>;

    static std::optional<QByteArray> decode(const QString& path, const Progress& progress = {});
    // The same for the bytes of a file.
    static std::optional<QByteArray> decodeBytes(const QByteArray& bytes,
                                                 const Progress& progress = {});
};

} // namespace wortblick
