/*
 * Checks the word tables and sentence lists of every topic against the topic catalogue, then pins
 * single entries and sentences whose exact characters matter. For each topic, the word indices
 * reached through its click regions (across all views) decide which entries must exist, and the
 * distinct non-empty words must number the catalogue's word count. Entries lying outside those
 * regions and entries with empty text are compared with fixed per-topic lists. A final sweep over
 * all topics turns each table into a set of (topic, key) places, so that stray blanks and line
 * breaks can only appear at the listed places.
 */
#include "content/Vocabulary.h"
#include "content/RegionClicks.h"
#include "content/TopicCatalogue.h"

#include <QSet>
#include <QTest>

using namespace wortblick;

namespace {

// The indices a topic looks words up by: its click regions, except in Family, whose table
// holds three views of its 15 regions, 15 apart.
QList<int> wordIndicesOf(int topic) {
    // Views form the outer loop and regions the inner one, so a topic with three views yields all
    // regions mapped for view 0, then for view 1, then for view 2; a topic with one view yields
    // its regions in click order.
    const TopicInfo& info = topicInfo(topic);
    QList<int> indices;
    for (int view = 0; view < pointsOfView(topic); ++view)
        for (int region : info.clickRegions)
            indices << wordIndexFromView(topic, region, view);
    return indices;
}

// Both ends are included: range(36, 50) gives 15 indices, and a first above last gives an empty
// list.
QList<int> range(int first, int last) {
    QList<int> indices;
    for (int i = first; i <= last; ++i)
        indices << i;
    return indices;
}

using Place = QPair<int, int>; // topic and region or sentence number

// Every place in all word tables (or all sentence lists) whose text satisfies the predicate.
template <typename Predicate> QSet<Place> wordsWhere(Predicate predicate) {
    // Results go into a set because QSet comparison ignores order, so the expected places can be
    // written in any order.
    QSet<Place> places;
    for (int topic = 0; topic < TopicCount; ++topic) {
        // Each entry's key is the word index and its value the text, so a match records (topic,
        // index).
        const auto& entries = wordTable(topic).entries();
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if (predicate(it.value()))
                places.insert({topic, it.key()});
    }
    return places;
}

template <typename Predicate> QSet<Place> sentencesWhere(Predicate predicate) {
    // Works like wordsWhere but over the sentence lists, recording (topic, sentence number).
    QSet<Place> places;
    for (int topic = 0; topic < TopicCount; ++topic) {
        const SentenceList& sentences = sentenceList(topic);
        for (auto it = sentences.begin(); it != sentences.end(); ++it)
            if (predicate(it.value()))
                places.insert({topic, it.key()});
    }
    return places;
}

} // namespace

