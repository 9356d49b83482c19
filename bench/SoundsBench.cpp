// Measures a Sounds folder, old (22050 Hz WAV) or new (Ogg Opus): the loudness of every sound
// the manifest names, and the spread over the speech; or decodes named sounds to WAV files
// for the recording matcher, which reads no Opus; or compares the two compressed forms the
// sounds could take, Ogg Opus as the content is made and Ogg Vorbis q2, on original speech
// (16-bit mono WAV at the output's rate): size, and distance from the original once decoded
// as the program decodes them.
//
//   wortblick_sounds loudness SOUNDS_DIR MANIFEST.tsv
//   wortblick_sounds decode SOUNDS_DIR OUT_DIR NAME...
//   wortblick_sounds codecs WAV...
#include "platform/SoundFile.h"
#include "platform/SoundFinder.h"
#include "platform/SoundOutput.h"
#include "speech/Loudness.h"
#include "speech/Opus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <complex>
#include <sndfile.h>
#include <vector>

using namespace wortblick;

namespace {

// Opens a sound file and makes a Wav of it: bytes starting "RIFF" go to Wav::parse, anything else
// to opus::decode. A file that cannot be opened gives rate 0 and no samples, which decode() counts
// as a failure.
Wav read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Wav{0, {}};
    const QByteArray bytes = file.readAll();
    return bytes.startsWith("RIFF") ? Wav::parse(bytes) : opus::decode(bytes);
}

int loudness(const QString& soundsDir, const QString& manifest) {
    QFile file(manifest);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 1;
    const SoundFinder sounds{AssetFinder(soundsDir)};
    QList<double> speech;
    QStringList others;
    while (!file.atEnd()) {
        // Each manifest line is tab-separated; field 0 is the sound's name as SoundFinder knows it
        // and field 1 its kind. chopped(1) drops the trailing newline before splitting.
        const QStringList f = QString::fromUtf8(file.readLine()).chopped(1).split('\t');
        // Lines without exactly four fields, and silences, are not measured.
        if (f.size() != 4 || f[1] == "silence")
            continue;
        const Loudness l = measureLoudness(read(sounds.find(f[0])));
        // Speech is only collected here, for the statistics below; each other kind is reported on
        // its own line with its loudness and true peak.
        if (f[1] == "speech")
            speech << l.lufs;
        else
            others << QStringLiteral("%1 %2 LUFS (%3 dBTP)")
                          .arg(f[0])
                          .arg(l.lufs, 0, 'f', 1)
                          .arg(l.truePeakDb, 0, 'f', 1);
    }
    // Without any speech there is no median or spread to print, so the run ends with 1.
    if (speech.isEmpty())
        return 1;
    // After sorting, first and last are the quietest and loudest, and index size/2 is the median.
    // For an even count this is the upper middle value: with 4 values it is index 2, the third.
    std::sort(speech.begin(), speech.end());
    double sum = 0, squares = 0;
    for (double v : speech)
        sum += v;
    const double mean = sum / speech.size();
    // The standard deviation divides by the count, not the count minus one.
    for (double v : speech)
        squares += (v - mean) * (v - mean);
    QTextStream out(stdout);
    out << QStringLiteral("speech loudness over %1 files: median %2 LUFS, from %3 to %4 "
                          "(spread %5 LU, SD %6 LU)\n")
               .arg(speech.size())
               .arg(speech[speech.size() / 2], 0, 'f', 1)
               .arg(speech.first(), 0, 'f', 1)
               .arg(speech.last(), 0, 'f', 1)
               .arg(speech.last() - speech.first(), 0, 'f', 2)
               .arg(std::sqrt(squares / speech.size()), 0, 'f', 2);
    for (const QString& line : others)
        out << "  " << line << "\n";
    return 0;
}

