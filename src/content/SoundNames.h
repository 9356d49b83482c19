#pragma once

#include <QList>
#include <QString>

namespace wortblick {

// Names of the sounds the program plays, relative to the Sounds folder, formed by the rules of
// the topic catalogue: title "001", words "1" + two-digit region, sentences "20" + number,
// quiz prompts "3" + two-digit region, letters by character code.
QString wordSoundName(int topicIndex, int region, const QString& variant = {});
QString sentenceSoundName(int topicIndex, int sentence);
QString promptSoundName(int topicIndex, int region);
QString letterSoundName(int characterCode);
QString praiseSoundName(int score); // "gen1" + two digits of score / 3
// The word of a clicked region said against the asked one ("ein gekochtes Ei, kein
// Spiegelei"): the word sound with "a" before ".wav", for the one pair of a topic that has such
// recordings, clicked for each other in either order; empty for any other pair.
QString contrastWordSoundName(int topicIndex, int asked, int clicked);

enum class SoundKind { Speech, Silence, Music, Click, Owl, Song };

struct SoundEntry {
    QString name; // exactly as the program requests it ("\" or "/", letter case as played)
    SoundKind kind = SoundKind::Speech;
    // What a speech sound says. Empty for the general sounds and the lead-ins of single topics,
    // whose texts are kept with the speech assets.
    QString text;
};

// The word indices of a topic whose word sound can be played: clicked in the words mode or as a
// wrong answer, asked by the exercises (prompts, the writing exercise, the review of the test).
// Ascending; Family's from every point of view.
QList<int> soundedWordIndices(int topicIndex);

// The sounds of one topic, the most used first: its title, its words, its sentences, then the
// quiz prompts.
QStringList topicSoundNames(int topicIndex);

// Every sound the program can request, each name once. A click region that names nothing
// still plays its own sound name; that sound is silence.
QList<SoundEntry> requestableSounds();

} // namespace wortblick
