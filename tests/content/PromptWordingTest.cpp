/*
 * Tests how German quiz prompts are worded from a topic, a region index and the word shown there.
 * The verb, Finde or Suche, depends on the topic and sometimes on the region. Articles and some
 * nouns are declined, Family replaces possessives with a person's name, and the spoken-word topics
 * put the word in quotes. spokenPromptText gives the same prompt without outer blanks or quotation
 * marks. hasPromptRecordings tells which topics have recorded prompts.
 */
#include "content/PromptWording.h"
#include "content/Topic.h"

#include <QTest>

using namespace wortblick;

// The words are small fixtures in the forms of the word tables; the rules look only at their
// beginnings and at the region index.
class PromptWordingTest : public QObject {
    Q_OBJECT
  private slots:
    void writtenPrompt_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("region");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("prompt");
        // Names and texts go through fromUtf8, so umlauts and ß compare equal with the function's
        // output.
        auto row = [](const char* name, int topic, int region, const char* word,
                      const char* prompt) {
            QTest::newRow(name) << topic << region << QString::fromUtf8(word)
                                << QString::fromUtf8(prompt);
        };
        // der -> den, einen for listed regions (their article may be "ein " or "der ").
        row("der to den", Bathroom, 0, "der Fußboden", " Finde den Fußboden. ");
        row("einen from ein", Bathroom, 37, "ein Kamm", " Finde einen Kamm. ");
        row("einen from der", Bathroom, 9, "der Spiegel", " Finde einen Spiegel. ");
        // die and plural words need no change in the accusative, so they pass through as written.
        row("die stays", Bathroom, 20, "die Badewanne", " Finde die Badewanne. ");
        row("plural stays", Bathroom, 2, "Wasserhähne", " Finde Wasserhähne. ");
        // Some regions have a fixed prompt: LivingRoom's region 7 declines Junge to Jungen as well
        // as changing the article.
        row("fixed text", LivingRoom, 7, "ein Junge", " Finde einen Jungen. ");
        row("verb Suche", Kitchen, 16, "ein Junge", " Suche einen Jungen. ");
        row("School verb by region", School, 6, "die Bücher", " Finde die Bücher. ");
        row("School other verb", School, 3, "ein Stuhl", " Suche einen Stuhl. ");
        row("Pets fixed", Pets, 18, "ein Welpe", " Suche einen Welpen. ");
        // Family: the possessive becomes the genitive of the person whose view the index is.
        row("Family seine", Family, 6, "seine Mutter", " Finde Peters Mutter. ");
        row("Family sein", Family, 20, "sein Neffe", " Finde Birgits Neffen. ");
        row("Family ihr", Family, 20, "ihr Neffe", " Finde Birgits Neffen. ");
        row("neuter ein stays", Bedroom, 20, "ein Kopfkissen", " Finde ein Kopfkissen. ");
        row("ordinal declined", DepStore, 21, "der erste Stock", " Finde den ersten Stock. ");
        row("der Bauer", Farm, 23, "der Bauer", " Finde den Bauern. ");
        row("ein Bauer", Jobs1, 9, "ein Bauer", " Suche einen Bauern. ");
        row("ein Bär", Zoo, 1, "ein Bär", " Suche einen Bären. ");
        row("Family ihre", Family, 40, "ihre Enkelin", " Finde Roberts Enkelin. ");
        // These rows pin where the person changes: regions 1, 6 and 14 name Peter, 20 names
        // Birgit, and 30 and 40 name Robert. Region 1 is a fixed text.
        row("Family boundary 14", Family, 14, "seine Großeltern", " Finde Peters Großeltern. ");
        row("Family boundary 30", Family, 30, "seine Frau", " Finde Roberts Frau. ");
        row("Family index 1", Family, 1, "Birgit", " Finde Peters Schwester. ");
        // Jobs: the article moves into the verb, some nouns take an ending.
        row("Jobs en", Jobs1, 1, "der Astronaut", " Suche einen Astronauten. ");
        row("Jobs n", Jobs1, 4, "der Kunde", " Suche einen Kunden. ");
        row("Jobs plain", Jobs1, 3, "ein Arzt", " Suche einen Arzt. ");
        row("Jobs eine", Jobs1, 5, "eine Ärztin", " Suche eine Ärztin. ");
        row("Jobs2 keeps 7", Jobs2, 7, "die Polizei", " Suche die Polizei. ");
        row("Jobs3 Finde", Jobs3, 10, "der Pilot", " Finde einen Piloten. ");
        row("Shape fixed", Shape, 11, "ein roter Kreis", " Suche einen roten Kreis. ");
        row("Shape other", Shape, 2, "ein rotes Quadrat", " Suche ein rotes Quadrat. ");
        // Quoted prompts of the spoken-word topics.
        row("Time clock", Time, 13, "drei Uhr", " Finde \"Es ist drei Uhr\". ");
        row("Time weather", Time, 3, "Es regnet", " Finde \"Es regnet\". ");
        row("Time boundary 9", Time, 9, "Es ist kalt", " Finde \"Es ist kalt\". ");
        row("Time boundary 10", Time, 10, "Mittag", " Finde \"Es ist Mittag\". ");
        row("Leisure", Leisure, 4, "Briefmarken sammeln", " Finde \"Briefmarken sammeln\". ");
        row("Road", Road, 6, "Parken verboten", " Finde \"Parken verboten\". ");
        // A word that already ends in a full stop keeps it inside the quotes and gets no second
        // one.
        row("Going no full stop", Going, 2, "Sie geht nach oben.",
            " Finde \"Sie geht nach oben.\" ");
        row("Numbers", Numbers, 13, "dreizehn", " Finde dreizehn. ");
        row("Seasons date", Seasons, 38, "der einundzwanzigste", " Suche den einundzwanzigsten. ");
        row("Seasons month", Seasons, 8, "Mai", " Suche Mai. ");
        row("Body seinen", Body, 0, "sein Kopf", " Finde seinen Kopf. ");
        row("Body ihren", Body, 25, "ihr Bauch", " Finde ihren Bauch. ");
        row("Body other", Body, 2, "seine Nase", " Finde seine Nase. ");
        row("Europe none", Europe, 3, "die Schweiz", " Finde die Schweiz. ");
        row("Clothes ein", Clothes, 1, "ein Hut", " Finde einen Hut. ");
        row("Clothes except", Clothes, 21, "ein Kleid", " Finde ein Kleid. ");
        row("Clothes eine", Clothes, 2, "eine Hose", " Finde eine Hose. ");
        row("Transport einen", Transport, 2, "ein Bus", " Suche einen Bus. ");
        row("Transport zu", Transport, 8, "zu Fuß gehen", " Suche \"zu Fuß gehen\". ");
        row("Zoo fixed den", Zoo, 25, "der Eingang", " Suche den Eingang. ");
        // Zoo changes der to den only for listed regions: 25 becomes den, while 2 keeps der.
        row("Zoo no der to den", Zoo, 2, "der Tiger", " Suche der Tiger. ");
        row("Shops", Shops, 20, "ein Supermarkt", " Suche einen Supermarkt. ");
        row("Restaurant", FoodAndDrink, 29, "ein Karton Eier", " Suche einen Karton Eier. ");
        row("Station einen en", Station, 16, "der Polizist", " Finde einen Polizisten. ");
        row("Station fixed", Station, 20, "die Reisende", " Finde einen Reisenden. ");
        row("Station der to den", Station, 2, "der Zug", " Finde den Zug. ");
        row("DepStore", DepStore, 14, "ein Spiegel", " Finde einen Spiegel. ");
        // Alphabet gets no written prompt at all: the result is empty.
        row("Alphabet shows none", Alphabet, 1, "B", "");
    }
    void writtenPrompt() {
        QFETCH(int, topic);
        QFETCH(int, region);
        QFETCH(QString, word);
        QFETCH(QString, prompt);
        QCOMPARE(quizPromptText(topic, region, word), prompt);
    }

    void spokenPromptLosesBlanksAndQuotes() {
        // The spoken form drops the leading and trailing blanks and the quotation marks, so Time's
        // quoted prompt becomes "Finde Es ist drei Uhr.".
        QCOMPARE(spokenPromptText(Bathroom, 0, "der Fußboden"), QString("Finde den Fußboden."));
        QCOMPARE(spokenPromptText(Time, 13, "drei Uhr"), QString("Finde Es ist drei Uhr."));
        QCOMPARE(spokenPromptText(Transport, 8, QString::fromUtf8("zu Fuß gehen")),
                 QString::fromUtf8("Suche zu Fuß gehen."));
    }

    void spokenWordTopicsHaveNoRecordings() {
        // Every topic is checked both ways: the six named here have no recordings and all others
        // do.
        for (int t = 0; t < TopicCount; ++t) {
            const bool spokenWord = t == Numbers || t == Time || t == Leisure || t == Road ||
                                    t == Going || t == Alphabet;
            QCOMPARE(hasPromptRecordings(t), !spokenWord);
        }
    }
};

QTEST_GUILESS_MAIN(PromptWordingTest)
#include "PromptWordingTest.moc"
