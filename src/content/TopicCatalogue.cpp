/*
 * Holds the fixed description of every topic as one row of text and numbers, and turns the rows
 * into TopicInfo values on the first call to topicInfo. Later calls return references into that
 * one built array, which lives until the program ends. Region and sentence lists are written as
 * range text such as "0-4, 6-10" and parsed once by IndexSet::parse into the sets that markOf and
 * the screens query. The file also lists sound names that lie outside a topic's numbered stem: the
 * general sounds at the root of the Sounds folder, and the extra numbered sounds of single topics,
 * both spelled exactly as the program requests them.
 */
#include "TopicCatalogue.h"

#include <QStringList>
#include <array>

namespace wortblick {

namespace {

struct TopicRow {
    // Slot of this row in the built catalogue; buildCatalogue places each row by this value, not
    // by its position in rows.
    int topicIndex;
    const char* form;
    const char* title;
    // Column and row of the topic's title on the index page; the columns used here are 1 to 3.
    int indexColumn;
    int indexRow;
    // Sound folder and file prefix joined by a backslash. TopicInfo::soundName appends a number
    // and ".wav", so "Bathroom\Bath" with "001" names Bathroom\Bath001.wav, and soundFolder takes
    // the part before the first backslash.
    const char* soundStem;
    // Picture name below the Pictures folder; Numbers and Alphabet give "" and so have no
    // background.
    const char* background;
    // Regions that react to a click, in range text. There can be more of them than wordCount,
    // since several regions may share one word text; Bathroom, for example, has 45 regions for 35
    // words.
    const char* clickRegions;
    // Regions drawn with a frame. A region listed both here and under arrows counts as an arrow,
    // because markOf tests arrows first.
    const char* framedRegions;
    const char* arrowRegions;
    // Number of distinct word texts, not of regions.
    int wordCount;
    // Numbers of the sentences the topic presents, in range text; House leaves out sentence 2, and
    // School leaves out sentence 5.
    const char* sentences;
    SentenceStyle sentenceStyle;
    // For picture-style sentences, TopicInfo::sentencePicture joins stem, number and extension, so
    // Pets sentence 3 shows Pets\pets3.gif. Both fields are empty for the other styles.
    const char* sentencePictureStem;
    const char* sentencePictureExtension;
    // Pause in milliseconds for the sentence presentation; it is 0 for Alphabet, whose sentence
    // style is None.
    int sentencePauseMs;
};

// clang-format off
const TopicRow rows[TopicCount] = {
    {0, "Bathroom", "Das Badezimmer", 1, 6, "Bathroom\\Bath", "Bathroom\\Background.bmp",
     "0-44", "10, 19-24, 26-32, 36-38, 40-42", "0-2, 5-9, 11, 13-15, 17, 33, 39", 35, "0-7", SentenceStyle::Frames, "", "", 1800},
    {1, "LivingRoom", "Das Wohnzimmer", 1, 2, "LivingRoom\\Living", "Living\\Background.jpg",
     "0-35, 41-57", "6-20, 23-30", "0-5, 21-22", 31, "0-7", SentenceStyle::Frames, "", "", 2000},
    {2, "Kitchen", "Die Küche", 1, 3, "Kitchen\\Kitchen", "Kitchen\\Background.jpg",
     "0-37, 40-51, 53-64", "7-8, 12-14, 18-19, 22-27, 29, 31-36", "0-6, 9-11, 15-17, 20-21, 28", 37, "0-7", SentenceStyle::Frames, "", "", 2000},
    {3, "Bedroom", "Das Schlafzimmer", 1, 5, "Bedroom\\Bedroom", "Bedroom\\Background.jpg",
     "0-31, 41-65", "7, 9-17, 19-31", "0-6, 8, 18", 33, "0-7", SentenceStyle::Frames, "", "", 1500},
    {4, "DiningRoom", "Das Esszimmer", 1, 4, "DiningRoom\\Dining", "DiningRoom\\Background.bmp",
     "0-33, 40-59", "6-10, 13-14, 16-30, 32", "2-5, 11-12, 15, 31", 37, "0-7", SentenceStyle::Frames, "", "", 2000},
    {5, "Family", "Die Familie", 1, 7, "Family\\Family", "Family\\Background.bmp",
     "0-14", "0-14", "-", 34, "0-7", SentenceStyle::Own, "", "", 2200},
    {6, "Pets", "Haustiere", 1, 8, "Pets\\Pets", "Pets\\Background.bmp",
     "0-20", "0-20", "-", 21, "0-7", SentenceStyle::Picture, "Pets\\pets", ".gif", 2500},
    {7, "House", "Das Haus und der Garten", 1, 1, "House\\House", "House\\Background.jpg",
     "0-4, 6-10, 12-36, 39-70", "6-8, 10, 12-15, 19, 21, 26-31, 33-36", "0-4, 16-18, 20, 22-25, 32", 35, "0-1, 3-7", SentenceStyle::Frames, "", "", 2400},
    {8, "Jobs1", "Berufe 1", 1, 9, "Jobs1\\Jobs1", "Jobs1\\Background.bmp",
     "0-9, 11-19", "0-9, 11-19", "-", 19, "0-7", SentenceStyle::Picture, "Jobs1\\Jobs1", ".bmp", 2000},
    {9, "Jobs2", "Berufe 2", 1, 10, "Jobs2\\Jobs2", "Jobs2\\Background.bmp",
     "0-14, 16-18", "0-14, 16-18", "-", 18, "0-7", SentenceStyle::Picture, "Jobs2\\Jobs2", ".bmp", 2000},
    {10, "Jobs3", "Berufe 3", 1, 11, "Jobs3\\Jobs3", "Jobs3\\Background.bmp",
     "0-6, 8-18", "0-6, 8-18", "-", 18, "0-7", SentenceStyle::Picture, "Jobs3\\Jobs3", ".bmp", 2000},
    {11, "School", "Das Klassenzimmer", 2, 1, "School\\School", "School\\Background.bmp",
     "0-10, 13-19, 21-35, 39-49, 52-76", "4-9, 13-16, 22-28, 31", "0, 2-3, 17-19, 21, 29-30", 29, "0-4, 6-7", SentenceStyle::Frames, "", "", 2000},
    {12, "Subjects", "Schulfächer", 2, 2, "Subjects\\Subjects", "Subjects\\Background.bmp",
     "0-18", "0-18", "-", 19, "0-7", SentenceStyle::Picture, "Subjects\\Subjects2", ".bmp", 2500},
    {13, "Numbers", "Zahlen", 2, 3, "Numbers\\Numbers", "",
     "0-53", "0-53", "-", 54, "0-7", SentenceStyle::Picture, "Numbers\\Number", ".gif", 1500},
    {14, "Shape", "Formen und Farben", 2, 5, "Shape\\Shape", "Shape\\Background.bmp",
     "0-23", "0-23", "-", 24, "0-7", SentenceStyle::Picture, "Shape\\Shapes", ".gif", 2500},
    {15, "Time", "Uhrzeit und Wetter", 2, 6, "Time\\Time", "Time\\Background.bmp",
     "0-19", "0-19", "-", 20, "0-7", SentenceStyle::Picture, "Time\\weather", ".gif", 1500},
    {16, "Seasons", " Jahreszeiten, Monate, Tage und Daten", 2, 7, "Seasons\\Seasons", "Seasons\\Background.bmp",
     "0-42", "0-42", "-", 43, "0-7", SentenceStyle::Picture, "Seasons\\Seasons", ".gif", 3500},
    {17, "Body", "Der Körper", 2, 8, "Body\\Body", "Body\\Background.bmp",
     "0-32, 40-60", "-", "0-31", 32, "0-7", SentenceStyle::Picture, "Body\\Body", ".gif", 1800},
    {18, "Europe", "Europa", 2, 9, "Europe\\Europe", "Europe\\Background.bmp",
     "0-71", "-", "0-34", 46, "0-7", SentenceStyle::Picture, "Europe\\Europe", ".gif", 2000},
    {19, "World", "Die Welt", 2, 10, "World\\World", "World\\Background.bmp",
     "0-64", "-", "4-34", 35, "0-7", SentenceStyle::Picture, "World\\World", ".gif", 1500},
    {20, "Musical", "Musik", 2, 11, "Music\\Music", "Music\\Background.bmp",
     "0-23, 30-38", "0-23", "-", 24, "0-7", SentenceStyle::Picture, "Music\\Music", ".gif", 1500},
    {21, "Leisure", "Freizeit", 2, 12, "Leisure\\Leisure", "Leisure\\Background.bmp",
     "0-24", "0-24", "-", 25, "0-7", SentenceStyle::Picture, "Leisure\\Leisure", ".bmp", 1500},
    {22, "Sport", "Sport", 2, 13, "Sport\\Sport", "Sport\\Background.bmp",
     "0-29", "0-29", "-", 30, "0-7", SentenceStyle::Picture, "Sport\\Sports", ".gif", 2000},
    {23, "Shops", "Die Geschäfte", 3, 2, "Shops\\Shops", "Shops\\Background.bmp",
     "0-3, 5-10, 12-13, 15, 17-18, 20-22", "0-3, 5-10, 12-13, 15, 17-18, 20-22", "-", 18, "0-7", SentenceStyle::Frames, "", "", 2500},
    {24, "Town", "In der Stadt", 3, 1, "Town\\Town", "Town\\Background.bmp",
     "0-99, 101-103", "5-6, 14-21, 23", "0-4, 7-13, 22, 24-26", 29, "0-7", SentenceStyle::Frames, "", "", 2000},
    {25, "Clothes", "Das Kleidergeschäft", 3, 4, "Clothes\\Clothes", "Clothes\\Background.bmp",
     "0-40", "0-10, 12-40", "-", 40, "0-7", SentenceStyle::Picture, "Clothes\\clothes", ".gif", 1500},
    {26, "Transport", "Verkehrsmittel", 3, 7, "Transport\\Transport", "Transport\\Background.bmp",
     "0-11, 13, 15-22", "0-11, 13, 15-22", "-", 21, "0-7", SentenceStyle::Picture, "Transport\\transport", ".gif", 1500},
    {27, "Zoo", "Der Zoo", 3, 12, "Zoo\\Zoo", "Zoo\\Background.bmp",
     "0-25", "0-25", "-", 26, "0-7", SentenceStyle::Picture, "Zoo\\Zoo", ".gif", 1500},
    {28, "FruitAndVeg", "Obst und Gemüse", 3, 5, "FruitAndVeg\\FruitAndVeg", "FruitAndVeg\\Background.bmp",
     "0-30, 40, 42-43", "0-30", "-", 31, "0-7", SentenceStyle::Picture, "FruitAndVeg\\fruit", ".gif", 1500},
    {29, "FoodAndDrink", "Das Restaurant", 3, 6, "FoodAndDrink\\FoodAndDrink", "FoodAndDrink\\Background.jpg",
     "0-50", "0-35", "-", 36, "0-7", SentenceStyle::Picture, "FoodAndDrink\\FoodAndDrink", ".gif", 2000},
    {30, "Road", "Unterwegs", 3, 10, "Road\\Road", "Road\\Background.bmp",
     "0-39", "0-36, 39", "-", 40, "0-7", SentenceStyle::Frames, "", "", 1500},
    {31, "Farm", "Der Bauernhof", 3, 11, "Farm\\Farm", "Farm\\Background.bmp",
     "0-33, 40-63", "2-4, 6-8, 10-12, 15-16, 19-23, 25-26", "0-1, 5, 9, 13-14, 17-18, 24, 27-29", 30, "0-7", SentenceStyle::Picture, "Farm\\Farm", ".gif", 1500},
    {32, "DepStore", "Das Kaufhaus", 3, 3, "DepStore\\DepStore", "DepStore\\Background.bmp",
     "0-23, 30-32", "0-23", "-", 24, "0-7", SentenceStyle::Frames, "", "", 1500},
    {33, "Station", "Der Bahnhof", 3, 8, "Station\\Station", "Station\\Background.bmp",
     "0-23, 30-37", "0-22", "-", 24, "0-7", SentenceStyle::Picture, "Station\\Station", ".gif", 1500},
    {34, "Going", "Wohin?", 3, 9, "Going\\Going", "Going\\Background.bmp",
     "0-17", "0-18", "-", 18, "0-7", SentenceStyle::Frames, "", "", 1500},
    {35, "Alphabet", "Das Alphabet", 2, 4, "Alphabet\\Alphabet", "",
     "0-25", "0-25", "-", 26, "-", SentenceStyle::None, "", "", 0},
};
// clang-format on

std::array<TopicInfo, TopicCount> buildCatalogue() {
    // Entries stay default-constructed for any topic index that no row names; the rows cover 0..35
    // once each.
    std::array<TopicInfo, TopicCount> catalogue;
    for (const TopicRow& row : rows) {
        // Only the range is asserted, and only in debug builds. A second row with the same
        // topicIndex would overwrite the first row's entry.
        Q_ASSERT(row.topicIndex >= 0 && row.topicIndex < TopicCount);
        TopicInfo& info = catalogue[row.topicIndex];
        info.topicIndex = row.topicIndex;
        // fromUtf8 keeps umlauts such as the ü in "Die Küche" intact; the leading blank of topic
        // 16's title is kept as shown.
        info.form = QString::fromUtf8(row.form);
        info.title = QString::fromUtf8(row.title);
        info.indexColumn = row.indexColumn;
        info.indexRow = row.indexRow;
        info.soundStem = QString::fromUtf8(row.soundStem);
        info.background = QString::fromUtf8(row.background);
        // Each range text becomes an IndexSet once here, so later membership tests need no
        // reparsing.
        info.clickRegions = IndexSet::parse(row.clickRegions);
        info.framedRegions = IndexSet::parse(row.framedRegions);
        info.arrowRegions = IndexSet::parse(row.arrowRegions);
        info.wordCount = row.wordCount;
        info.sentences = IndexSet::parse(row.sentences);
        info.sentenceStyle = row.sentenceStyle;
        info.sentencePictureStem = QString::fromUtf8(row.sentencePictureStem);
        info.sentencePictureExtension = QString::fromUtf8(row.sentencePictureExtension);
        info.sentencePauseMs = row.sentencePauseMs;
    }
    return catalogue;
}

} // namespace

// Arrow outranks Frame because arrowRegions is tested first. Bathroom example: region 0 is Arrow,
// region 10 is Frame, and region 3 is in neither set, so it gets Mark::None, as does any region
// outside both sets.
Mark TopicInfo::markOf(int region) const {
    if (arrowRegions.contains(region))
        return Mark::Arrow;
    if (framedRegions.contains(region))
        return Mark::Frame;
    return Mark::None;
}

// The first call builds the catalogue; a function-local static is initialized once, even if
// several threads make that first call. Q_ASSERT checks the index only in debug builds, so callers
// must pass 0..TopicCount-1.
const TopicInfo& topicInfo(int topicIndex) {
    static const std::array<TopicInfo, TopicCount> catalogue = buildCatalogue();
    Q_ASSERT(topicIndex >= 0 && topicIndex < TopicCount);
    return catalogue[topicIndex];
}

// Seven fixed gen00x names, eleven score names and thirteen further fixed names: 31 in all, in the
// letter case in which they are requested.
QStringList generalSoundNames() {
    QStringList names{"gen001.wav", "gen002.wav", "gen003.wav", "gen004.wav",
                      "gen005.wav", "gen006.wav", "gen007.wav"};
    // Scores 0 to 10 give gen100.wav to gen110.wav. arg pads the score to two digits with zeros,
    // so score 3 gives gen103.wav.
    for (int score = 0; score <= 10; ++score)
        names << QStringLiteral("gen1%1.wav").arg(score, 2, 10, QLatin1Char('0'));
    names << "gen201.wav"
          << "gen202.wav"
          << "gen203.wav"
          << "gen204.wav"
          << "gen205.wav"
          << "gen206.wav"
          << "gen207.wav"
          << "gen207a.wav"
          << "Uhu.wav"
          << "Click.wav"
          << "ABC-song.wav"
          << "Music.wav"
          << "Blank.wav";
    return names;
}

// Expands the topic's rows into numbered names; a topic with no row gets an empty list.
QStringList furtherTopicSoundNames(int topicIndex) {
    // The lead-ins and remarks of single topics, as the screens ask for them ("%1" a number).
    struct FurtherSounds {
        Topic topic;
        const char* pattern;
        // first and last bound %1 inclusively, so Seasons' row (2 to 9) gives eight names,
        // Seasons002.wav to Seasons009.wav.
        int first;
        int last;
    };
    // clang-format off
    static const FurtherSounds rows[] = {
        {DepStore, "DepStore\\DepStore00%1.wav", 2, 3},
        {Europe,   "Europe\\Europe00%1.wav", 2, 2},
        {Going,    "Going\\Going00%1.wav", 2, 4},
        {Leisure,  "Leisure\\Leisure00%1.wav", 2, 2},
        {Musical,  "Music\\Music00%1.wav", 2, 2},
        {Road,     "Road\\Road00%1.wav", 2, 2},
        {Road,     "Road/Road00%1.wav", 3, 4},
        {Seasons,  "Seasons\\Seasons00%1.wav", 2, 9},
        {Shops,    "Shops/Shops00%1.wav", 2, 2},
        {Sport,    "Sport\\Sport00%1.wav", 2, 2},
        {Time,     "Time/Time00%1.wav", 2, 3},
        {World,    "World\\World00%1.wav", 2, 2},
    };
    // clang-format on
    QStringList names;
    // Every row of the topic contributes, in the order of rows. The unscoped Topic converts to int
    // for the comparison. Road's two rows give Road\Road002.wav, then Road/Road003.wav and
    // Road/Road004.wav, each keeping the separator its pattern holds.
    for (const FurtherSounds& row : rows)
        if (row.topic == topicIndex)
            for (int n = row.first; n <= row.last; ++n)
                names << QString::fromLatin1(row.pattern).arg(n);
    return names;
}

} // namespace wortblick
