// Words and sentences of music, hobbies and sport.

#include "TopicTexts.h"

namespace wortblick::vocabulary {

namespace {

// Regions 30 to 38 are second parts of instruments drawn at a lower number. For example, region 35
// falls under the Querflöte key "5, 30, 35", and regions 31 and 32 both name "eine elektrische
// Gitarre". Regions 24 to 29 appear in no key, so they have no entry rather than an empty text.
constexpr WordRow musicalWords[] = {
    {"0", "ein Saxophon"},
    {"1", "eine Posaune"},
    {"2", "ein Klavier"},
    {"3", "eine Trompete"},
    {"4", "ein Horn"},
    {"5, 30, 35", "eine Querflöte"},
    {"6, 31-32", "eine elektrische Gitarre"},
    {"7, 33", "eine Gitarre"},
    {"8", "eine Mundharmonika"},
    {"9", "eine Geige"},
    {"10", "eine Bratsche"},
    {"11", "ein Cello"},
    {"12", "ein Kontrabass"},
    {"13", "eine Tuba"},
    {"14", "ein Akkordeon"},
    {"15", "eine Harfe"},
    {"16, 34", "eine Klarinette"},
    {"17", "ein Keyboard"},
    {"18", "eine Trommel"},
    {"19", "ein Dudelsack"},
    {"20, 36", "eine Blockflöte"},
    {"21, 37", "ein Banjo"},
    {"22", "ein Tamburin"},
    {"23, 38", "ein Fagott"},
};

// Sentences 0 to 3 name the instrument groups and 4 to 7 describe playing and conducting. All
// eight are single-line.
constexpr SentenceRow musicalSentences[] = {
    {0, "Das sind Saiteninstrumente."},
    {1, "Das sind Holzblasinstrumente."},
    {2, "Das sind Blechblasinstrumente."},
    {3, "Und das sind Schlaginstrumente."},
    {4, "Er spielt Geige."},
    {5, "Er spielt Schlagzeug."},
    {6, "Der Dirigent benutzt einen Taktstock."},
    {7, "Die Noten sind auf einem Notenständer."},
};

// Regions 0 to 24, one row each. The words are activities, not nouns with an article, so callers
// should not expect "ein" or "eine" in front.
constexpr WordRow leisureWords[] = {
    {"0", "Lesen"},
    {"1", "ins Kino gehen"},
    {"2", "im Garten arbeiten"},
    {"3", "Singen"},
    {"4", "Snooker spielen"},
    {"5", "am Computer spielen"},
    {"6", "Fernsehen"},
    {"7", "spazieren gehen"},
    {"8", "einkaufen gehen"},
    {"9", "Briefmarken sammeln"},
    {"10", "Musik hören"},
    {"11", "Musik spielen"},
    {"12", "Zeichnen"},
    {"13", "auf Partys gehen"},
    {"14", "Tanzen"},
    {"15", "Karten spielen"},
    {"16", "Stricken"},
    {"17", "Angeln"},
    {"18", "Briefe schreiben"},
    {"19", "Fotos machen"},
    {"20", "Besuche machen"},
    {"21", "Reisen"},
    {"22", "Kochen"},
    {"23", "ins Theater gehen"},
    {"24", "Nähen"},
};

// Sentences 0 to 7 of the leisure topic, all on one line.
constexpr SentenceRow leisureSentences[] = {
    {0, "Sie spielen in einer Band."},
    {1, "Sie spielen in einem Orchester."},
    {2, "Sie singen in einem Chor."},
    {3, "Das sind Balletttänzer."},
    {4, "Man macht Fotos mit einem Fotoapparat."},
    {5, "Die Briefmarken sind in einem Album."},
    {6, "Sie benutzt eine Nadel und einen Faden."},
    {7, "Sie benutzt Wolle und Stricknadeln."},
};

// Region 6 is hidden on the screen and never clicked.
constexpr WordRow sportWords[] = {
    {"0", "Baseball"},
    {"1", "Klettern"},
    {"2", "Judo"},
    {"3", "Skateboardfahren"},
    {"4", "Badminton"},
    {"5", "Rugby"},
    {"6", "Tauchen"},
    {"7", "Fußball"},
    {"8", "Kanufahren"},
    {"9", "Fechten"},
    {"10", "Rollschuhlaufen"},
    {"11", "Turnen"},
    {"12", "Kricket"},
    {"13", "Tennis"},
    {"14", "Radfahren"},
    {"15", "Skilaufen"},
    {"16", "Tischtennis"},
    {"17", "Hockey"},
    {"18", "Segeln"},
    {"19", "Karate"},
    {"20", "Reiten"},
    {"21", "Schwimmen"},
    {"22", "Eishockey"},
    {"23", "Basketball"},
    {"24", "Bogenschießen"},
    {"25", "Schlittschuhlaufen"},
    {"26", "Windsurfen"},
    {"27", "Wettrennen"},
    {"28", "Golf"},
    {"29", "Trampolin"},
};

// Eight single-line sentences numbered 0 to 7.
constexpr SentenceRow sportSentences[] = {
    {0, "Man spielt Fußball auf einem Fußballplatz."},
    {1, "Man schwimmt in einem Schwimmbad."},
    {2, "Man kann auch im Meer schwimmen."},
    {3, "Man klettert in den Bergen."},
    {4, "Man spielt Hockey mit Hockeyschlägern."},
    {5, "Man spielt Fußball mit einem Ball."},
    {6, "Man spielt Tennis mit Tennisschlägern und einem Ball."},
    {7, "Man spielt Badminton mit Schlägern und einem Federball."},
};

} // namespace

// The three leisure topics. Each object holds one word array and one sentence array from the
// unnamed namespace above.
const TopicTexts musical{musicalWords, musicalSentences};
const TopicTexts leisure{leisureWords, leisureSentences};
const TopicTexts sport{sportWords, sportSentences};

} // namespace wortblick::vocabulary
