#include "Vocabulary.h"

#include "IndexSet.h"
#include "Topic.h"
#include "vocabulary/TopicTexts.h"

#include <array>

namespace wortblick {

namespace {

// Each topic's texts, in the order of the topics.
const vocabulary::TopicTexts* const textsByTopic[TopicCount] = {
    /* Bathroom    */ &vocabulary::bathroom,
    /* LivingRoom  */ &vocabulary::livingRoom,
    /* Kitchen     */ &vocabulary::kitchen,
    /* Bedroom     */ &vocabulary::bedroom,
    /* DiningRoom  */ &vocabulary::diningRoom,
    /* Family      */ &vocabulary::family,
    /* Pets        */ &vocabulary::pets,
    /* House       */ &vocabulary::house,
    /* Jobs1       */ &vocabulary::jobs1,
    /* Jobs2       */ &vocabulary::jobs2,
    /* Jobs3       */ &vocabulary::jobs3,
    /* School      */ &vocabulary::school,
    /* Subjects    */ &vocabulary::subjects,
    /* Numbers     */ &vocabulary::numbers,
    /* Shape       */ &vocabulary::shape,
    /* Time        */ &vocabulary::time,
    /* Seasons     */ &vocabulary::seasons,
    /* Body        */ &vocabulary::body,
    /* Europe      */ &vocabulary::europe,
    /* World       */ &vocabulary::world,
    /* Musical     */ &vocabulary::musical,
    /* Leisure     */ &vocabulary::leisure,
    /* Sport       */ &vocabulary::sport,
    /* Shops       */ &vocabulary::shops,
    /* Town        */ &vocabulary::town,
    /* Clothes     */ &vocabulary::clothes,
    /* Transport   */ &vocabulary::transport,
    /* Zoo         */ &vocabulary::zoo,
    /* FruitAndVeg */ &vocabulary::fruitAndVeg,
    /* FoodAndDrink*/ &vocabulary::foodAndDrink,
    /* Road        */ &vocabulary::road,
    /* Farm        */ &vocabulary::farm,
    /* DepStore    */ &vocabulary::depStore,
    /* Station     */ &vocabulary::station,
    /* Going       */ &vocabulary::going,
    /* Alphabet    */ &vocabulary::alphabet,
};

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
            const vocabulary::TopicTexts& texts = *textsByTopic[i];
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
