#include "WordsTables.h"

#include "content/Topic.h"

#include <array>

namespace wortblick {

namespace {

struct WordsRow {
    Topic topic;
    int labelRightEdge;
    const char* unlabelledHovers;
    const char* sentenceWords;
    bool showsEmptyWords;
};

// Only the topics that differ; every other topic takes the defaults of WordsRules. Ranges that
// run "to the end" stop at the topic's last click region.
// clang-format off
const WordsRow rows[] = {
    // topic, right edge, unlabelled hovers, sentence words, shows empty words
    {Europe, 11130, "-", "-", false},
    {Farm, 13890, "30-31", "-", false},
    // The weather phrases are sentences; Time has no empty words.
    {Time, 13890, "-", "0-9", true},
};
// clang-format on

std::array<WordsRules, TopicCount> buildRules() {
    std::array<WordsRules, TopicCount> rules;
    for (const WordsRow& row : rows) {
        WordsRules& r = rules[row.topic];
        r.labelRightEdge = row.labelRightEdge;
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

} // namespace wortblick
