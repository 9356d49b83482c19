/*
 * Turns mono 16-bit samples into Ogg Opus in memory, with libopusenc writing each page through
 * callbacks that append to a local byte array. Decoding goes through the program's own SoundFile,
 * so a caller gets the samples that playback will hear. settings spells out the constants that
 * shape the encoded bytes, so changing any of them changes that text.
 */
#include "Opus.h"

#include "platform/SoundFile.h"
#include "platform/SoundOutput.h"

#include <QtEndian>
#include <opus/opusenc.h>

namespace opus {

namespace {

constexpr int SpeechBitrate = 24000;
constexpr int MusicBitrate = 48000;
constexpr int Serial = 1;

// The user pointer is the byte array handed to the encoder at creation; returning 0 tells
// libopusenc that the write succeeded.
int append(void* user, const unsigned char* data, opus_int32 length) {
    static_cast<QByteArray*>(user)->append(reinterpret_cast<const char*>(data), length);
    return 0;
}

// There is nothing to release here, because encode owns the byte array.
int close(void*) {
    return 0;
}

} // namespace

QByteArray encode(const Wav& wav, Content content) {
    QByteArray out;
    OggOpusComments* comments = ope_comments_create();
    if (!comments)
        return {};
    const OpusEncCallbacks callbacks{append, close};
    int error = 0;
    // The arguments are the sound's own rate, one channel and mapping family 0.
    OggOpusEnc* encoder =
        ope_encoder_create_callbacks(&callbacks, &out, comments, wav.rate, 1, 0, &error);
    bool ok = encoder && error == OPE_OK;
    const bool speech = content == Content::Speech;
    // The calls are chained with &&, so the first failure skips the rest, and a null encoder never
    // reaches them. The fixed serial makes equal input give equal bytes, and drain flushes the
    // last pages into out.
    ok = ok && ope_encoder_ctl(encoder, OPE_SET_SERIALNO(Serial)) == OPE_OK &&
         ope_encoder_ctl(encoder, OPUS_SET_BITRATE(speech ? SpeechBitrate : MusicBitrate)) ==
             OPE_OK &&
         ope_encoder_ctl(
             encoder, OPUS_SET_SIGNAL(speech ? OPUS_SIGNAL_VOICE : OPUS_SIGNAL_MUSIC)) == OPE_OK &&
         ope_encoder_ctl(encoder, OPUS_SET_COMPLEXITY(10)) == OPE_OK &&
         ope_encoder_write(encoder, wav.samples.constData(), int(wav.samples.size())) == OPE_OK &&
         ope_encoder_drain(encoder) == OPE_OK;
    // The encoder is destroyed on the failure path too, and only then the comments it was created
    // with.
    if (encoder)
        ope_encoder_destroy(encoder);
    ope_comments_destroy(comments);
    return ok ? out : QByteArray();
}

Wav decode(const QByteArray& bytes) {
    const std::optional<QByteArray> samples = wortblick::SoundFile::decodeBytes(bytes);
    if (!samples)
        return Wav{0, {}};
    // The rate comes from the output format rather than from the file; each pair of little-endian
    // bytes is one sample, and an odd trailing byte is dropped.
    Wav wav{wortblick::SoundOutput::format().sampleRate(), {}};
    wav.samples.resize(samples->size() / 2);
    for (qsizetype i = 0; i < wav.samples.size(); ++i)
        wav.samples[i] = qFromLittleEndian<qint16>(samples->constData() + i * 2);
    return wav;
}

QString settings() {
    return QStringLiteral("opus speech%1 music%2 c10 serial%3")
        .arg(SpeechBitrate)
        .arg(MusicBitrate)
        .arg(Serial);
}

} // namespace opus
