#include "Noises.h"

#include "Speaker.h"
#include "content/SongFrames.h"

#include <QProcess>
#include <QTemporaryDir>
#include <cmath>

namespace noises {

namespace {

// Runs sox with a null input and the given effects chains, reading back 16-bit mono.
Wav sox(const QStringList& effects, const QStringList& inputs = {"-n"}) {
    QTemporaryDir dir;
    const QString out = dir.filePath("out.wav");
    QStringList args{"-D", "-R"}; // no dither, and the same noise every time
    args << inputs << "-r" << QString::number(Rate) << "-c"
         << "1"
         << "-b"
         << "16" << out << effects;
    QProcess process;
    process.start("sox", args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return Wav{0, {}};
    return Wav::load(out);
}

Wav soxOn(const Wav& input, const QStringList& effects) {
    QTemporaryDir dir;
    const QString in = dir.filePath("in.wav");
    input.save(in);
    return sox(effects, {in});
}

// One note per effects chain, joined by sox one after the other. A note "-" is a rest.
struct Note {
    const char* pitch;
    double beats;
};

QStringList noteChains(const QList<Note>& notes, double beatSeconds, const char* voice,
                       double volume) {
    QStringList args;
    for (const Note& note : notes) {
        if (!args.isEmpty())
            args << ":";
        const QString length = QString::number(note.beats * beatSeconds, 'f', 4);
        if (QLatin1String(note.pitch) == QLatin1String("-")) {
            args << "synth" << length << "sine"
                 << "0"
                 << "vol"
                 << "0";
            continue;
        }
        args << "synth" << length << voice << note.pitch << "fade"
             << "h"
             << "0.01" << length
             << QString::number(std::min(0.25, note.beats * beatSeconds * 0.5), 'f', 4) << "vol"
             << QString::number(volume);
    }
    return args;
}

Wav mixed(const QList<Wav>& parts, const QList<double>& gains) {
    Wav out;
    for (int i = 0; i < parts.size(); ++i)
        out.mixIn(parts[i], 0, gains[i]);
    return out;
}

} // namespace

Wav silence() {
    Wav wav;
    wav.samples.fill(0, Rate / 5);
    return wav;
}

Wav click() {
    return sox({"synth", "0.05", "pluck", "2200", "fade", "p", "0", "0.05", "0.045", "norm", "-6"});
}

Wav owl() {
    // "U-hu": a short hoot, a breath, and a longer, falling hoot, with a little room.
    const QString hoots = "synth 0.22 sine 392 fade h 0.04 0.22 0.1 : "
                          "synth 0.16 sine 0 vol 0 : "
                          "synth 0.6 sine 370-320 fade h 0.05 0.6 0.35";
    const Wav dry = sox(hoots.split(' '));
    return soxOn(dry, {"tremolo", "7", "15", "reverb", "12", "norm", "-3"});
}

Wav music() {
    const double beat = 35.9 / 64; // 16 bars of 4 beats, about 107 beats a minute
    // C, Am, F, G in every line; the melody ends on the dominant so that the loop goes on.
    const QList<Note> melody{
        {"E5", 1}, {"G5", 1}, {"A5", 1}, {"G5", 1}, {"E5", 1}, {"C5", 1}, {"D5", 2}, {"C5", 1},
        {"D5", 1}, {"E5", 1}, {"A5", 1}, {"G5", 3}, {"-", 1},  {"E5", 1}, {"G5", 1}, {"C6", 1},
        {"B5", 1}, {"A5", 1}, {"G5", 1}, {"E5", 2}, {"F5", 1}, {"E5", 1}, {"D5", 1}, {"C5", 1},
        {"D5", 3}, {"-", 1},  {"E5", 1}, {"G5", 1}, {"A5", 1}, {"G5", 1}, {"E5", 1}, {"C5", 1},
        {"D5", 2}, {"C5", 1}, {"D5", 1}, {"E5", 1}, {"A5", 1}, {"G5", 3}, {"-", 1},  {"E5", 1},
        {"G5", 1}, {"C6", 1}, {"B5", 1}, {"A5", 1}, {"G5", 1}, {"E5", 2}, {"C5", 1}, {"A4", 1},
        {"C5", 1}, {"D5", 1}, {"D5", 2}, {"B4", 1}, {"-", 1},
    };
    QList<Note> bass, chords;
    const char* roots[4][2] = {{"C3", "G2"}, {"A2", "E2"}, {"F2", "C3"}, {"G2", "D3"}};
    const char* arpeggios[4][4] = {{"C4", "E4", "G4", "E4"},
                                   {"A3", "C4", "E4", "C4"},
                                   {"F3", "A3", "C4", "A3"},
                                   {"G3", "B3", "D4", "B3"}};
    for (int bar = 0; bar < 16; ++bar) {
        bass << Note{roots[bar % 4][0], 2} << Note{roots[bar % 4][1], 2};
        for (int half = 0; half < 2; ++half)
            for (const char* tone : arpeggios[bar % 4])
                chords << Note{tone, 0.5};
    }
    const Wav tune = sox(noteChains(melody, beat, "pluck", 0.9));
    const Wav low = sox(noteChains(bass, beat, "pluck", 0.9));
    const Wav harmony = sox(noteChains(chords, beat, "pluck", 0.9));
    if (tune.rate == 0 || low.rate == 0 || harmony.rate == 0)
        return Wav{0, {}};
    Wav all = mixed({tune, low, harmony}, {0.5, 0.35, 0.2});
    all.samples.resize(qsizetype(35.9 * Rate), 0);
    // Softened (the plucked strings are bright) and given a little room.
    all = soxOn(all,
                {"lowpass", "3000", "reverb", "20", "norm", "-4", "fade", "h", "0", "35.9", "0.3"});
    all.samples.resize(qsizetype(35.9 * Rate), 0);
    return all;
}

Wav song(const Speaker& speaker) {
    // The tune of the old nursery melody, one note per letter.
    const QHash<char, const char*> notes{
        {'A', "C4"}, {'B', "C4"}, {'C', "G4"}, {'D', "G4"}, {'E', "A4"}, {'F', "A4"}, {'G', "G4"},
        {'H', "F4"}, {'I', "F4"}, {'J', "E4"}, {'K', "E4"}, {'L', "D4"}, {'M', "D4"}, {'N', "D4"},
        {'O', "D4"}, {'P', "C4"}, {'Q', "G4"}, {'R', "G4"}, {'S', "F4"}, {'T', "F4"}, {'U', "E4"},
        {'V', "E4"}, {'W', "D4"}, {'X', "E4"}, {'Y', "D4"}, {'Z', "C4"}};
    const QList<wortblick::SongFrame>& frames = wortblick::songFrames();
    QList<Note> melody;
    for (const wortblick::SongFrame& frame : frames)
        melody << Note{notes.value(frame.character().toLatin1()), frame.lengthMs / 1000.0};
    melody << Note{"C4", 1.0} << Note{"E4", 1.0} << Note{"C5", 1.5};
    Wav out = soxOn(sox(noteChains(melody, 1.0, "pluck", 0.9)), {"lowpass", "3000"});
    if (out.rate == 0)
        return out;
    for (qint16& s : out.samples)
        s = qint16(s * 0.35);
    for (const wortblick::SongFrame& frame : frames) {
        // Over before the frame moves on, so that voice and frame agree.
        const Wav letter = speaker.speak(QString(frame.character()), frame.lengthMs - 20);
        if (letter.rate == 0)
            return letter;
        out.mixIn(letter, qsizetype(frame.startMs) * Rate / 1000, 0.9);
    }
    const Wav closing = speaker.speak(SongClosingLine);
    out.mixIn(closing, qsizetype(wortblick::songEndMs()) * Rate / 1000, 0.9);
    out.fadeEnds(0, 300);
    return out;
}

QString settings() {
    return QStringLiteral("noises 4");
}

QString songSettings() {
    return settings() + '|' + wortblick::songTimingText();
}

} // namespace noises
