/*
 * Builds the sound names that a topic asks for, and the list of every sound the program can
 * request, each with its kind and, for speech, the text to say. The name functions put a code
 * before each topic sound name: 1 and two digits for a word, 20 and the number for a sentence, 3
 * and two digits for a prompt, and the character code for a letter. addTopicSounds walks a topic
 * in a fixed order: title, further sounds, words, contrast pair, sentences, prompts.
 * topicSoundNames and requestableSounds are both built on it, so names and request entries come
 * out in the same order.
 */
#include "SoundNames.h"

#include "ExercisePools.h"
#include "PromptWording.h"
#include "RegionClicks.h"
#include "TopicCatalogue.h"
#include "Vocabulary.h"

#include <QSet>
#include <algorithm>

namespace wortblick {

namespace {

// Pads to at least two digits: 5 gives 05, and 123 stays 123.
QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Names are matched without regard to case, and any other general name is taken as speech.
SoundKind generalKind(const QString& name) {
    const QString lower = name.toLower();
    if (lower == QLatin1String("blank.wav"))
        return SoundKind::Silence;
    if (lower == QLatin1String("music.wav"))
        return SoundKind::Music;
    if (lower == QLatin1String("click.wav"))
        return SoundKind::Click;
    if (lower == QLatin1String("uhu.wav"))
        return SoundKind::Owl;
    if (lower == QLatin1String("abc-song.wav"))
        return SoundKind::Song;
    return SoundKind::Speech;
}

// Gives an empty string for a region without an entry, which spoken turns into silence.
QString wordOf(int topicIndex, int region) {
    return wordTable(topicIndex).entry(region).value_or(QString());
}

// Where a topic's words are heard differently from the common way, in which each click region
// speaks the word it stands for.
enum class WordSounds {
    ByRegion,
    ByPool,  // the words of the quiz pool (the restaurant: the menu entries and its scene)
    ByLetter // the letters, by character code
};
struct WordSoundRule {
    Topic topic;
    WordSounds words;
    // Two words each said with the other denied ("ein Spiegelei, kein Ei"), for a click on the
    // one when the other was asked.
    int contrastA = -1;
    int contrastB = -1;
};
const WordSoundRule wordSoundRules[] = {
    {FoodAndDrink, WordSounds::ByPool, 26, 35}, // the boiled egg and the fried egg
    {Alphabet, WordSounds::ByLetter},
};

// A topic missing from the table gets common, whose topic field is never read.
const WordSoundRule& wordSoundRule(int topicIndex) {
    static const WordSoundRule common{Bathroom, WordSounds::ByRegion};
    for (const WordSoundRule& rule : wordSoundRules)
        if (rule.topic == topicIndex)
            return rule;
    return common;
}

} // namespace

// Example for Town: regions 90 and 98 both act as 24 and give one entry, and an ignored Europe
// region gives none. The quiz and writing pools are added in every case; the set drops duplicates,
// and the result is sorted in ascending order.
QList<int> soundedWordIndices(int topicIndex) {
    const TopicInfo& topic = topicInfo(topicIndex);
    QSet<int> regions;
    if (wordSoundRule(topicIndex).words == WordSounds::ByPool) {
        for (int r : quizPool(topicIndex))
            regions.insert(r);
    } else {
        for (int r : topic.clickRegions) {
            if (isNeverShown(topicIndex, r))
                continue;
            // Family gives one word per person for each region and skips the silent ones.
            if (pointsOfView(topicIndex) > 1) {
                for (int view = 0; view < pointsOfView(topicIndex); ++view) {
                    const int word = wordIndexFromView(topicIndex, r, view);
                    if (!isSilentFamilyWord(word))
                        regions.insert(word);
                }
            } else if (const int acting = clickedRegion(topicIndex, r); acting >= 0) {
                regions.insert(acting);
            }
        }
    }
    for (int r : quizPool(topicIndex))
        regions.insert(r);
    for (int r : writingPool(topicIndex))
        regions.insert(r);
    QList<int> sorted(regions.begin(), regions.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

namespace {

// Text that is blank after trimming gives silence with no text.
SoundEntry spoken(const QString& name, const QString& text) {
    if (text.trimmed().isEmpty())
        return {name, SoundKind::Silence, {}};
    return {name, SoundKind::Speech, text};
}

// "ein Spiegelei" -> "kein Spiegelei"
QString negated(const QString& word) {
    // A word starting with ein gains a k, so eine Tasse becomes keine Tasse; any other word gets
    // nicht before it.
    return word.startsWith(QLatin1String("ein")) ? 'k' + word : QStringLiteral("nicht ") + word;
}

void addTopicSounds(int topicIndex, QList<SoundEntry>& out) {
    const TopicInfo& topic = topicInfo(topicIndex);
    out << SoundEntry{topic.titleSound(), SoundKind::Speech, topic.title.trimmed()};
    for (const QString& name : furtherTopicSoundNames(topicIndex))
        out << SoundEntry{name, SoundKind::Speech, {}};

    const WordSoundRule& rule = wordSoundRule(topicIndex);
    // The letters are spoken as the 26 capitals, and the function returns, so no word, sentence or
    // prompt sounds follow.
    if (rule.words == WordSounds::ByLetter) {
        for (int code = 'A'; code <= 'Z'; ++code)
            out << SoundEntry{letterSoundName(code), SoundKind::Speech, QString(QChar(code))};
        return;
    }
    for (int r : soundedWordIndices(topicIndex))
        out << spoken(wordSoundName(topicIndex, r), wordOf(topicIndex, r));
    // With the rule 26, 35, the sound for asked 35 and clicked 26 is word 26's variant a, which
    // says word 26 and denies word 35; the second entry is the reverse.
    if (rule.contrastA >= 0) {
        const int a = rule.contrastA, b = rule.contrastB;
        out << spoken(contrastWordSoundName(topicIndex, b, a),
                      wordOf(topicIndex, a) + ", " + negated(wordOf(topicIndex, b)));
        out << spoken(contrastWordSoundName(topicIndex, a, b),
                      wordOf(topicIndex, b) + ", " + negated(wordOf(topicIndex, a)));
    }
    const SentenceList& sentences = sentenceList(topicIndex);
    for (int n : topic.sentences)
        out << spoken(sentenceSoundName(topicIndex, n),
                      sentences.value(n).replace('\n', ' ').simplified());
    if (hasPromptRecordings(topicIndex)) {
        for (int r : quizPool(topicIndex))
            out << spoken(promptSoundName(topicIndex, r),
                          spokenPromptText(topicIndex, r, wordOf(topicIndex, r)));
    }
}

} // namespace

QString wordSoundName(int topicIndex, int region, const QString& variant) {
    if (wordSoundRule(topicIndex).words == WordSounds::ByLetter)
        return letterSoundName('A' + region);
    // Example: region 7 without a variant passes 107 to soundName, and with variant a passes 107a.
    return topicInfo(topicIndex).soundName('1' + twoDigits(region) + variant);
}

QString contrastWordSoundName(int topicIndex, int asked, int clicked) {
    const WordSoundRule& rule = wordSoundRule(topicIndex);
    const bool pair = (asked == rule.contrastA && clicked == rule.contrastB) ||
                      (asked == rule.contrastB && clicked == rule.contrastA);
    // Empty unless the two words are the topic's contrast pair, in either order.
    if (rule.contrastA < 0 || !pair)
        return {};
    return wordSoundName(topicIndex, clicked, QStringLiteral("a"));
}

QString sentenceSoundName(int topicIndex, int sentence) {
    // The sentence number is not padded: sentence 3 gives 203.
    return topicInfo(topicIndex).soundName(QStringLiteral("20") + QString::number(sentence));
}

QString promptSoundName(int topicIndex, int region) {
    return topicInfo(topicIndex).soundName('3' + twoDigits(region));
}

QString letterSoundName(int characterCode) {
    return topicInfo(Alphabet).soundName(QString::number(characterCode));
}

QString praiseSoundName(int score) {
    // There is one praise sound for every three points: score 14 gives gen104.wav, and scores 0 to
    // 2 give gen100.wav.
    return QStringLiteral("gen1") + twoDigits(score / 3) + QStringLiteral(".wav");
}

// Gives the same names, in the same order, as the entries addTopicSounds makes.
QStringList topicSoundNames(int topicIndex) {
    QList<SoundEntry> entries;
    addTopicSounds(topicIndex, entries);
    QStringList names;
    for (const SoundEntry& e : entries)
        names << e.name;
    return names;
}

QList<SoundEntry> requestableSounds() {
    QList<SoundEntry> out;
    // General sounds come first, each with its kind taken from its name, then every topic in index
    // order.
    QStringList general = generalSoundNames();
    general << QStringLiteral("blank.wav"); // the Alphabet screen's spelling of the silence
    for (const QString& name : general)
        out << SoundEntry{name, generalKind(name), {}};
    for (int t = 0; t < TopicCount; ++t)
        addTopicSounds(t, out);
    return out;
}

} // namespace wortblick
