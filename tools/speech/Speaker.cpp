/*
 * Drives the one espeak-ng synthesiser of the process. A global mutex serialises every use. The
 * first use starts the synthesiser in synchronous mode, with a callback that appends samples to
 * whatever vector synthTarget points at. speak calls speakOnce, which rewrites the text
 * (pronunciation fixes, then number words), synthesises it, and then trims, normalises and fades
 * the result. When the sound is longer than allowed, speak tries again at higher speeds.
 */
#include "Speaker.h"

#include "NumberWords.h"
#include "common/TsvRows.h"

#include <QFile>
#include <QMutex>
#include <algorithm>
#include <espeak-ng/speak_lib.h>

namespace {

// Samples whose magnitude is at or below this count as quiet when the ends are trimmed.
constexpr int QuietThreshold = 300; // about 1 % of full scale
// Air kept before the first loud sample and after the last one.
constexpr int LeadMs = 20;
constexpr int TailMs = 60;

// espeak-ng keeps one synthesiser per process: all speech goes through it in turn. Starting it
// once, rather than a process per sound, makes the whole set in seconds.
QMutex synthLock;
// Stays 0 until initialisation succeeds, and then holds the synthesiser's output rate.
int synthRate = 0;
// Non-null only while speakOnce holds synthLock, so the callback writes only into the sound being
// made.
QVector<qint16>* synthTarget = nullptr;

// A null buffer is skipped; returning 0 lets synthesis go on.
int collect(short* samples, int count, espeak_EVENT*) {
    if (samples && synthTarget)
        synthTarget->append(QVector<qint16>(samples, samples + count));
    return 0;
}

// Must be called with synthLock held. If initialisation fails, synthRate stays at or below 0, so
// the next call tries again.
bool startSynth() {
    if (synthRate > 0)
        return true;
    synthRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (synthRate <= 0)
        return false;
    espeak_SetSynthCallback(collect);
    return espeak_SetVoiceByName(Speaker::Voice.toUtf8().constData()) == EE_OK;
}

} // namespace

// Each row becomes a case-sensitive whole-word pattern, kept in file order, and prepared applies
// them in that order.
bool Speaker::loadPronunciations(const QString& path, QString* error) {
    const auto rows =
        wortblick::readTsvRows(path, 2, QStringLiteral("word and replacement"), error);
    if (!rows)
        return false;
    for (const QStringList& row : *rows) {
        // Whole words only, so that "Hamster" does not touch "Hamsterkäfig".
        QRegularExpression word("(?<![\\w-])" + QRegularExpression::escape(row[0]) + "(?![\\w-])",
                                QRegularExpression::UseUnicodePropertiesOption);
        fixes_.append({word, row[1]});
    }
    return true;
}

// Each fix runs on the result of the ones before it, so a later fix also sees text written by an
// earlier one.
QString Speaker::prepared(const QString& text) const {
    QString out = text;
    for (const auto& [word, phonemes] : fixes_)
        out.replace(word, phonemes);
    return numberwords::spoken(out);
}

Wav Speaker::speakOnce(const QString& text, int speed) const {
    Wav wav{0, {}};
    {
        QMutexLocker lock(&synthLock);
        if (!startSynth())
            return wav;
        espeak_SetParameter(espeakRATE, speed, 0);
        espeak_SetParameter(espeakPITCH, Pitch, 0);
        espeak_SetParameter(espeakWORDGAP, WordGap, 0);
        const QByteArray utf8 = prepared(text).toUtf8();
        // The callback appends into wav.samples for the length of this synthesis.
        synthTarget = &wav.samples;
        const espeak_ERROR result =
            espeak_Synth(utf8.constData(), size_t(utf8.size() + 1), 0, POS_CHARACTER, 0,
                         espeakCHARS_UTF8 | espeakPHONEMES | espeakENDPAUSE, nullptr, nullptr);
        // Cleared before anything else can happen, so no later callback can reach this local
        // sound.
        synthTarget = nullptr;
        if (result != EE_OK || espeak_Synchronize() != EE_OK)
            return Wav{0, {}};
        wav.rate = synthRate;
    }
    // Trimming and levelling depend only on these samples, so they run after the lock is released.
    wav.trimQuiet(QuietThreshold, LeadMs, TailMs);
    wav.normalise(0.8);
    wav.fadeEnds(5, 15);
    return wav;
}

Wav Speaker::speak(const QString& text, int maxMs) const {
    int speed = Speed;
    Wav wav = speakOnce(text, speed);
    // Pauses at punctuation shrink less than words, so the speed is raised a step at a time.
    for (int attempt = 0;
         maxMs > 0 && wav.rate > 0 && wav.ms() > maxMs && speed < MaxSpeed && attempt < 8;
         ++attempt) {
        // Example: speed 140, 3000 ms against maxMs 2000 gives int(140 × 1.5 × 1.08) + 1 = 227.
        // The extra 8 % and the +1 make each step raise the speed. The loop still ends at MaxSpeed
        // or after 8 attempts, even if the sound is still too long.
        speed = std::min(MaxSpeed, int(speed * double(wav.ms()) / maxMs * 1.08) + 1);
        wav = speakOnce(text, speed);
    }
    return wav;
}

QString Speaker::settings() {
    return QStringLiteral("espeak-ng %1 s%2 p%3 g%4 trim%5/%6/%7 peak0.8 fade5/15")
        .arg(Voice)
        .arg(Speed)
        .arg(Pitch)
        .arg(WordGap)
        .arg(QuietThreshold)
        .arg(LeadMs)
        .arg(TailMs);
}
