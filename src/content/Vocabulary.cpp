#include "Vocabulary.h"

#include "IndexSet.h"
#include "Topic.h"
#include "vocabulary/TopicTexts.h"

#include <array>

namespace wortblick {

namespace {

const vocabulary::TopicTexts& textsOf(Topic topic) {
    using namespace vocabulary;
    switch (topic) {
    case Bathroom:
        return bathroom;
    case LivingRoom:
        return livingRoom;
    case Kitchen:
        return kitchen;
    case Bedroom:
        return bedroom;
    case DiningRoom:
        return diningRoom;
    case Family:
        return family;
    case Pets:
        return pets;
    case House:
        return house;
    case Jobs1:
        return jobs1;
    case Jobs2:
        return jobs2;
    case Jobs3:
        return jobs3;
    case School:
        return school;
    case Subjects:
        return subjects;
    case Numbers:
        return numbers;
    case Shape:
        return shape;
    case Time:
        return time;
    case Seasons:
        return seasons;
    case Body:
        return body;
    case Europe:
        return europe;
    case World:
        return world;
    case Musical:
        return musical;
    case Leisure:
        return leisure;
    case Sport:
        return sport;
    case Shops:
        return shops;
    case Town:
        return town;
    case Clothes:
        return clothes;
    case Transport:
        return transport;
    case Zoo:
        return zoo;
    case FruitAndVeg:
        return fruitAndVeg;
    case FoodAndDrink:
        return foodAndDrink;
    case Road:
        return road;
    case Farm:
        return farm;
    case DepStore:
        return depStore;
    case Station:
        return station;
    case Going:
        return going;
    case Alphabet:
        return alphabet;
    }
    Q_UNREACHABLE();
}

WordTable buildWordTable(const vocabulary::TopicTexts& texts) {
    QMap<int, QString> entries;
    for (const vocabulary::WordRow& row : texts.words) {
        const QString text = QString::fromUtf8(row.text);
        for (int region : IndexSet::parse(row.regions)) {
            // A region in two rows would silently lose one text; the tables are fixed, so
            // this can only be a slip in them, and the data test meets it at once.
            if (entries.contains(region))
                qFatal("Word table lists region %d twice", region);
            entries.insert(region, text);
        }
    }
    return WordTable(std::move(entries));
}

SentenceList buildSentenceList(const vocabulary::TopicTexts& texts) {
    SentenceList sentences;
    for (const vocabulary::SentenceRow& row : texts.sentences)
        sentences.insert(row.number, QString::fromUtf8(row.text));
    return sentences;
}

struct TopicVocabulary {
    WordTable words;
    SentenceList sentences;
};

const TopicVocabulary& vocabularyOf(int topicIndex) {
    static const std::array<TopicVocabulary, TopicCount> all = [] {
        std::array<TopicVocabulary, TopicCount> built;
        for (int i = 0; i < TopicCount; ++i) {
            const vocabulary::TopicTexts& texts = textsOf(Topic(i));
            built[i] = {buildWordTable(texts), buildSentenceList(texts)};
        }
        return built;
    }();
    Q_ASSERT(topicIndex >= 0 && topicIndex < TopicCount);
    return all[topicIndex];
}

} // namespace

const WordTable& wordTable(int topicIndex) {
    return vocabularyOf(topicIndex).words;
}

const SentenceList& sentenceList(int topicIndex) {
    return vocabularyOf(topicIndex).sentences;
}

} // namespace wortblick
