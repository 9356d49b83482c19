#include "WordsTables.h"

#include "content/Topic.h"

#include <array>

namespace wortblick {

namespace {

struct WordsRow {
    Topic topic;
    int labelRightEdge;
    const char* ignoredClicks;
    const char* redirectedClicks;
    int redirectTarget;
    const char* unlabelledHovers;
    const char* sentenceWords;
    bool showsEmptyWords;
};

// Only the topics that differ; every other topic takes the defaults of WordsRules. Ranges that
// run "to the end" stop at the topic's last click region.
// clang-format off
const WordsRow rows[] = {
    // topic, right edge, ignored clicks, redirected clicks, target, unlabelled hovers,
    // sentence words, shows empty words
    {Europe, 11130, "33, 59-61, 64-65, 70-71", "-", -1, "-", "-", false},
    {World, 13890, "35-39, 56-58, 60, 63-64", "-", -1, "-", "-", false},
    {Farm, 13890, "30-39", "-", -1, "30-31", "-", false},
    // Further pieces of the church's object (region 24) speak its word.
    {Town, 13890, "-", "90, 98, 101-103", 24, "-", "-", false},
    // The weather phrases are sentences; Time has no empty words.
    {Time, 13890, "-", "-", -1, "-", "0-9", true},
};
// clang-format on

std::array<WordsRules, TopicCount> buildRules() {
    std::array<WordsRules, TopicCount> rules;
    for (const WordsRow& row : rows) {
        WordsRules& r = rules[row.topic];
        r.labelRightEdge = row.labelRightEdge;
        r.ignoredClicks = IndexSet::parse(row.ignoredClicks);
        r.redirectedClicks = IndexSet::parse(row.redirectedClicks);
        r.redirectTarget = row.redirectTarget;
        r.unlabelledHovers = IndexSet::parse(row.unlabelledHovers);
        r.sentenceWords = IndexSet::parse(row.sentenceWords);
        r.showsEmptyWords = row.showsEmptyWords;
    }
    return rules;
}

} // namespace

const WordsRules& wordsRules(int topicIndex) {
    static const std::array<WordsRules, TopicCount> rules = buildRules();
    Q_ASSERT(topicIndex >= 0 && topicIndex < TopicCount);
    return rules[topicIndex];
}

QString wordSoundName(const QString& soundStem, int region) {
    return soundStem + QStringLiteral("1%1.wav").arg(region, 2, 10, QLatin1Char('0'));
}

} // namespace wortblick
