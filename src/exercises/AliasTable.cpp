/*
 * Decides whether a click on the scene answers a quiz or test question. A click is right when it
 * hits the asked index, or an index listed for the asked one in the topic's alias row. Each row is
 * text of the form "asked: regions; ...". On the first lookup for any topic, every row is parsed
 * into one hash per topic, keyed by the asked index, whose value is an IndexSet of the other
 * accepted indices. Later calls only read these cached hashes.
 */
#include "AliasTable.h"

#include "content/IndexSet.h"
#include "content/Topic.h"

#include <QHash>
#include <QStringList>
#include <array>

namespace wortblick {

namespace {

// Per topic: "asked: also accepted; ..." Topics without an entry accept only the asked region.
// clang-format off
const std::array<const char*, TopicCount> aliasRows = [] {
    // Value-initialised entries would be null pointers; filling with "" first lets every topic
    // without a row of its own parse to an empty hash, for which isAlias always answers false.
    std::array<const char*, TopicCount> r{};
    r.fill("");
    // Example: "11: 12, 44" means that when 11 is asked, clicks on 12 and 44 count as well. Asking
    // 44 finds no key 44 here, so a click on 11 does not count.
    r[Bathroom] = "0: 2-4; 2: 3-4; 6: 37; 10: 37; 11: 12, 44; 14: 21; 15: 16, 23; 17: 18; "
                  "24: 25-26; 29: 30; 33: 34-36; 37: 43";
    r[LivingRoom] = "2: 41, 53; 4: 21-22, 42-44, 55-57; 5: 45; 6: 54; 7: 31-32; 8: 35, 46; 9: 47; "
                    "10: 48; 14: 33; 21: 55-56; 22: 57; 25: 49-50; 26: 28; 30: 34, 51-52";
    r[Kitchen] = "3: 40-43; 4: 44; 8: 18; 9: 37, 46-49; 10: 45, 50-51; 16: 53-55; 21: 22; "
                 "28: 56-58; 29: 59-61; 34: 63; 35: 64";
    r[Bedroom] = "2: 3, 22, 42-46; 3: 46; 4: 47; 6: 48; 7: 49; 9: 8, 14-15; 11: 10, 12; 23: 65";
    r[DiningRoom] = "3: 40; 4: 11, 31, 59; 7: 56-57; 12: 14, 58; 24: 25; 26: 27; 31: 59";
    r[Family] = "3: 4; 13: 5-6; 14: 9-10; 15: 17; 27: 18-19; 29: 24-25; 30: 32-33; 31: 34; "
                "41: 11, 30-35, 42";
    r[House] = "2: 40, 65, 68; 3: 41; 12: 42-45; 17: 66; 18: 23, 46, 53-54, 67; 19: 47-48; "
               "20: 49-50; 21: 39, 51; 22: 52, 69; 24: 55; 25: 56-57; 26: 58; 28: 59-60; "
               "31: 61; 32: 62-64; 36: 70";
    r[School] = "2: 10, 53-54; 3: 43-49, 57; 4: 10; 9: 52; 17: 39, 55-56; 19: 35, 58-59; "
                "21: 60-76; 24: 14; 30: 33-34; 31: 32";
    r[Body] = "3: 6-7, 40, 60; 4: 41; 5: 42; 6: 7, 40, 60; 7: 60; 8: 43; 12: 44-45; 13: 46; "
              "14: 47; 15: 48; 16: 49; 19: 26, 30, 57; 20: 52; 21: 53; 22: 54; 23: 56; 24: 55; "
              "25: 27-29, 58-59; 28: 58-59; 30: 57; 31: 50-51";
    r[Europe] = "0: 42; 3: 43; 4: 53; 5: 40-41; 7: 66; 10: 44-45, 50; 13: 47; 14: 51-52; 16: 46; "
                "23: 48; 31: 49";
    r[World] = "4: 43, 62; 6: 53; 9: 44; 10: 55; 15: 59; 16: 45, 61; 18: 46; 19: 47; 20: 48; "
               "21: 49; 22: 50; 23: 51; 24: 52";
    r[Musical] = "5: 30, 35; 6: 31-32; 7: 6, 31-33; 16: 34; 20: 36; 21: 37; 23: 38";
    r[Town] = "0: 40; 2: 41; 3: 42-43; 4: 15, 44, 82; 7: 45; 8: 46-61; 9: 62-64; "
              "10: 23, 29-30, 65-68, 87-89; 11: 69-71; 12: 72-76, 93-94; 13: 77-79, 91-92; "
              "14: 80-81; 15: 82; 16: 83; 17: 84; 18: 85; 19: 95-97; 22: 86; 23: 87-89, 91-97; "
              "25: 99";
    r[Clothes] = "38: 11";
    r[FruitAndVeg] = "3: 43; 17: 40; 27: 42";
    r[Road] = "6: 37";
    r[Farm] = "0: 18, 61; 1: 40-42, 62; 4: 43; 5: 4, 43; 6: 4, 60; 7: 59; 10: 44-45; 14: 46-54; "
              "16: 58; 18: 61; 19: 56; 21: 57; 27: 55; 28: 63";
    r[DepStore] = "10: 30-32; 19: 20; 21: 0-7; 22: 8-14; 23: 15-20, 32";
    r[Station] = "8: 30; 14: 31; 19: 35-36; 20: 15, 32-36; 22: 23, 37";
    return r;
}();
// clang-format on

using Aliases = QHash<int, IndexSet>; // asked region -> the other regions accepted

// Splitting skips empty pieces, so a trailing ";" or an empty row adds nothing. A repeated asked
// index replaces the earlier entry, because QHash::insert overwrites. QString::toInt yields 0 for
// text that is not a number, and the colon check is only an assertion, so a malformed entry is not
// rejected in release builds.
Aliases parseAliases(const char* row) {
    Aliases aliases;
    for (const QString& entry : QString::fromLatin1(row).split(';', Qt::SkipEmptyParts)) {
        const int colon = entry.indexOf(':');
        Q_ASSERT(colon > 0);
        aliases.insert(entry.left(colon).trimmed().toInt(),
                       IndexSet::parse(entry.mid(colon + 1).trimmed().toLatin1().constData()));
    }
    return aliases;
}

// The function-local static is built once, thread-safely as C++ guarantees, and parses every
// topic's row on the first call, whichever topic asks. The range check is only an assertion.
const Aliases& aliasesOf(int topicIndex) {
    static const std::array<Aliases, TopicCount> all = [] {
        std::array<Aliases, TopicCount> parsed;
        for (int t = 0; t < TopicCount; ++t)
            parsed[t] = parseAliases(aliasRows[t]);
        return parsed;
    }();
    Q_ASSERT(topicIndex >= 0 && topicIndex < TopicCount);
    return all[topicIndex];
}

} // namespace

// find leaves the hash unchanged, and an asked index without an entry answers false.
bool isAlias(int topicIndex, int asked, int clicked) {
    const Aliases& aliases = aliasesOf(topicIndex);
    const auto it = aliases.find(asked);
    return it != aliases.end() && it->contains(clicked);
}

// The asked index itself is always right, whatever the alias rows hold.
bool isRightAnswer(int topicIndex, int asked, int clicked) {
    return clicked == asked || isAlias(topicIndex, asked, clicked);
}

} // namespace wortblick
