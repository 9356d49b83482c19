// Words and sentences of Europe and the world.

#include "TopicTexts.h"

namespace wortblick::vocabulary {

namespace {

// Regions 40 to 53 and 62 to 69 are further parts of countries and seas already named at a lower
// number. For example, region 44 lies in "44-45" of the Schweden row. The empty-text row covers 59
// to 61, 64 to 65 and 70 to 71. Checked row by row, every region from 0 to 71 appears in exactly
// one key, so no region of this map lacks an entry.
constexpr WordRow europeWords[] = {
    {"0, 42, 69", "Frankreich"},
    {"1", "Deutschland"},
    {"2", "Polen"},
    {"3, 43, 67", "Spanien"},
    {"4, 53", "Portugal"},
    {"5, 40-41", "Italien"},
    {"6", "Großbritannien"},
    {"7, 66", "Irland"},
    {"8", "Island"},
    {"9, 68", "Norwegen"},
    {"10, 44-45, 50", "Schweden"},
    {"11", "Dänemark"},
    {"12", "Finnland"},
    {"13, 47", "Russland"},
    {"14, 51-52", "Griechenland"},
    {"15", "die Schweiz"},
    {"16, 46", "Österreich"},
    {"17", "die Türkei"},
    {"18", "Belgien"},
    {"19", "die Niederlande"},
    {"20", "Luxemburg"},
    {"21", "die Tschechische Republik"},
    {"22", "die Slowakei"},
    {"23, 48", "Ungarn"},
    {"24", "Rumänien"},
    {"25", "die Ukraine"},
    {"26", "Zypern"},
    {"27", "Belarus"},
    {"28", "Estland"},
    {"29", "Lettland"},
    {"30", "Litauen"},
    {"31, 49", "Bulgarien"},
    {"32", "Kroatien"},
    {"33", "Serbien"},
    {"34", "Slowenien"},
    {"35", "Bosnien-Herzegowina"},
    {"36", "Albanien"},
    {"37", "Mazedonien"},
    {"38", "die Färöer"},
    {"39", "Moldawien"},
    {"54", "das Mittelmeer"},
    {"55", "die Nordsee"},
    {"56", "die Ostsee"},
    {"57, 62", "das Schwarze Meer"},
    {"58", "der Atlantische Ozean"},
    {"63", "der Ärmelkanal"},
    {"59-61, 64-65, 70-71", ""},
};

// Sentence 1 is the one two-line sentence. The space after its "\n" is part of the text and begins
// the second line.
constexpr SentenceRow europeSentences[] = {
    {0, "Berlin ist die Hauptstadt von Deutschland."},
    {1, "Großbritannien besteht aus England,\n Schottland, Wales und Nordirland."},
    {2, "Die Niederlande sind nördlich von Belgien."},
    {3, "Portugal ist westlich von Spanien."},
    {4, "Polen ist östlich von Deutschland."},
    {5, "Italien ist südlich von der Schweiz."},
    {6, "Zypern ist eine Insel."},
    {7, "Dänemark ist eine Halbinsel."},
};

// Region 54 has no entry.
constexpr WordRow worldWords[] = {
    {"0, 40-41", "der Pazifische Ozean"},
    {"1, 42", "der Atlantische Ozean"},
    {"2", "der Indische Ozean"},
    {"3", "das Nordpolarmeer"},
    {"4, 43, 62", "Kanada"},
    {"5", "Grönland"},
    {"6, 53", "die Vereinigten Staaten"},
    {"7", "Mexiko"},
    {"8", "Kolumbien"},
    {"9, 44", "Venezuela"},
    {"10, 55", "Brasilien"},
    {"11", "Peru"},
    {"12", "Ecuador"},
    {"13", "Bolivien"},
    {"14", "Paraguay"},
    {"15, 59", "Argentinien"},
    {"16, 45, 61", "Chile"},
    {"17", "Uruguay"},
    {"18, 46", "Russland"},
    {"19, 47", "China"},
    {"20, 48", "Indien"},
    {"21, 49", "Japan"},
    {"22, 50", "Australien"},
    {"23, 51", "Pakistan"},
    {"24, 52", "Saudi-Arabien"},
    {"25", "Algerien"},
    {"26", "Libyen"},
    {"27", "Ägypten"},
    {"28", "Äthiopien"},
    {"29", "Südafrika"},
    {"30", "Irak"},
    {"31", "Afghanistan"},
    {"32", "Indonesien"},
    {"33", "Iran"},
    {"34", "Neuseeland"},
    {"35-39, 56-58, 60, 63-64", ""},
};

// Eight sentences, 0 to 7, laid out two to a source line; the layout has no effect on their
// numbers.
constexpr SentenceRow worldSentences[] = {
    {0, "Das ist der Kontinent Asien."},  {1, "Das hier ist Afrika."},
    {2, "Und das ist Nordamerika."},      {3, "Der Äquator ist die Mitte der Welt."},
    {4, "Das sind die Wendekreise."},     {5, "Und das sind der Nordpol und der Südpol."},
    {6, "Die Erde kreist um die Sonne."}, {7, "Die Erde ist der dritte Planet von der Sonne aus."},
};

} // namespace

// The europe and world objects expose the four arrays above, which otherwise have internal
// linkage.
const TopicTexts europe{europeWords, europeSentences};
const TopicTexts world{worldWords, worldSentences};

} // namespace wortblick::vocabulary
