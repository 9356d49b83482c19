// Every German text a pupil reads, hears or types is written in today's spelling: the words,
// sentences, titles and prompts of the tables, the texts of the general sounds and the writing
// on the scene pictures.
#include "content/SoundNames.h"
#include "content/Topic.h"
#include "content/Vocabulary.h"
#include "exercises/TypedWord.h"
#include "exercises/WritingTables.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

using namespace wortblick;

namespace {

// Spellings given up in 1996, as patterns over a word in small letters.
const QRegularExpression& oldSpelling() {
    static const QRegularExpression pattern(
        QStringLiteral(
            // "ß" after a lone short i or e: ißt, frißt, Imbiß, Eßzimmer, Stewardeß (but heißt,
            // gießt, ließ keep their long vowel or diphthong).
            "(?<![aei])iß|(?<!i)eß"
            // "ß" after a short a, o or u, where the same letters also end long-vowel words
            // (Spaß, groß, Fuß), so these are named.
            "|schloß|geschoß|walroß|(?<![a-zäöü])roß|fluß|nuß|(?<![a-zäöü])kuß|schluß|schuß"
            "|(?<![a-zäöü])(muß|daß|faß|naß|haß|laß)|(?<!s)paß|baß|kompaß|blaß|streß|fitneß"
            "|häßlich|läßt|küßt|wußt"
            // Three equal consonants shortened to two before a vowel.
            "|ballettän|schiffahrt|rolladen|stilleben|brennessel|schwimmeister|kontrollamp"
            // Single words that changed.
            "|känguruh|(?<![a-zäöü])rauh(?!eit)|(?<![a-zäöü])fön|stengel|(?<![a-zäöü])tip(?![a-"
            "zäöü])"
            "|numerier|plazier|(?<![a-zäöü])gemse|greuel|überschwenglich|wieviel(e|en|er|es)?$"
            // Names that are no longer the country's German name.
            "|belorussland"),
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// Phrases that take a capital or are written apart today ("heute Abend", "auf Deutsch",
// "Rad fahren").
const QRegularExpression& oldPhrase() {
    static const QRegularExpression pattern(
        QStringLiteral("\\b(?i:heute|gestern|morgen) (abend|mittag|nachmittag|nacht|morgen)\\b"
                       "|\\bauf (deutsch|englisch|französisch|spanisch|polnisch)\\b"
                       "|\\b(radfahren|autofahren|spazierengehen|maschineschreiben)\\b"),
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// The words of a text written before 1996 and not since, in the order they stand.
QStringList oldSpellingsIn(const QString& text) {
    QStringList found;
    static const QRegularExpression wordPattern(QStringLiteral("[\\w-]+"),
                                                QRegularExpression::UseUnicodePropertiesOption);
    for (const auto& match : wordPattern.globalMatch(text)) {
        const QString word = match.captured().toLower();
        if (oldSpelling().match(word).hasMatch())
            found << match.captured();
    }
    for (const auto& match : oldPhrase().globalMatch(text))
        found << match.captured();
    return found;
}

void collectTexts(const QJsonValue& value, QStringList& texts) {
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            collectTexts(item, texts);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key() == QLatin1String("text") && it.value().isString())
                texts << it.value().toString();
            else
                collectTexts(it.value(), texts);
        }
    }
}

} // namespace

class SpellingTest : public QObject {
    Q_OBJECT
  private slots:
    void recognisesTheOldSpelling_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        const auto row = [](const char* text, QStringList found) {
            QTest::newRow(text) << QString::fromUtf8(text) << found;
        };
        row("Der Panda frißt Blätter.", {"frißt"});
        row("Sie ißt ein Butterbrot.", {"ißt"});
        row("Das Eßzimmer, die Imbißstube", {"Eßzimmer", "Imbißstube"});
        row("eine Stewardeß, ein Walroß, ein Kontrabaß", {"Stewardeß", "Walroß", "Kontrabaß"});
        row("das Schloß im Erdgeschoß", {"Schloß", "Erdgeschoß"});
        row("Ich muß, daß, der Paß", {"muß", "daß", "Paß"});
        row("Ballettänzer, ein Känguruh, der Fön", {"Ballettänzer", "Känguruh", "Fön"});
        row("Wieviel Uhr ist es heute abend?", {"Wieviel", "heute abend"});
        row("Belorussland", {"Belorussland"});
        // Today's spelling, with the ß that stays after a long vowel or a diphthong.
        row("Er heißt, sie gießt Milch, sie schließt, weiß, draußen", {});
        row("der Fußboden, groß, der Spaß, die Straße, ein Strauß, das Maß", {});
        row("frisst, isst, Esszimmer, Schloss, Walross, Kontrabass, Stewardess", {});
        row("Balletttänzer, ein Känguru, ein Föhn, heute Abend, Rad fahren", {});
        row("Russland, Großbritannien, das Gepäckschließfach, Bogenschießen, der Wievielte", {});
    }
    void recognisesTheOldSpelling() {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        QCOMPARE(oldSpellingsIn(text), found);
    }

