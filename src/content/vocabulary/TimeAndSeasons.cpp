// Words and sentences of clock times and weather, seasons, months, days and dates.

#include "TopicTexts.h"

namespace wortblick::vocabulary {

namespace {

constexpr WordRow timeWords[] = {
    {"0", "Es ist warm"},        {"1", "Es ist kalt"},       {"2", "Es ist sonnig"},
    {"3", "Es regnet"},          {"4", "Es ist nebelig"},    {"5", "Es donnert und blitzt"},
    {"6", "Es ist windig"},      {"7", "Es friert"},         {"8", "Es schneit"},
    {"9", "Es ist wolkig"},      {"10", "zwanzig vor drei"}, {"11", "Viertel vor drei"},
    {"12", "fünf vor drei"},     {"13", "drei Uhr"},         {"14", "fünf nach drei"},
    {"15", "Viertel nach drei"}, {"16", "Mittag"},           {"17", "zwanzig nach drei"},
    {"18", "halb vier"},         {"19", "Mitternacht"},
};

constexpr SentenceRow timeSentences[] = {
    {0, "Das Wetter ist schön heute."}, {1, "Das Wetter ist schlecht heute."},
    {2, "Es ist sechs Uhr morgens."},   {3, "Es ist zwei Uhr nachmittags."},
    {4, "Es ist neun Uhr abends."},     {5, "Sie tragen einen Regenschirm."},
    {6, "Das ist ein Regenbogen."},     {7, "Nachts ist es dunkel."},
};

constexpr WordRow seasonsWords[] = {
    {"0", "Frühling"},
    {"1", "Sommer"},
    {"2", "Herbst"},
    {"3", "Winter"},
    {"4", "Januar"},
    {"5", "Februar"},
    {"6", "März"},
    {"7", "April"},
    {"8", "Mai"},
    {"9", "Juni"},
    {"10", "Juli"},
    {"11", "August"},
    {"12", "September"},
    {"13", "Oktober"},
    {"14", "November"},
    {"15", "Dezember"},
    {"16", "Montag"},
    {"17", "Dienstag"},
    {"18", "Mittwoch"},
    {"19", "Donnerstag"},
    {"20", "Freitag"},
    {"21", "Samstag"},
    {"22", "Sonntag"},
    {"23", "der erste"},
    {"24", "der zweite"},
    {"25", "der dritte"},
    {"26", "der vierte"},
    {"27", "der fünfte"},
    {"28", "der sechste"},
    {"29", "der siebte"},
    {"30", "der achte"},
    {"31", "der neunte"},
    {"32", "der zehnte"},
    {"33", "der elfte"},
    {"34", "der zwölfte"},
    {"35", "der dreizehnte"},
    {"36", "der vierzehnte"},
    {"37", "der zwanzigste"},
    {"38", "der einundzwanzigste"},
    {"39", "der zweiundzwanzigste"},
    {"40", "der dreiundzwanzigste"},
    {"41", "der dreißigste"},
    {"42", "der einunddreißigste"},
};

constexpr SentenceRow seasonsSentences[] = {
    {0, "Eine Woche hat sieben Tage."},
    {1, "Ein Jahr hat zwölf Monate."},
    {2, "April, Juni, September und November haben alle 30 Tage."},
    {3, "Die anderen Monate haben alle 31 Tage, außer Februar."},
    {4, "Februar hat 28 Tage, und 29 in einem Schaltjahr."},
    {5, "Heiligabend ist am 24. Dezember."},
    {6, "Neujahr ist am ersten Januar."},
    {7, "10 Jahre ist ein Jahrzehnt.\n 100 Jahre ist ein Jahrhundert."},
};

} // namespace

const TopicTexts time{timeWords, timeSentences};
const TopicTexts seasons{seasonsWords, seasonsSentences};

} // namespace wortblick::vocabulary
