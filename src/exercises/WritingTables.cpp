#include "WritingTables.h"

#include "content/IndexSet.h"
#include "content/RegionClicks.h"
#include "content/Topic.h"

#include <array>

namespace wortblick {

namespace {

// Which beginning of the word goes to the label; the rest is typed.
enum class Split {
    Articles,    // "der ", "die ", "das ", "ein ", "eine "
    DerOnly,     // "der "
    DieOnly,     // "die "
    EinOnly,     // "ein ", "eine "
    Measures,    // a measure word with its article ("ein Glas "), else "ein " or "eine "
    Possessive,  // "seine ", "sein ", "ihre ", else four characters; the label names the person
    Body,        // "ihr ", "seine ", else five characters ("sein ", "ihre ")
    Whole,       // nothing: the whole word is typed
    Clock,       // "Es ist " or "Es " of a weather phrase; a clock time is typed whole
    Sentence,    // the subject and a verb of motion ("Sie kommt " + "an.")
    Departments, // the article; some words show more of themselves, "abteilung" shows at once
};

// What stands in front of the split-off part.
enum class LeadIn {
    DasIst, // "Das ist " or, for the plural regions, "Das sind "
    Job,    // "Sie ist " or "Er ist "
    Alone,  // nothing
};

struct PresentationRow {
    Split split = Split::Articles;
    LeadIn leadIn = LeadIn::DasIst;
    const char* plural = "-";
    const char* sound = "gen201.wav";
    const char* pluralSound = "gen202.wav";
    // "regions:sound; ..." chosen before the two above; the first entry that holds the region.
    const char* soundFor = "";
    // Regions whose word is split; nullptr: every region.
    const char* splitOnly = nullptr;
    // Regions whose label is the split-off part alone, without the lead-in.
    const char* alone = "-";
    // A typed part that begins with "zu" has the split-off part alone in front of it.
    bool aloneBeforeZu = false;
    // Job: the regions of women, who get "Sie ist ".
    const char* women = "-";
    // Departments: regions whose label is the word's first nine characters.
    const char* firstNine = "-";
};

// clang-format off
const std::array<PresentationRow, TopicCount> rows = [] {
    std::array<PresentationRow, TopicCount> r{};
    r[Bathroom] = {.plural = "2, 26, 30, 36"};
    r[LivingRoom] = {.plural = "15, 16, 18, 22, 24, 30"};
    r[Kitchen] = {.plural = "5, 18, 22"};
    r[Bedroom] = {.plural = "8, 15, 19, 22, 23"};
    r[DiningRoom] = {.plural = "8, 14, 15"};
    r[Family] = {.split = Split::Possessive, .plural = "13, 14, 27, 29, 41", .sound = "gen203.wav",
                 .pluralSound = "gen204.wav"};
    r[Pets] = {};
    r[House] = {.plural = "2"};
    r[Jobs1] = {.leadIn = LeadIn::Job, .women = "5, 11, 12, 17"};
    r[Jobs2] = {.leadIn = LeadIn::Job, .women = "0, 1, 6, 7, 16, 17"};
    r[Jobs3] = {.leadIn = LeadIn::Job, .women = "0-5"};
    r[School] = {.plural = "6, 14"};
    r[Subjects] = {};
    r[Numbers] = {.split = Split::Whole, .sound = "gen006.wav"};
    r[Shape] = {};
    r[Time] = {.split = Split::Clock, .leadIn = LeadIn::Alone, .sound = "Time/Time002.wav",
               .soundFor = "10-19:Time/Time003.wav"};
    // The lead-in follows the word's group, which the seasons screen knows.
    r[Seasons] = {.split = Split::DerOnly, .sound = "", .alone = "12"};
    r[Body] = {.split = Split::Body, .plural = "6, 16, 21, 28, 29, 31"};
    r[Europe] = {.split = Split::DieOnly, .plural = "19, 38", .sound = "Europe\\Europe002.wav",
                 .pluralSound = "Europe\\Europe002.wav", .alone = "21"};
    r[World] = {.plural = "6", .sound = "World\\World002.wav", .pluralSound = "World\\World002.wav",
                .splitOnly = "6"};
    r[Musical] = {.sound = "Music\\Music002.wav"};
    r[Leisure] = {.split = Split::Whole, .sound = "Leisure\\Leisure002.wav"};
    r[Sport] = {.split = Split::Whole, .sound = "Sport\\Sport002.wav"};
    r[Shops] = {.sound = "Shops/Shops002.wav", .soundFor = "2, 5, 9, 21, 22:gen201.wav"};
    r[Town] = {.plural = "25"};
    r[Clothes] = {.split = Split::EinOnly, .plural = "22, 24, 27, 31-33, 37"};
    r[Transport] = {.sound = "", .pluralSound = "", .aloneBeforeZu = true};
    r[Zoo] = {};
    r[FruitAndVeg] = {.plural = "3, 6, 7, 9, 11, 15, 16, 24-26, 30"};
    r[FoodAndDrink] = {.split = Split::Measures, .plural = "3, 12, 25"};
    r[Road] = {.split = Split::Whole, .leadIn = LeadIn::Alone, .sound = "Road\\Road002.wav"};
    r[Farm] = {.plural = "11, 18, 20, 25, 26", .soundFor = "23:gen203.wav"};
    r[DepStore] = {.split = Split::Departments, .leadIn = LeadIn::Alone, .plural = "1",
                   .soundFor = "21-23:DepStore\\DepStore003.wav", .firstNine = "5, 12"};
    r[Station] = {.plural = "2, 3"};
    r[Going] = {.split = Split::Sentence, .leadIn = LeadIn::Alone, .sound = ""};
    r[Alphabet] = {.split = Split::Whole, .leadIn = LeadIn::Alone, .sound = ""};
    return r;
}();

const std::array<WritingFeedback, TopicCount> feedback = [] {
    std::array<WritingFeedback, TopicCount> f{};
    f[Numbers] = {.rightSound = "gen005.wav", .rightPauseMs = 1400, .thirdWrongSound = "gen007.wav", .thirdWrongPauseMs = 700};
    f[Leisure] = f[Numbers];
    f[Road] = {.rightSound = "Road/Road003.wav", .rightPauseMs = 1400, .thirdWrongSound = "Road/Road004.wav", .thirdWrongPauseMs = 1200};
    return f;
}();

// Where the dialogs stand, in twips below the scene picture's top, and the gap between the
// Writer's label and its box.
struct WriterPlacement {
    int dialogOffset = 9000;
    const char* raised = "-"; // regions for which the dialog stands higher, out of their way
    int raisedOffset = 0;
    int resultOffset = 7905;
    int boxGap = 30;
};

const std::array<WriterPlacement, TopicCount> placements = [] {
    std::array<WriterPlacement, TopicCount> p{};
    p[Bathroom] = {.boxGap = 60};
    p[Europe] = {.dialogOffset = 8910, .raised = "5, 14, 26", .raisedOffset = 6810, .resultOffset = 8805};
    return p;
}();

// By WritingTip.
const TooltipRow tips[] = {
    {{" Help me! ", " Aide-moi! ", "", " Ayuda ", ""}, true},
    {{" Help me! ", " Aide-moi! ", "", " Ayuda ", ""}},
    {{" Help me! ", " aide-moi! ", "", " Ayuda ", ""}},
    {{" Next ", " Suivant ", "", " Siguiente ", ""}},
    {{" You scored %1 out of 30. ", " Tu as marqué %1 sur 30. ", "", " Usted anotó %1 de 30. ", ""}, true},
    {{" Play again? ", " Encore une fois? ", "", " De nuevo? ", ""}, true},
    {{" End ", " Finir ", "", " Terminar ", ""}, true},
};
// clang-format on

bool in(const char* set, int region) {
    return IndexSet::parse(set).contains(region);
}

int prefixLength(const QString& word, std::initializer_list<const char*> prefixes) {
    for (const char* prefix : prefixes)
        if (word.startsWith(QString::fromUtf8(prefix)))
            return int(QString::fromUtf8(prefix).size());
    return 0;
}

// How many characters of the word go to the label.
int splitLength(const PresentationRow& row, int region, const QString& word) {
    if (row.splitOnly && !in(row.splitOnly, region))
        return 0;
    switch (row.split) {
    case Split::Articles:
    case Split::Departments:
        return prefixLength(word, {"der ", "die ", "das ", "ein ", "eine "});
    case Split::DerOnly:
        return prefixLength(word, {"der "});
    case Split::DieOnly:
        return prefixLength(word, {"die "});
    case Split::EinOnly:
        return prefixLength(word, {"ein ", "eine "});
    case Split::Measures:
        return prefixLength(word,
                            {"ein Glas ", "ein Stück ", "ein Paket ", "eine Tasse ", "ein Karton ",
                             "eine Schale ", "eine Portion ", "eine Schüssel ", "ein ", "eine "});
    case Split::Possessive:
        if (const int n = prefixLength(word, {"seine ", "sein ", "ihre "}))
            return n;
        return 4;
    case Split::Body:
        if (const int n = prefixLength(word, {"ihr ", "seine "}))
            return n;
        return 5;
    case Split::Clock:
        return prefixLength(word, {"Es ist ", "Es "});
    case Split::Sentence: {
        const int subject = prefixLength(word, {"Er ", "Sie "});
        const QString rest = word.mid(subject);
        return subject +
               prefixLength(rest, {"geht ", "kommt ", "fährt ", "gehen ", "kommen ", "fahren "});
    }
    case Split::Whole:
        break;
    }
    return 0;
}

QString soundFor(const PresentationRow& row, int region, bool plural) {
    for (const QString& entry : QString::fromUtf8(row.soundFor).split(';', Qt::SkipEmptyParts)) {
        const int colon = entry.indexOf(':');
        if (in(entry.left(colon).trimmed().toLatin1().constData(), region))
            return entry.mid(colon + 1).trimmed();
    }
    return QString::fromUtf8(plural ? row.pluralSound : row.sound);
}

// Family: the person whose point of view the word index belongs to, in the genitive.
QString personOf(int wordIndex) {
    return QString::fromUtf8(familyGenitiveOf(wordIndex));
}

} // namespace

WordPresentation writingPresentation(int topicIndex, int region, const QString& word) {
    Q_ASSERT(topicIndex >= 0 && topicIndex < TopicCount);
    const PresentationRow& row = rows[topicIndex];
    const bool plural = in(row.plural, region);
    WordPresentation p;

    int split = splitLength(row, region, word);
    if (row.split == Split::Departments && in(row.firstNine, region))
        split = 9;
    const QString front = word.left(split);
    p.expected = word.mid(split);

    switch (row.leadIn) {
    case LeadIn::DasIst:
        p.label = plural ? QStringLiteral("Das sind ") : QStringLiteral("Das ist ");
        break;
    case LeadIn::Job:
        p.label = in(row.women, region) ? QStringLiteral("Sie ist ") : QStringLiteral("Er ist ");
        break;
    case LeadIn::Alone:
        break;
    }
    if (in(row.alone, region) || (row.aloneBeforeZu && p.expected.startsWith(QLatin1String("zu"))))
        p.label.clear();
    if (row.split == Split::Possessive)
        p.label += personOf(region);
    else if (row.split == Split::Clock && split == 0)
        p.label = QStringLiteral("Es ist ");
    else
        p.label += front;

    p.leadInSound = soundFor(row, region, plural);
    switch (row.split) {
    case Split::Departments:
        if (split != 9 && p.expected.endsWith(QLatin1String("abteilung"))) {
            p.shownTail = 9;
            p.leadInSound = QStringLiteral("DepStore\\DepStore002.wav");
        }
        break;
    case Split::Sentence:
        if (front.startsWith(QLatin1String("Er ")))
            p.leadInSound = QStringLiteral("Going\\Going002.wav");
        else if (word.startsWith(QLatin1String("Sie geht")) ||
                 word.startsWith(QLatin1String("Sie kommt")))
            p.leadInSound = QStringLiteral("Going\\Going003.wav");
        else if (front.startsWith(QLatin1String("Sie ")))
            p.leadInSound = QStringLiteral("Going\\Going004.wav");
        break;
    default:
        if (row.leadIn == LeadIn::Job)
            p.leadInSound =
                in(row.women, region) ? QStringLiteral("gen206.wav") : QStringLiteral("gen205.wav");
        break;
    }
    return p;
}

const WritingFeedback& writingFeedback(int topicIndex) {
    Q_ASSERT(topicIndex >= 0 && topicIndex < TopicCount);
    return feedback[topicIndex];
}

QString acceptedVariant(const QString& typed) {
    static const std::pair<const char*, const char*> variants[] = {
        {"mit dem Computer spielen", "auf dem Computer spielen"},
        {"Skifahren", "Skilaufen"},
        {"Fliesen", "Kacheln"},
        {"Cafe", "Café"},
        {"Magen", "Bauch"},
    };
    for (const auto& [variant, word] : variants)
        if (typed == QString::fromUtf8(variant))
            return QString::fromUtf8(word);
    return typed;
}

int writerDialogOffset(int topicIndex, int region) {
    const WriterPlacement& place = placements.at(topicIndex);
    return in(place.raised, region) ? place.raisedOffset : place.dialogOffset;
}

int writerFormOffset(int topicIndex) {
    return placements.at(topicIndex).resultOffset;
}

int writerBoxGap(int topicIndex) {
    return placements.at(topicIndex).boxGap;
}

const TooltipRow& writingTooltip(WritingTip tip) {
    return tips[int(tip)];
}

} // namespace wortblick
