#include "SoundFile.h"

#include "SoundOutput.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <sndfile.h>
#include <vector>

namespace wortblick {

namespace {

// libsndfile reads from the bytes in memory, so that nothing it does can read more of the
// file than was read before, however large its header claims the sound to be.
struct Memory {
    const QByteArray& bytes;
    sf_count_t at = 0;
};

sf_count_t length(void* user) {
    return static_cast<Memory*>(user)->bytes.size();
}

sf_count_t seek(sf_count_t offset, int whence, void* user) {
    auto* m = static_cast<Memory*>(user);
    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? m->at : m->bytes.size();
    m->at = std::clamp<sf_count_t>(base + offset, 0, m->bytes.size());
    return m->at;
}

sf_count_t read(void* out, sf_count_t count, void* user) {
    auto* m = static_cast<Memory*>(user);
    const sf_count_t n = std::clamp<sf_count_t>(m->bytes.size() - m->at, 0, count);
    std::memcpy(out, m->bytes.constData() + m->at, size_t(n));
    m->at += n;
    return n;
}

sf_count_t write(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t tell(void* user) {
    return static_cast<Memory*>(user)->at;
}

} // namespace

std::optional<QByteArray> SoundFile::decode(const QString& path, const Progress& progress) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileBytes)
        return std::nullopt;
    // The size may change under us: never more than the limit is read.
    const QByteArray bytes = file.read(MaxFileBytes + 1);
    if (bytes.size() > MaxFileBytes)
        return std::nullopt;
    return decodeBytes(bytes, progress);
}

std::optional<QByteArray> SoundFile::decodeBytes(const QByteArray& bytes,
                                                 const Progress& progress) {
    Memory memory{bytes};
    SF_VIRTUAL_IO io{length, seek, read, write, tell};
    SF_INFO info{};
    SNDFILE* sound = sf_open_virtual(&io, SFM_READ, &info, &memory);
    if (!sound)
        return std::nullopt;
    // Opus decodes at any of its rates: one made at another rate is decoded at the output's
    // by libopus itself. Other formats must be at the output's rate: no resampler is loaded.
    int rate = SoundOutput::format().sampleRate();
    if ((info.format & SF_FORMAT_SUBMASK) == SF_FORMAT_OPUS && info.samplerate != rate &&
        sf_command(sound, SFC_SET_ORIGINAL_SAMPLERATE, &rate, sizeof rate) == SF_TRUE)
        sf_command(sound, SFC_GET_CURRENT_SF_INFO, &info, sizeof info);
    const int channels = info.channels;
    std::optional<QByteArray> out;
    if (info.samplerate == SoundOutput::format().sampleRate() && channels >= 1 && channels <= 8) {
        constexpr sf_count_t ChunkFrames = 4096;
        std::vector<short> chunk(size_t(ChunkFrames * channels));
        // Ogg and WAV headers give the length; a sound said to be too long is not streamed.
        const bool tell = progress && info.frames > 0 && info.frames * 2 <= MaxSampleBytes;
        QByteArray samples;
        bool tooLong = false;
        sf_count_t got;
        while (!tooLong && (got = sf_readf_short(sound, chunk.data(), ChunkFrames)) > 0) {
            const qsizetype at = samples.size();
            if (at + got * 2 > MaxSampleBytes) {
                tooLong = true;
                break;
            }
            samples.resize(at + got * 2);
            for (sf_count_t f = 0; f < got; ++f) {
                int sum = 0;
                for (int c = 0; c < channels; ++c)
                    sum += chunk[size_t(f * channels + c)];
                qToLittleEndian(qint16(sum / channels), samples.data() + at + f * 2);
            }
            if (tell)
                progress(samples);
        }
        if (!tooLong && !samples.isEmpty())
            out = std::move(samples);
    }
    sf_close(sound);
    return out;
}

} // namespace wortblick
