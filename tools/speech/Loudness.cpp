/*
 * Measures a clip's loudness and true peak with libebur128, and brings a clip to a target
 * loudness. The samples are fed to the meter as one channel of 16-bit values. setLoudness measures
 * the clip, derives the gain to the target and applies it through a look-ahead limiter that holds
 * every sample under the ceiling. It repeats up to three times and stops early once within 0.05 LU
 * or when the clip cannot be measured.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <ebur128.h>
#include <vector>

namespace {

// Integrated loudness is gated over 400 ms blocks, so a shorter clip has no global value.
constexpr int BlockMs = 400;

double fromDb(double db) {
    return std::pow(10.0, db / 20.0);
}

} // namespace

Loudness measureLoudness(const Wav& wav) {
    // Both values stay at minus infinity when nothing could be measured, and callers test them
    // with isfinite.
    Loudness out{-HUGE_VAL, -HUGE_VAL};
    if (wav.rate <= 0 || wav.samples.isEmpty())
        return out;
    ebur128_state* state =
        ebur128_init(1, unsigned(wav.rate), EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
    if (!state)
        return out;
    const unsigned long lengthMs = std::max(1UL, static_cast<unsigned long>(wav.ms()));
    ebur128_add_frames_short(state, wav.samples.constData(), size_t(wav.samples.size()));
    double lufs = -HUGE_VAL;
    // Falls back to the loudness over the clip's whole length when it is too short, the global
    // value fails, or it is infinite (for example, near-silence gated away entirely).
    if (lengthMs < BlockMs || ebur128_loudness_global(state, &lufs) != EBUR128_SUCCESS ||
        !std::isfinite(lufs))
        ebur128_loudness_window(state, lengthMs, &lufs);
    double peak = 0;
    ebur128_true_peak(state, 0, &peak);
    ebur128_destroy(&state);
    out.lufs = lufs;
    out.truePeakDb = peak > 0 ? 20.0 * std::log10(peak) : -HUGE_VAL;
    return out;
}

void setLoudness(Wav& wav, double lufs, double ceilingDb) {
    // The limiter takes off a little loudness itself: a second round makes up for it.
    for (int round = 0; round < 3; ++round) {
        const Loudness now = measureLoudness(wav);
        if (!std::isfinite(now.lufs))
            return;
        // From -23 to a target of -16 LUFS, the gain is 10^(7/20) ≈ 2.239.
        const double gain = fromDb(lufs - now.lufs);
        if (std::abs(lufs - now.lufs) < 0.05)
            return;
        const double ceiling = fromDb(ceilingDb) * 32767.0;
        const qsizetype n = wav.samples.size();
        // The gain each sample may have, then for each sample the least gain within the look-
        // ahead before and after it, then averaged over the look-ahead: the gain is down before
        // a peak comes, and no peak passes the ceiling.
        const qsizetype reach = std::max(1, wav.rate * 3 / 1000);
        std::vector<double> allowed(static_cast<size_t>(n));
        for (qsizetype i = 0; i < n; ++i) {
            const double level = std::abs(double(wav.samples[i])) * gain;
            // For a sample of 20000 at gain 2.239 under a ceiling of 29204 (-1 dB), the level is
            // 44780, so the allowed gain is 2.239 × 29204 / 44780 ≈ 1.46. That brings the sample
            // to exactly the ceiling.
            allowed[size_t(i)] = level > ceiling ? gain * ceiling / level : gain;
        }
        std::vector<double> least(static_cast<size_t>(n));
        // This is a monotone minimum queue over [i - reach, i + reach]. Each index is pushed and
        // popped once, so the whole pass runs in linear time.
        std::deque<qsizetype> window; // indices of rising allowed gains
        for (qsizetype i = 0, added = 0; i < n; ++i) {
            for (; added < std::min(n, i + reach + 1); ++added) {
                while (!window.empty() && allowed[size_t(window.back())] >= allowed[size_t(added)])
                    window.pop_back();
                window.push_back(added);
            }
            while (window.front() < i - reach)
                window.pop_front();
            least[size_t(i)] = allowed[size_t(window.front())];
        }
        double sum = 0;
        std::vector<double> smooth(static_cast<size_t>(n));
        // This is a running sum of reach values, read out reach/2 samples late so it is centred on
        // at, with count shrinking at the edges. Every averaged least[j] lies within reach of at
        // and so is no larger than allowed[at]. The average is therefore never larger either.
        for (qsizetype i = 0; i < n + reach / 2; ++i) {
            if (i < n)
                sum += least[size_t(i)];
            if (i >= reach)
                sum -= least[size_t(i - reach)];
            const qsizetype at = i - reach / 2;
            if (at >= 0 && at < n) {
                const qsizetype count =
                    std::min(i, n - 1) - std::max<qsizetype>(0, i - reach + 1) + 1;
                smooth[size_t(at)] = sum / double(count);
            }
        }
        for (qsizetype i = 0; i < n; ++i) {
            const double v = std::round(wav.samples[i] * smooth[size_t(i)]);
            wav.samples[i] = qint16(std::clamp(v, -32768.0, 32767.0));
        }
    }
}
