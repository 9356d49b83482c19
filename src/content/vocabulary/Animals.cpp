// Words and sentences of pets, the zoo and the farm.

#include "TopicTexts.h"

namespace wortblick::vocabulary {

namespace {

// Each row pairs a key of click regions with the word shown for them. Every key here is a single
// number, so regions 0 to 20 each name their own pet and no word is reached from two regions.
constexpr WordRow petsWords[] = {
    {"0", "eine Katze"},
    {"1", "ein Goldfisch"},
    {"2", "ein Kaninchen"},
    {"3", "eine Maus"},
    {"4", "ein Wellensittich"},
    {"5", "ein Pferd"},
    {"6", "eine Schlange"},
    {"7", "ein Igel"},
    {"8", "ein Hund"},
    {"9", "ein Papagei"},
    {"10", "ein Meerschweinchen"},
    {"11", "eine Schildkröte"},
    {"12", "ein Pony"},
    {"13", "eine Eidechse"},
    {"14", "eine Wüstenspringmaus"},
    {"15", "ein Frosch"},
    {"16", "eine Spinne"},
    {"17", "ein Marienkäfer"},
    {"18", "ein Welpe"},
    {"19", "ein Kätzchen"},
    {"20", "ein Hamster"},
};

// Sentences 0 to 7 of the pets topic. Sentence 4 is the only one holding the single "\n" a
// two-line sentence may carry, so it breaks after "Wüstenspringmäuse,".
constexpr SentenceRow petsSentences[] = {
    {0, "Ein Kätzchen ist eine junge Katze."},
    {1, "Ein Welpe ist ein junger Hund."},
    {2, "Schlangen und Eidechsen sind Reptilien."},
    {3, "Wellensittiche und Papageien sind Vögel."},
    {4, "Meerschweinchen, Wüstenspringmäuse,\nHamster und Mäuse sind Nagetiere."},
    {5, "Marienkäfer sind Insekten, Spinnen nicht."},
    {6, "Die Goldfische sind in einem Aquarium."},
    {7, "Frösche haben Wasser auch gern."},
};

// Regions 0 to 25 each have one row. Region 25 names the entrance, so not every clickable region
// of this topic is an animal.
constexpr WordRow zooWords[] = {
    {"0", "eine Giraffe"}, {"1", "ein Bär"},      {"2", "ein Zebra"},      {"3", "ein Kamel"},
    {"4", "ein Krokodil"}, {"5", "ein Wolf"},     {"6", "ein Walross"},    {"7", "ein Elefant"},
    {"8", "ein Tiger"},    {"9", "ein Flamingo"}, {"10", "eine Schlange"}, {"11", "ein Fuchs"},
    {"12", "ein Seehund"}, {"13", "ein Nashorn"}, {"14", "ein Eisbär"},    {"15", "ein Känguru"},
    {"16", "ein Leopard"}, {"17", "ein Panda"},   {"18", "ein Nilpferd"},  {"19", "ein Affe"},
    {"20", "ein Pelikan"}, {"21", "ein Delphin"}, {"22", "ein Strauß"},    {"23", "ein Pinguin"},
    {"24", "ein Löwe"},    {"25", "der Eingang"},
};

// Eight sentences numbered 0 to 7, each on one line with no "\n".
constexpr SentenceRow zooSentences[] = {
    {0, "Der Panda frisst Blätter."},
    {1, "Affen fressen Bananen."},
    {2, "Der Elefant hat einen Rüssel."},
    {3, "Das Kamel hat einen Höcker."},
    {4, "Der Leopard hat einen sehr langen Schwanz."},
    {5, "Löwen brüllen."},
    {6, "Seehunde bellen."},
    {7, "Schlangen zischen."},
};

// A key may list several regions, separated by commas, with a dash joining the ends of a run, and
// every region it names gets the same word. For example, region 41 lies in "40-42", so clicking it
// yields "eine Scheune" just as region 1 does. The last row gives regions 30, 31 and 33 an empty
// text, so they belong to the scene but name nothing. Regions 34 to 39 appear in no key, so they
// have no entry at all.
constexpr WordRow farmWords[] = {
    {"0", "der Himmel"},
    {"1, 40-42, 62", "eine Scheune"},
    {"2", "eine Windmühle"},
    {"3", "ein Traktor"},
    {"4", "ein Pferd"},
    {"5, 43", "ein Gatter"},
    {"6, 60", "eine Kuh"},
    {"7, 59", "ein Esel"},
    {"8", "ein Schwein"},
    {"9", "ein Teich"},
    {"10, 44-45", "eine Ente"},
    {"11", "Hühner"},
    {"12", "eine Vogelscheuche"},
    {"13", "ein Acker"},
    {"14, 46-54", "eine Mauer"},
    {"15", "eine Ziege"},
    {"16, 58", "ein Hahn"},
    {"17", "die Sonne"},
    {"18, 61", "Wolken"},
    {"19, 56", "ein Zaun"},
    {"20", "Schafe"},
    {"21, 57", "eine Gans"},
    {"22", "ein Truthahn"},
    {"23", "der Bauer"},
    {"24", "Heu"},
    {"25", "Küken"},
    {"26", "Hütten"},
    {"27, 55", "ein Busch"},
    {"28, 32, 63", "Schlamm"},
    {"29", "Gras"},
    {"30-31, 33", ""},
};

// Sentences 0 to 7. None of them holds a line break.
constexpr SentenceRow farmSentences[] = {
    {0, "Sie füttert die Hühner."},
    {1, "Sie sammelt die Eier."},
    {2, "Er melkt die Kuh."},
    {3, "Der Traktor pflügt den Acker."},
    {4, "Junge Schweine heißen Ferkel."},
    {5, "Eine junge Kuh ist ein Kalb."},
    {6, "Ein junges Schaf ist ein Lamm."},
    {7, "Ein junges Pferd ist ein Fohlen."},
};

} // namespace

// Each TopicTexts joins a topic's word array with its sentence array. The arrays sit in the
// unnamed namespace, so other files reach them only through these three objects.
const TopicTexts pets{petsWords, petsSentences};
const TopicTexts zoo{zooWords, zooSentences};
const TopicTexts farm{farmWords, farmSentences};

} // namespace wortblick::vocabulary
