#include "PromptWording.h"

#include "IndexSet.h"
#include "RegionClicks.h"
#include "Topic.h"

#include <QMap>
#include <array>

namespace wortblick {

namespace {

enum class Form {
    Plain,        // verb, word, ". "
    Quoted,       // verb, "word", ". "
    ClockQuoted,  // as Quoted, with "Es ist " before the clock times (regions above 9)
    QuotedNoStop, // verb, "word", " " (the words are sentences with their own full stop)
    None,         // no written prompt
};

enum class Rewrite {
    Articles, // "einen " for the listed regions, fixed texts, "der " to "den " where asked for
    Family,   // the possessive becomes the genitive of the person whose view the index is
    Jobs,     // the article goes into the verb (" Suche einen "), with an ending for some nouns
    Seasons,  // "der erste" becomes "den ersten"
    Body,     // "sein " becomes "seinen ", "ihr " becomes "ihren " for the listed regions
};

struct PromptRule {
    const char* verb = " Finde ";
    Form form = Form::Plain;
    Rewrite rewrite = Rewrite::Articles;
    const char* einen = "-";       // regions whose article ("ein " or "der ") becomes "einen "
    bool derToDen = false;         // any other "der " becomes "den "
    bool einenForAllEin = false;   // every "ein " becomes "einen " (except the listed regions)
    const char* einenExcept = "-"; //
    const char* fixed = "";        // "region:text; ..." replaces the rewritten word
    const char* addEn = "-";       // regions whose rewritten word gets "en" at its end
    const char* addN = "-";        // regions whose rewritten word gets "n"
    const char* keep = "-";        // Jobs: regions that keep their word and the plain verb
    const char* otherVerb = "";    // the verb of the regions in otherVerbRegions
    const char* otherVerbRegions = "-";
    bool quoteZu = false;     // a word beginning with "zu" goes between quotation marks
    const char* seinen = "-"; // Body
    const char* ihren = "-";  // Body
    bool recorded = true;     // the prompt has recordings of its own
};

// clang-format off
const std::array<PromptRule, TopicCount> rules = [] {
    std::array<PromptRule, TopicCount> r{};
    r[Bathroom] = {.einen = "9, 11, 14, 21, 24, 31, 37, 40, 41", .derToDen = true};
    r[LivingRoom] = {.einen = "4-6, 8, 10, 19", .derToDen = true, .fixed = "7:einen Jungen"};
    r[Kitchen] = {.verb = " Suche ", .einen = "10, 14, 17, 19, 24, 26, 28, 29, 34", .derToDen = true,
                  .fixed = "16:einen Jungen"};
    r[Bedroom] = {.einen = "6, 11, 17, 21, 24", .derToDen = true, .addEn = "21"};
    r[DiningRoom] = {.verb = " Suche ", .einen = "5, 7, 18, 19", .derToDen = true};
    r[Family] = {.rewrite = Rewrite::Family, .fixed = "1:Peters Schwester"};
    r[Pets] = {.verb = " Suche ", .einen = "1, 4, 7-9, 15, 17, 20", .derToDen = true,
               .fixed = "18:einen Welpen"};
    r[House] = {.einen = "19, 26-29, 31, 33, 34, 36", .derToDen = true};
    r[Jobs1] = {.verb = " Suche ", .rewrite = Rewrite::Jobs, .addEn = "1, 2", .addN = "4, 9"};
    r[Jobs2] = {.verb = " Suche ", .rewrite = Rewrite::Jobs, .addEn = "3, 18", .keep = "7"};
    r[Jobs3] = {.rewrite = Rewrite::Jobs, .addEn = "10, 11, 16, 17"};
    r[School] = {.verb = " Suche ", .einen = "3, 5, 7, 9, 16, 21, 23-25, 27, 31", .derToDen = true,
                 .otherVerb = " Finde ", .otherVerbRegions = "6"};
    r[Subjects] = {};
    r[Numbers] = {.recorded = false};
    r[Shape] = {.verb = " Suche ", .fixed = "1:einen grünen Kreis; 6:einen braunen Kreis; "
                "11:einen roten Kreis; 16:einen weißen Kreis; 21:einen schwarzen Kreis"};
    r[Time] = {.form = Form::ClockQuoted, .recorded = false};
    r[Seasons] = {.verb = " Suche ", .rewrite = Rewrite::Seasons};
    r[Body] = {.rewrite = Rewrite::Body, .seinen = "0, 1, 4, 7-9, 15, 17", .ihren = "25"};
    r[Europe] = {};
    r[World] = {};
    r[Musical] = {.verb = " Suche ", .einen = "12, 19"};
    r[Leisure] = {.form = Form::Quoted, .recorded = false};
    r[Sport] = {};
    r[Shops] = {.verb = " Suche ", .einen = "2, 3, 13, 20"};
    r[Town] = {.verb = " Suche ", .einen = "1, 6, 7, 9-11, 13, 14, 19-21", .derToDen = true};
    r[Clothes] = {.einenForAllEin = true, .einenExcept = "0, 21, 29, 38"};
    r[Transport] = {.verb = " Suche ", .einen = "2, 11, 16, 17, 19, 21", .quoteZu = true};
    r[Zoo] = {.verb = " Suche ", .einen = "1, 5, 8, 9, 11, 12, 14, 17, 20-23",
              .fixed = "7:einen Elefanten; 16:einen Leoparden; 19:einen Affen; 24:einen Löwen; "
              "25:den Eingang", .addEn = "1, 14"};
    r[FruitAndVeg] = {.verb = " Suche ", .einen = "0, 2, 19, 21-23"};
    r[FoodAndDrink] = {.verb = " Suche ", .einen = "1, 29"};
    r[Road] = {.form = Form::Quoted, .recorded = false};
    r[Farm] = {.einen = "3, 7, 9, 13, 16, 19, 22, 27", .derToDen = true, .addN = "23"};
    r[DepStore] = {.einen = "14, 20", .derToDen = true, .fixed = "21:den ersten Stock"};
    r[Station] = {.einen = "5, 13-15, 16, 17, 18, 21", .derToDen = true,
                  .fixed = "19:einen Kunden; 20:einen Reisenden", .addEn = "16, 17"};
    r[Going] = {.form = Form::QuotedNoStop, .recorded = false};
    r[Alphabet] = {.form = Form::None, .recorded = false};
    return r;
}();
// clang-format on

bool in(const char* set, int region) {
    return IndexSet::parse(set).contains(region);
}

QString fixedText(const char* fixed, int region) {
    for (const QString& item : QString::fromUtf8(fixed).split(';', Qt::SkipEmptyParts)) {
        const int colon = item.indexOf(':');
        if (item.left(colon).trimmed().toInt() == region)
            return item.mid(colon + 1).trimmed();
    }
    return {};
}

// Peter (word indices 0-14), Birgit (15-29) or Robert (30 and above), in the genitive.
QString familyText(int wordIndex, const QString& word) {
    const char* genitive = familyGenitiveOf(wordIndex);
    int possessive = 4;
    if (word.startsWith(QLatin1String("seine ")))
        possessive = 6;
    else if (word.startsWith(QLatin1String("sein ")) || word.startsWith(QLatin1String("ihre ")))
        possessive = 5;
    QString relative = word.mid(possessive);
    // "Neffe" takes an n as the object of "Finde".
    if (relative == QLatin1String("Neffe"))
        relative += 'n';
    return QLatin1String(genitive) + relative;
}

QString articlesText(const PromptRule& rule, int region, const QString& word) {
    if (in(rule.einen, region))
        return QStringLiteral("einen ") + word.mid(4);
    if (rule.einenForAllEin && word.startsWith(QLatin1String("ein ")) &&
        !in(rule.einenExcept, region))
        return QStringLiteral("einen ") + word.mid(4);
    if (rule.derToDen && word.startsWith(QLatin1String("der ")))
        return QStringLiteral("den ") + word.mid(4);
    if (rule.quoteZu && word.startsWith(QLatin1String("zu")))
        return '"' + word + '"';
    return word;
}

} // namespace

QString quizPromptText(int topicIndex, int region, const QString& word) {
    Q_ASSERT(topicIndex >= 0 && topicIndex < TopicCount);
    const PromptRule& rule = rules[topicIndex];
    QString verb = QString::fromUtf8(rule.verb);
    if (in(rule.otherVerbRegions, region))
        verb = QString::fromUtf8(rule.otherVerb);

    QString text = word;
    switch (rule.rewrite) {
    case Rewrite::Articles:
        text = articlesText(rule, region, word);
        break;
    case Rewrite::Family:
        text = familyText(region, word);
        break;
    case Rewrite::Jobs:
        if (!in(rule.keep, region) && !word.startsWith(QLatin1String("eine"))) {
            verb += QStringLiteral("einen ");
            text = word.mid(4);
        }
        break;
    case Rewrite::Seasons:
        if (word.startsWith(QLatin1String("der ")))
            text = QStringLiteral("den ") + word.mid(4) + 'n';
        break;
    case Rewrite::Body:
        if (in(rule.seinen, region))
            text = QStringLiteral("seinen ") + word.mid(5);
        else if (in(rule.ihren, region))
            text = QStringLiteral("ihren ") + word.mid(4);
        break;
    }
    if (const QString fixed = fixedText(rule.fixed, region); !fixed.isEmpty())
        text = fixed;
    if (in(rule.addEn, region))
        text += QStringLiteral("en");
    if (in(rule.addN, region))
        text += 'n';

    switch (rule.form) {
    case Form::Plain:
        return verb + text + QStringLiteral(". ");
    case Form::Quoted:
        return verb + '"' + text + QStringLiteral("\". ");
    case Form::ClockQuoted:
        return verb + '"' + (region > 9 ? QStringLiteral("Es ist ") : QString()) + text +
               QStringLiteral("\". ");
    case Form::QuotedNoStop:
        return verb + '"' + text + QStringLiteral("\" ");
    case Form::None:
        break;
    }
    return {};
}

QString spokenPromptText(int topicIndex, int region, const QString& word) {
    return quizPromptText(topicIndex, region, word).remove('"').trimmed();
}

bool hasPromptRecordings(int topicIndex) {
    Q_ASSERT(topicIndex >= 0 && topicIndex < TopicCount);
    return rules[topicIndex].recorded;
}

} // namespace wortblick