class VocabularyTest : public QObject {
    Q_OBJECT
  private slots:
    // One row per topic, named by the topic's form; QMap::value returns an empty list for a topic
    // absent from a map, so unlisted topics expect no missing entries, no stray regions and no
    // empty texts.
    void tablesFitTheCatalogue_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QList<int>>("withoutEntry");  // word indices that name nothing at all
        QTest::addColumn<QList<int>>("beyondRegions"); // entries for indices without a region
        QTest::addColumn<QList<int>>("emptyTexts");    // entries that name nothing
        const QMap<int, QList<int>> withoutEntry{
            {Body, {32}}, {World, {54}}, {FoodAndDrink, range(36, 50)}};
        const QMap<int, QList<int>> beyondRegions{{House, {5, 11}},      {Jobs1, {10}},
                                                  {School, {20}},        {Body, {33}},
                                                  {Transport, {12, 14}}, {Family, range(45, 60)}};
        // The lists are compared element by element with what table.regions() yields, so each must
        // follow that order, not just hold the same indices.
        const QMap<int, QList<int>> emptyTexts{
            {Family, QList<int>{11, 12, 26, 28} + range(43, 60)},
            {House, {5, 11}},
            {Body, {33}},
            {Europe, QList<int>{59, 60, 61, 64, 65, 70, 71}},
            {World, range(35, 39) + QList<int>{56, 57, 58, 60, 63, 64}},
            {Farm, {30, 31, 33}}};
        for (int topic = 0; topic < TopicCount; ++topic)
            QTest::newRow(qPrintable(topicInfo(topic).form))
                << topic << withoutEntry.value(topic) << beyondRegions.value(topic)
                << emptyTexts.value(topic);
    }
    void tablesFitTheCatalogue() {
        QFETCH(int, topic);
        QFETCH(QList<int>, withoutEntry);
        QFETCH(QList<int>, beyondRegions);
        QFETCH(QList<int>, emptyTexts);
        const TopicInfo& info = topicInfo(topic);
        const WordTable& table = wordTable(topic);
        const QList<int> wordIndices = wordIndicesOf(topic);

        QSet<QString> words;
        for (int index : wordIndices) {
            // The two sides must differ: an index not in withoutEntry must have an entry, and a
            // listed one must not; the index is printed on failure.
            QVERIFY2(table.hasEntry(index) != withoutEntry.contains(index),
                     qPrintable(QString::number(index)));
            // value_or turns a missing entry into an empty string, so indices without entries and
            // entries with empty text both stay out of the set, and a word reached from two
            // regions counts once against info.wordCount.
            if (!table.entry(index).value_or(QString()).isEmpty())
                words.insert(*table.entry(index));
        }
        QCOMPARE(words.size(), info.wordCount);

        // Collects table indices that no click region of any view reaches, in the order
        // table.regions() gives them.
        QList<int> beyond;
        for (int index : table.regions())
            if (!wordIndices.contains(index))
                beyond << index;
        QCOMPARE(beyond, beyondRegions);

        QList<int> empty;
        for (int index : table.regions())
            if (table.entry(index)->isEmpty())
                empty << index;
        QCOMPARE(empty, emptyTexts);

        // The sentence numbers must equal the catalogue's sentence indices, in order.
        QCOMPARE(sentenceList(topic).keys(), info.sentences.indices());
    }

    void entries_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("index");
        QTest::addColumn<std::optional<QString>>("entry");
        // A disengaged optional means "no entry at all", while an optional holding an empty string
        // means an entry whose text is empty; the "empty text" and "no entry" rows tell the two
        // apart.
        const std::optional<QString> none;
        const QString empty;
        QTest::newRow("a second part shares the word")
            << int(Bathroom) << 44 << std::optional(QStringLiteral("ein Mann"));
        QTest::newRow("ß kept") << int(Bathroom) << 1
                                << std::optional(QStringLiteral("der Fußboden"));
        QTest::newRow("ss after a short vowel")
            << int(Musical) << 12 << std::optional(QStringLiteral("ein Kontrabass"));
        QTest::newRow("trailing blank kept")
            << int(Shape) << 21 << std::optional(QStringLiteral("ein schwarzer Kreis "));
        QTest::newRow("empty text") << int(Farm) << 30 << std::optional(empty);
        QTest::newRow("no entry") << int(Body) << 32 << none;
        QTest::newRow("word without region")
            << int(Transport) << 14 << std::optional(QStringLiteral("ein Luftkissenboot"));
        QTest::newRow("hidden region keeps its word")
            << int(Sport) << 6 << std::optional(QStringLiteral("Tauchen"));
        QTest::newRow("Town 89 wheel")
            << int(Town) << 89 << std::optional(QStringLiteral("ein Rad"));
        QTest::newRow("Town 90 church")
            << int(Town) << 90 << std::optional(QStringLiteral("eine Kirche"));
        QTest::newRow("Town 91 wheel")
            << int(Town) << 91 << std::optional(QStringLiteral("ein Rad"));
        QTest::newRow("Town 103 church")
            << int(Town) << 103 << std::optional(QStringLiteral("eine Kirche"));
        QTest::newRow("Family 8, Peter")
            << int(Family) << 8 << std::optional(QStringLiteral("seine Tante"));
        QTest::newRow("Family 8, Birgit")
            << int(Family) << familyWordIndex(8, 1) << std::optional(QStringLiteral("Birgit"));
        // Adding 30 reaches region 8 two views on, by the 15-apart layout of Family's table, and
        // there the word differs from view 0's "seine Tante".
        QTest::newRow("Family 8, Robert")
            << int(Family) << 8 + 30 << std::optional(QStringLiteral("seine Tochter"));
        QTest::newRow("full sentence as word")
            << int(Going) << 17 << std::optional(QStringLiteral("Sie gehen zum Schwimmbad."));
    }
    void entries() {
        QFETCH(int, topic);
        QFETCH(int, index);
        QFETCH(std::optional<QString>, entry);
        const std::optional<QString> actual = wordTable(topic).entry(index);
        // Presence is compared first; QCOMPARE returns from the test on failure, so *actual is
        // reached only when both sides hold a value.
        QCOMPARE(actual.has_value(), entry.has_value());
        if (entry)
            QCOMPARE(*actual, *entry);
    }

    void sentences_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("two lines, blank opens the second")
            << int(Europe) << 1
            << QStringLiteral(
                   "Großbritannien besteht aus England,\n Schottland, Wales und Nordirland.");
        QTest::newRow("two lines, blanks on both sides")
            << int(Shops) << 0 << QStringLiteral("Man geht zur Bank, \n wenn man Geld braucht.");
        QTest::newRow("two lines, blank ends the first")
            << int(FruitAndVeg) << 4
            << QStringLiteral("Kartoffeln und Karotten \nwachsen unter der Erde.");
        QTest::newRow("two lines, no blanks")
            << int(Pets) << 4
            << QStringLiteral(
                   "Meerschweinchen, Wüstenspringmäuse,\nHamster und Mäuse sind Nagetiere.");
        QTest::newRow("double blank")
            << int(FoodAndDrink) << 5 << QStringLiteral("Er hat genug gegessen.  Er ist satt.");
        QTest::newRow("ß in a sentence")
            << int(Town) << 1 << QStringLiteral("Die Stufen führen zum Schloss.");
        QTest::newRow("House after the gap")
            << int(House) << 3 << QStringLiteral("Das Meer ist hinter den Hügeln.");
    }
    void sentences() {
        QFETCH(int, topic);
        QFETCH(int, number);
        QFETCH(QString, text);
        // QMap::value returns an empty string for a missing number, so a missing sentence fails
        // the comparison instead of being skipped.
        QCOMPARE(sentenceList(topic).value(number), text);
    }

    // Blanks and line breaks stand only where the texts have them; a stray one from a copy or
    // a reflowed line shows up here.
    void blanksAndLineBreaks() {
        // Only Shape's region 21 may end with a blank, the entry the "trailing blank kept" row
        // also pins.
        QCOMPARE(wordsWhere([](const QString& w) { return w.endsWith(' '); }),
                 (QSet<Place>{{Shape, 21}}));
        // No word may start with a blank, hold a double blank or hold a line break.
        QVERIFY(wordsWhere([](const QString& w) {
                    return w.startsWith(' ') || w.contains("  ") || w.contains('\n');
                }).isEmpty());

        QCOMPARE(sentencesWhere([](const QString& s) { return s.contains("  "); }),
                 (QSet<Place>{{FoodAndDrink, 5}}));
        // These ten sentences are the only two-line ones; adding or removing a break anywhere
        // changes the set and fails the comparison.
        QCOMPARE(sentencesWhere([](const QString& s) { return s.contains('\n'); }),
                 (QSet<Place>{{Pets, 4},
                              {Seasons, 7},
                              {Europe, 1},
                              {Shops, 0},
                              {Shops, 1},
                              {Shops, 2},
                              {Town, 5},
                              {Town, 6},
                              {Town, 7},
                              {FruitAndVeg, 4}}));
        // Every sentence has at most one line break, no leading blank, and ends with a full stop.
        QVERIFY(sentencesWhere([](const QString& s) {
                    return s.count('\n') > 1 || s.startsWith(' ') || !s.endsWith('.');
                }).isEmpty());
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, since these checks touch only data.
QTEST_GUILESS_MAIN(VocabularyTest)
#include "VocabularyTest.moc"