int decode(const QString& soundsDir, const QString& outDir, const QStringList& names) {
    const SoundFinder sounds{AssetFinder(soundsDir)};
    int failures = 0;
    for (const QString& name : names) {
        const Wav wav = read(sounds.find(name));
        // Names use backslashes as folder separators, as in "Bathroom\\Bath001.wav". Replacing
        // them puts the output in matching subfolders of OUT_DIR, and mkpath creates those
        // subfolders first.
        const QString path = QDir(outDir).filePath(QString(name).replace('\\', '/'));
        QDir().mkpath(QFileInfo(path).path());
        // Rate 0 marks a sound that could not be read. The run returns 1 if any name failed, but
        // it still writes all the others.
        if (wav.rate == 0 || !wav.save(path))
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}

// Ogg Vorbis at quality 2 (as oggenc -q2), written by libsndfile.
QByteArray vorbisQ2(const Wav& wav) {
    // The temporary folder and its file are removed when this function returns, after the encoded
    // bytes have been read back.
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("sound.ogg"));
    SF_INFO info{};
    info.samplerate = wav.rate;
    info.channels = 1;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* f = sf_open(path.constData(), SFM_WRITE, &info);
    if (!f)
        return {};
    // libsndfile takes this quality as a double from 0 to 1.
    double quality = 0.2;
    sf_command(f, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    // With one channel, the frame count equals the sample count.
    sf_writef_short(f, wav.samples.constData(), wav.samples.size());
    sf_close(f);
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The decoder's output is read as 16-bit little-endian samples, two bytes each. A failed decode
// gives an empty vector, and an odd trailing byte is dropped.
std::vector<double> decodedAsThePlayerDoes(const QByteArray& file) {
    const QByteArray bytes = SoundFile::decodeBytes(file).value_or(QByteArray());
    std::vector<double> out(size_t(bytes.size() / 2));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = qFromLittleEndian<qint16>(bytes.constData() + i * 2);
    return out;
}

// This is an in-place radix-2 FFT, so the size must be a power of two; spectra() uses 512. The
// first loop is the bit-reversal permutation: j tracks i with its bits reversed, advanced by a
// carry that runs from the top bit down.
void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    // Butterflies run over blocks of 2, 4, … n points. w runs through the powers of e^(-2πi/len)
    // across each half block.
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * M_PI / double(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1;
            for (size_t k = 0; k < len / 2; ++k, w *= step) {
                const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

// Power spectra of 20 ms frames (Hann window, 512-point), every 10 ms.
std::vector<std::vector<double>> spectra(const std::vector<double>& x, int rate) {
    // frame is 20 ms of samples and hop is half of that. At 16000 Hz that gives 320 and 160,
    // zero-padded to 512 points. frame must fit in 512, so this needs a rate of at most 25600 Hz.
    const size_t frame = size_t(rate / 50), hop = frame / 2, n = 512;
    std::vector<std::vector<double>> out;
    for (size_t at = 0; at + frame <= x.size(); at += hop) {
        std::vector<std::complex<double>> a(n);
        for (size_t i = 0; i < frame; ++i)
            a[i] = x[at + i] * (0.5 - 0.5 * std::cos(2 * M_PI * double(i) / double(frame)));
        fft(a);
        // Only the first half of the bins is kept, since the input is real and the upper half
        // mirrors it.
        std::vector<double> power(n / 2);
        for (size_t k = 0; k < n / 2; ++k)
            power[k] = std::norm(a[k]);
        out.push_back(std::move(power));
    }
    return out;
}

struct Distance {
    double snrDb = 0;    // waveform: what a codec that models the spectrum does not keep
    double lsdDb = 0;    // log-spectral distance over the whole band, frames with speech
    double lsdLowDb = 0; // the same below 4 kHz, where speech is understood
};

// The decoded sound aligned with the original (the best lag within 10 ms), then compared.
Distance distance(const std::vector<double>& original, const std::vector<double>& decoded,
                  int rate) {
    // The lag is chosen by cross-correlation, tried at every shift up to 10 ms either way. A
    // positive lag means the decoded sound is late: decoded[i + lag] is set against original[i].
    const int maxLag = rate / 100;
    int bestLag = 0;
    // If every dot product is -1 or lower, bestLag stays 0.
    double best = -1;
    for (int lag = -maxLag; lag <= maxLag; ++lag) {
        double dot = 0;
        for (size_t i = 0; i < original.size(); ++i) {
            const long j = long(i) + lag;
            if (j >= 0 && size_t(j) < decoded.size())
                dot += original[i] * decoded[size_t(j)];
        }
        if (dot > best) {
            best = dot;
            bestLag = lag;
        }
    }
    // aligned has the original's length. Positions outside the decoded samples become silence, so
    // the noise includes any missing length.
    std::vector<double> aligned(original.size());
    for (size_t i = 0; i < aligned.size(); ++i) {
        const long j = long(i) + bestLag;
        aligned[i] = j >= 0 && size_t(j) < decoded.size() ? decoded[size_t(j)] : 0;
    }
    double signal = 0, noise = 0;
    for (size_t i = 0; i < original.size(); ++i) {
        signal += original[i] * original[i];
        noise += (original[i] - aligned[i]) * (original[i] - aligned[i]);
    }
    // Both signals have the same length, so a and b have the same number of frames.
    const auto a = spectra(original, rate), b = spectra(aligned, rate);
    std::vector<double> energy(a.size());
    double loudest = 0;
    for (size_t f = 0; f < a.size(); ++f) {
        for (double p : a[f])
            energy[f] += p;
        loudest = std::max(loudest, energy[f]);
    }
    // low is the bin of 4 kHz, since each bin is rate/512 Hz wide. At 48000 Hz: 512 * 4000 / 48000
    // = 42, so bins 1 to 41 count.
    const size_t low = 512 * 4000 / size_t(rate);
    double lsd = 0, lsdLow = 0;
    int frames = 0;
    for (size_t f = 0; f < a.size(); ++f) {
        if (energy[f] < loudest * 1e-4) // more than 40 dB below the loudest: not speech
            continue;
        // The floor lies 100 dB below the loudest frame's energy. It keeps the logarithm finite
        // where a bin is zero in either spectrum.
        const double floor = loudest * 1e-10;
        double sum = 0, sumLow = 0;
        // Bin 0, the constant offset, is left out, which is why the divisor below is size - 1.
        for (size_t k = 1; k < a[f].size(); ++k) {
            const double d = 10 * std::log10((a[f][k] + floor) / (b[f][k] + floor));
            sum += d * d;
            if (k < low)
                sumLow += d * d;
        }
        lsd += std::sqrt(sum / double(a[f].size() - 1));
        lsdLow += std::sqrt(sumLow / double(low - 1));
        ++frames;
    }
    // Noise is held to at least 1, so an exact copy gives a large finite SNR rather than infinity.
    // frames is held to at least 1, so an input with no frames gives 0 distances.
    return {10 * std::log10(signal / std::max(noise, 1.0)), lsd / std::max(frames, 1),
            lsdLow / std::max(frames, 1)};
}

int codecs(const QStringList& originals) {
    QTextStream out(stdout);
    struct Sum {
        qint64 bytes = 0;
        double snr = 0, lsd = 0, lsdLow = 0;
    } opusSum, vorbisSum;
    double seconds = 0;
    int n = 0;
    out << "file: seconds | Opus bytes, SNR dB, LSD dB, LSD<4k dB | Vorbis q2 the same\n";
    for (const QString& path : originals) {
        const Wav wav = Wav::load(path);
        // Only the rate and non-emptiness are checked. The first file that fails ends the whole
        // comparison with 1.
        if (wav.rate != SoundOutput::format().sampleRate() || wav.samples.isEmpty()) {
            out << path << ": not 16-bit mono at the output's rate\n";
            return 1;
        }
        const std::vector<double> original(wav.samples.begin(), wav.samples.end());
        // Both codecs encode the same samples, and both are decoded by the same path, so their
        // distances can be compared.
        const QByteArray o = opus::encode(wav, opus::Content::Speech), v = vorbisQ2(wav);
        const Distance od = distance(original, decodedAsThePlayerDoes(o), wav.rate);
        const Distance vd = distance(original, decodedAsThePlayerDoes(v), wav.rate);
        out << QFileInfo(path).fileName()
            << QStringLiteral(": %1 s | %2, %3, %4, %5 | %6, %7, %8, %9\n")
                   .arg(wav.seconds(), 0, 'f', 2)
                   .arg(o.size())
                   .arg(od.snrDb, 0, 'f', 1)
                   .arg(od.lsdDb, 0, 'f', 2)
                   .arg(od.lsdLowDb, 0, 'f', 2)
                   .arg(v.size())
                   .arg(vd.snrDb, 0, 'f', 1)
                   .arg(vd.lsdDb, 0, 'f', 2)
                   .arg(vd.lsdLowDb, 0, 'f', 2);
        seconds += wav.seconds();
        ++n;
        // Each codec's running totals are updated through a pointer to its Sum.
        for (auto [sum, size, d] :
             {std::tuple{&opusSum, o.size(), od}, std::tuple{&vorbisSum, v.size(), vd}}) {
            sum->bytes += size;
            sum->snr += d.snrDb;
            sum->lsd += d.lsdDb;
            sum->lsdLow += d.lsdLowDb;
        }
    }
    if (n == 0)
        return 1;
    for (auto [name, sum] :
         {std::pair{"Ogg Opus 24 kbit/s", &opusSum}, std::pair{"Ogg Vorbis q2", &vorbisSum}})
        out << QStringLiteral("%1 over %2 words (%3 s): %4 bytes (%5 kbit/s with the container), "
                              "mean SNR %6 dB, log-spectral distance %7 dB, below 4 kHz %8 dB\n")
                   .arg(QLatin1String(name))
                   .arg(n)
                   .arg(seconds, 0, 'f', 1)
                   .arg(sum->bytes)
                   .arg(double(sum->bytes) * 8 / seconds / 1000, 0, 'f', 1)
                   .arg(sum->snr / n, 0, 'f', 1)
                   .arg(sum->lsd / n, 0, 'f', 2)
                   .arg(sum->lsdLow / n, 0, 'f', 2);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // loudness needs exactly two paths. decode accepts an empty list of names and then succeeds
    // with nothing written. codecs needs at least one file. Anything else prints usage and exits
    // with 2.
    if (args.size() == 4 && args[1] == "loudness")
        return loudness(args[2], args[3]);
    if (args.size() >= 4 && args[1] == "decode")
        return decode(args[2], args[3], args.mid(4));
    if (args.size() >= 3 && args[1] == "codecs")
        return codecs(args.mid(2));
    QTextStream(stderr) << "usage: wortblick_sounds loudness SOUNDS_DIR MANIFEST | decode "
                           "SOUNDS_DIR OUT_DIR NAME... | codecs WAV...\n";
    return 2;
}
