// Words and sentences of the classroom, school subjects, numbers, shapes and the alphabet.

#include "TopicTexts.h"

namespace wortblick::vocabulary {

namespace {

// Index 20 has no click region.
constexpr WordRow schoolWords[] = {
    {"0", "die Wand"},
    {"1, 40-42", "der Boden"},
    {"2, 10, 53-54", "eine Leinwand"},
    {"3, 43-49", "ein Schreibtisch"},
    {"4", "eine Karte"},
    {"5", "ein Aktenschrank"},
    {"6", "Bücher"},
    {"7", "ein Lautsprecher"},
    {"8", "ein Regal"},
    {"9, 52", "ein Globus"},
    {"13", "eine Schachtel"},
    {"14", "Farbstifte"},
    {"15", "eine Schere"},
    {"16", "ein Papierkorb"},
    {"17, 39, 55-56", "die Lehrerin"},
    {"18", "ein Heft"},
    {"19, 35, 58-59", "ein Blatt Papier"},
    {"21, 60-76", "ein Schüler"},
    {"22", "ein Mäppchen"},
    {"23", "ein Spitzer"},
    {"24", "ein Bleistift"},
    {"25", "ein Füller"},
    {"26", "ein Lineal"},
    {"27", "ein Radiergummi"},
    {"28", "eine Schultasche"},
    {"29", "eine Jalousie"},
    {"30, 33-34", "das Fensterbrett"},
    {"31-32", "ein Stuhl"},
    {"57", "ein Tisch"},
    {"20", "ein Projektor"},
};

constexpr SentenceRow schoolSentences[] = {
    {0, "Dieser Schüler schreibt auf einem Blatt Papier."},
    {1, "Er schreibt mit einem Füller."},
    {2, "Dieser Schüler schreibt in einem Heft."},
    {3, "Er schreibt mit einem Bleistift."},
    {4, "Die Lehrerin zeigt auf die Leinwand."},
    {6, "Die Schere ist neben dem Globus."},
    {7, "Die Schultasche ist unter dem Schreibtisch."},
};

// Regions 0 to 18, one subject each, with no shared keys and no empty texts.
constexpr WordRow subjectsWords[] = {
    {"0", "Englisch"},   {"1", "Biologie"},          {"2", "Mathe"},        {"3", "Musik"},
    {"4", "Religion"},   {"5", "Erdkunde"},          {"6", "Sport"},        {"7", "Informatik"},
    {"8", "Geschichte"}, {"9", "Hauswirtschaft"},    {"10", "Deutsch"},     {"11", "Physik"},
    {"12", "Werken"},    {"13", "Theater"},          {"14", "Französisch"}, {"15", "Kunst"},
    {"16", "Spanisch"},  {"17", "Wirtschaftslehre"}, {"18", "Chemie"},
};

// Sentences 0 to 7, one per school subject or group of subjects.
constexpr SentenceRow subjectsSentences[] = {
    {0, "In Biologie lernen wir über Pflanzen und Tiere."},
    {1, "In Kunst zeichnen und malen wir."},
    {2, "In Geschichte lernen wir über vergangene Zeiten."},
    {3, "In Deutsch lesen und schreiben wir."},
    {4, "In Erdkunde lernen wir über die Welt."},
    {5, "In Theater lernen wir Theater zu spielen."},
    {6, "In Mathe rechnen wir."},
    {7, "Physik, Biologie und Chemie sind Naturwissenschaften."},
};

// For regions 0 to 33 the word is the number one above the region: region 0 is "eins" and region
// 33 is "vierunddreißig". From region 34 on, the word no longer follows the region (34 is
// "siebenundvierzig", 49 is "vierzig"), so a number word cannot be derived from the region number.
constexpr WordRow numbersWords[] = {
    {"0", "eins"},
    {"1", "zwei"},
    {"2", "drei"},
    {"3", "vier"},
    {"4", "fünf"},
    {"5", "sechs"},
    {"6", "sieben"},
    {"7", "acht"},
    {"8", "neun"},
    {"9", "zehn"},
    {"10", "elf"},
    {"11", "zwölf"},
    {"12", "dreizehn"},
    {"13", "vierzehn"},
    {"14", "fünfzehn"},
    {"15", "sechzehn"},
    {"16", "siebzehn"},
    {"17", "achtzehn"},
    {"18", "neunzehn"},
    {"19", "zwanzig"},
    {"20", "einundzwanzig"},
    {"21", "zweiundzwanzig"},
    {"22", "dreiundzwanzig"},
    {"23", "vierundzwanzig"},
    {"24", "fünfundzwanzig"},
    {"25", "sechsundzwanzig"},
    {"26", "siebenundzwanzig"},
    {"27", "achtundzwanzig"},
    {"28", "neunundzwanzig"},
    {"29", "dreißig"},
    {"30", "einunddreißig"},
    {"31", "zweiunddreißig"},
    {"32", "dreiunddreißig"},
    {"33", "vierunddreißig"},
    {"34", "siebenundvierzig"},
    {"35", "achtundvierzig"},
    {"36", "neunundvierzig"},
    {"37", "fünfzig"},
    {"38", "sechzig"},
    {"39", "siebzig"},
    {"40", "achtzig"},
    {"41", "neunzig"},
    {"42", "hundert"},
    {"43", "hunderteins"},
    {"44", "hundertzwanzig"},
    {"45", "dreihundert"},
    {"46", "tausend"},
    {"47", "zweitausend"},
    {"48", "eine Million"},
    {"49", "vierzig"},
    {"50", "sechsundvierzig"},
    {"51", "fünfundsechzig"},
    {"52", "einundsiebzig"},
    {"53", "vierundachtzig"},
};

// Eight arithmetic sentences numbered 0 to 7, all single-line.
constexpr SentenceRow numbersSentences[] = {
    {0, "Zwei plus zwei macht vier."},  {1, "Sechs minus eins ist fünf."},
    {2, "Drei mal vier macht zwölf."},  {3, "Zwölf geteilt durch zwei ist sechs."},
    {4, "Neun ist größer als sieben."}, {5, "Acht ist kleiner als zehn."},
    {6, "Drei im Quadrat ist neun."},   {7, "Das ist die Zweierreihe."},
};

// The shape of region n follows n mod 5 in the order Quadrat, Kreis, Dreieck, Oval, Rechteck. For
// example, region 17 gives 17 mod 5 = 2, a Dreieck ("ein braunes Dreieck"). The colours follow no
// such rule and must be read from the row.
constexpr WordRow shapeWords[] = {
    {"0", "ein weißes Quadrat"},    {"1", "ein grüner Kreis"},     {"2", "ein rotes Dreieck"},
    {"3", "ein schwarzes Oval"},    {"4", "ein graues Rechteck"},  {"5", "ein grünes Quadrat"},
    {"6", "ein brauner Kreis"},     {"7", "ein blaues Dreieck"},   {"8", "ein lila Oval"},
    {"9", "ein gelbes Rechteck"},   {"10", "ein rosa Quadrat"},    {"11", "ein roter Kreis"},
    {"12", "ein lila Dreieck"},     {"13", "ein graues Oval"},     {"14", "ein oranges Rechteck"},
    {"15", "ein rotes Quadrat"},    {"16", "ein weißer Kreis"},    {"17", "ein braunes Dreieck"},
    {"18", "ein gelbes Oval"},      {"19", "ein rosa Rechteck"},   {"20", "ein blaues Quadrat"},
    {"21", "ein schwarzer Kreis "}, {"22", "ein oranges Dreieck"}, {"23", "ein blaues Oval"},
};

// Sentences 0 to 7 on colours and shapes, none with a line break.
constexpr SentenceRow shapeSentences[] = {
    {0, "Gelb und Rot machen Orange."},
    {1, "Blau und Gelb machen Grün."},
    {2, "Ein Kreis besteht aus zwei Halbkreisen."},
    {3, "Zwei Dreiecke machen eine Raute."},
    {4, "Diese Formen sind dunkelblau."},
    {5, "Diese Formen sind hellblau."},
    {6, "Das sind ein Würfel und eine Pyramide."},
    {7, "Das sind eine Kugel, ein Zylinder und ein Kegel."},
};

// Region n holds the (n+1)-th letter: region 0 is "A" and region 25 is "Z", with no gaps.
constexpr WordRow alphabetWords[] = {
    {"0", "A"},  {"1", "B"},  {"2", "C"},  {"3", "D"},  {"4", "E"},  {"5", "F"},  {"6", "G"},
    {"7", "H"},  {"8", "I"},  {"9", "J"},  {"10", "K"}, {"11", "L"}, {"12", "M"}, {"13", "N"},
    {"14", "O"}, {"15", "P"}, {"16", "Q"}, {"17", "R"}, {"18", "S"}, {"19", "T"}, {"20", "U"},
    {"21", "V"}, {"22", "W"}, {"23", "X"}, {"24", "Y"}, {"25", "Z"},
};

} // namespace

// In the school table, several keys share one word across distant regions. For example, every
// region from 60 to 76 is "ein Schüler", and region 10 shares "eine Leinwand" with regions 2, 53
// and 54.
const TopicTexts school{schoolWords, schoolSentences};
const TopicTexts subjects{subjectsWords, subjectsSentences};
const TopicTexts numbers{numbersWords, numbersSentences};
const TopicTexts shape{shapeWords, shapeSentences};
// The alphabet topic gets {} in place of a sentence array, which makes it the only topic here
// without sentences.
const TopicTexts alphabet{alphabetWords, {}};

} // namespace wortblick::vocabulary