    // Words, sentences, titles and prompts, each as the program shows or speaks it.
    void tablesUseTodaysSpelling() {
        QStringList faults;
        for (const SoundEntry& sound : requestableSounds())
            for (const QString& word : oldSpellingsIn(sound.text))
                faults << sound.name + ": " + word;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    void speechTextsUseTodaysSpelling() {
        QStringList faults;
        for (const char* name : {"general.tsv", "pronunciation.tsv"}) {
            QFile file(QDir(WORTBLICK_SPEECH_DIR).filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
            for (const QString& line : lines)
                if (!line.startsWith('#'))
                    for (const QString& word :
                         oldSpellingsIn(line.section('\t', 0, 0) + ' ' + line.section('\t', 2)))
                        faults << QString(name) + ": " + word;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    // The writing on the pictures: signs, labels, headings.
    void sceneTextsUseTodaysSpelling() {
        const QDir dir(WORTBLICK_SCENES_DIR);
        const QStringList files = dir.entryList({"*.json"});
        QVERIFY(!files.isEmpty());
        QStringList faults;
        for (const QString& name : files) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QStringList texts;
            collectTexts(QJsonDocument::fromJson(file.readAll()).object(), texts);
            for (const QString& text : texts)
                for (const QString& word : oldSpellingsIn(text))
                    faults << name + ": " + word;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    // The writing exercise marks the word as the pupil learns it at school.
    void writingAcceptsTodaysSpelling_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("region");
        QTest::addColumn<QString>("typed");
        QTest::newRow("Schloss") << int(Town) << 5 << "Schloss";
        QTest::newRow("Walross") << int(Zoo) << 6 << "Walross";
        QTest::newRow("Kontrabass") << int(Musical) << 12 << "Kontrabass";
        QTest::newRow("Stewardess") << int(Jobs1) << 12 << "Stewardess";
        QTest::newRow("Erdgeschoss") << int(DepStore) << 22 << "Erdgeschoss";
        QTest::newRow("Imbissstube") << int(DepStore) << 6 << "Imbissstube";
        QTest::newRow("Belarus") << int(Europe) << 27 << "Belarus";
    }
    void writingAcceptsTodaysSpelling() {
        QFETCH(int, topic);
        QFETCH(int, region);
        QFETCH(QString, typed);
        const WordPresentation shown =
            writingPresentation(topic, region, wordTable(topic).entry(region).value_or(QString()));
        QCOMPARE(shown.expected, typed);
        TypedWord word(shown.expected);
        for (QChar letter : typed)
            word.typeKey(letter.unicode());
        QVERIFY(word.check());
    }
};

QTEST_GUILESS_MAIN(SpellingTest)
#include "SpellingTest.moc"
