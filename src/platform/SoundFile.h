#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace wortblick {

// Reads a sound file of any format libsndfile knows (the program's own are Ogg Opus) into
// samples in the output's format (SoundOutput::format()): channels are mixed down, but the
// rate must be the output's, since the program's sounds are all made at that rate. A file
// larger than MaxFileBytes, or whose samples would take more than MaxSampleBytes, counts as
// damaged; neither is ever read whole or held in memory. Nothing for a missing, damaged,
// truncated-in-its-header or foreign file.
class SoundFile {
  public:
    static constexpr qint64 MaxFileBytes = 16 << 20;
    static constexpr qsizetype MaxSampleBytes = 16 << 20; // about 5.8 minutes

    static std::optional<QByteArray> decode(const QString& path);
    // The same for the bytes of a file.
    static std::optional<QByteArray> decodeBytes(const QByteArray& bytes);
};

} // namespace wortblick
