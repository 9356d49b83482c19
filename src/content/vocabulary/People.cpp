// Words and sentences of the family, the jobs and the body.

#include "TopicTexts.h"

namespace wortblick::vocabulary {

namespace {

// Three views of the same 15 regions: word index = region + 15 * person (Peter 0,
// Birgit 1, Robert 2). Indices 45 to 60 exist and name nothing.
constexpr WordRow familyWords[] = {
    // Peter's view
    {"0", "Peter"},
    {"1", "seine Schwester"},
    {"2", "sein Bruder"},
    {"3", "sein Cousin"},
    {"4", "seine Kusine"},
    {"5", "sein Vater"},
    {"6", "seine Mutter"},
    {"7", "sein Onkel"},
    {"8", "seine Tante"},
    {"9", "sein Großvater"},
    {"10", "seine Großmutter"},
    {"11", ""},
    {"12", ""},
    {"13", "seine Eltern"},
    {"14", "seine Großeltern"},
    // Birgit's view
    {"15", "ihr Neffe"},
    {"16", "ihre Nichte"},
    {"17", "ihr Neffe"},
    {"18", "ihr Sohn"},
    {"19", "ihre Tochter"},
    {"20", "ihr Bruder"},
    {"21", "ihre Schwägerin"},
    {"22", "ihr Mann"},
    {"23", "Birgit"},
    {"24", "ihr Vater"},
    {"25", "ihre Mutter"},
    {"26", ""},
    {"27", "ihre Kinder"},
    {"28", ""},
    {"29", "ihre Eltern"},
    // Robert's view
    {"30", "sein Enkel"},
    {"31", "seine Enkelin"},
    {"32", "sein Enkel"},
    {"33", "sein Enkel"},
    {"34", "seine Enkelin"},
    {"35", "sein Sohn"},
    {"36", "seine Schwiegertochter"},
    {"37", "sein Schwiegersohn"},
    {"38", "seine Tochter"},
    {"39", "Robert"},
    {"40", "seine Frau"},
    {"41", "seine Enkelkinder"},
    {"42", "seine Enkelkinder"},
    {"43", ""},
    {"44", ""},
    // beyond the three views
    {"45-60", ""},
};

// Sentences 0 to 7 for the family scene. They mention people from all three views, so one list
// serves every view.
constexpr SentenceRow familySentences[] = {
    {0, "Peters Bruder ist elf Jahre alt."},
    {1, "Sein Cousin ist dreizehn Jahre alt."},
    {2, "Birgits Mann heißt Johannes."},
    {3, "Ihr Bruder heißt Michael."},
    {4, "Michael ist zweiundvierzig Jahre alt."},
    {5, "Roberts Frau ist achtundsechzig Jahre alt."},
    {6, "Sie heißt Bärbel."},
    {7, "Robert und Bärbel haben fünf Enkelkinder."},
};

// Index 10 has no click region.
constexpr WordRow jobs1Words[] = {
    {"0", "ein Metzger"},      {"1", "ein Astronaut"},       {"2", "ein Soldat"},
    {"3", "ein Briefträger"},  {"4", "ein Matrose"},         {"5", "eine Bibliothekarin"},
    {"6", "ein Bergarbeiter"}, {"7", "ein Wissenschaftler"}, {"8", "ein Fischer"},
    {"9", "ein Bauer"},        {"11", "eine Sekretärin"},    {"12", "eine Stewardess"},
    {"13", "ein Zimmermann"},  {"14", "ein Schweißer"},      {"15", "ein Kellner"},
    {"16", "ein Pfarrer"},     {"17", "eine Sängerin"},      {"18", "ein Arzt"},
    {"19", "ein Friseur"},     {"10", "ein Uhrmacher"},
};

// Sentences 0 to 7 of the first jobs topic. Each names a job that also appears in the jobs1 word
// array.
constexpr SentenceRow jobs1Sentences[] = {
    {0, "Ein Zimmermann arbeitet mit Holz."},
    {1, "Ein Bauer arbeitet mit Tieren."},
    {2, "Ein Metzger arbeitet mit Fleisch."},
    {3, "Ein Friseur schneidet Haare."},
    {4, "Ein Arzt behandelt Kranke."},
    {5, "Ein Matrose arbeitet auf See."},
    {6, "Eine Sekretärin arbeitet in einem Büro."},
    {7, "Ein Briefträger liefert Briefe."},
};

// Keys run from 0 to 18 with 15 missing, so region 15 has no entry, while every other region up to
// 18 names one job.
constexpr WordRow jobs2Words[] = {
    {"0", "eine Augenärztin"}, {"1", "eine Verkäuferin"}, {"2", "ein Elektriker"},
    {"3", "ein Chirurg"},      {"4", "ein Musiker"},      {"5", "ein Gärtner"},
    {"6", "eine Schneiderin"}, {"7", "ein Mannequin"},    {"8", "ein Zahnarzt"},
    {"9", "ein Fahrer"},       {"10", "ein Maurer"},      {"11", "ein Künstler"},
    {"12", "ein Putzmann"},    {"13", "ein Koch"},        {"14", "ein Tierarzt"},
    {"16", "eine Tänzerin"},   {"17", "eine Lehrerin"},   {"18", "ein Fotograf"},
};

// Eight single-line sentences, 0 to 7.
constexpr SentenceRow jobs2Sentences[] = {
    {0, "Ein Künstler malt Bilder."},
    {1, "Ein Maurer baut Häuser."},
    {2, "Ein Tierarzt behandelt kranke Tiere."},
    {3, "Eine Schneiderin näht Kleider."},
    {4, "Ein Chirurg arbeitet in einem Krankenhaus."},
    {5, "Eine Verkäuferin arbeitet in einem Geschäft."},
    {6, "Ein Zahnarzt kümmert sich um die Zähne."},
    {7, "Eine Augenärztin untersucht die Augen."},
};

// Keys run from 0 to 18 with 7 missing, so region 7 of this scene has no entry.
constexpr WordRow jobs3Words[] = {
    {"0", "eine Schauspielerin"}, {"1", "eine Krankenschwester"},
    {"2", "eine Kellnerin"},      {"3", "eine Wäscherin"},
    {"4", "eine Dozentin"},       {"5", "eine Blumenhändlerin"},
    {"6", "ein Mechaniker"},      {"8", "ein Feuerwehrmann"},
    {"9", "ein Techniker"},       {"10", "ein Journalist"},
    {"11", "ein Architekt"},      {"12", "ein Detektiv"},
    {"13", "ein Klempner"},       {"14", "ein Maler"},
    {"15", "ein Bäcker"},         {"16", "ein Polizist"},
    {"17", "ein Pilot"},          {"18", "ein Schuster"},
};

// Eight sentences numbered 0 to 7, laid out two to a source line.
constexpr SentenceRow jobs3Sentences[] = {
    {0, "Ein Maler streicht Häuser an."},         {1, "Ein Bäcker backt Brot."},
    {2, "Ein Mechaniker repariert Autos."},       {3, "Eine Krankenschwester pflegt Kranke."},
    {4, "Eine Blumenhändlerin verkauft Blumen."}, {5, "Ein Architekt entwirft Häuser."},
    {6, "Eine Wäscherin wäscht Kleider."},        {7, "Ein Polizist nimmt Räuber fest."},
};

// Region 32 has no entry; index 33 has no click region.
constexpr WordRow bodyWords[] = {
    {"0", "sein Kopf"},
    {"1", "sein Hals"},
    {"2", "seine Schulter"},
    {"3, 40", "seine Hand"},
    {"4, 41", "sein Arm"},
    {"5, 42", "sein Handgelenk"},
    {"6, 60", "seine Finger"},
    {"7", "sein Daumen"},
    {"8, 43", "sein Ellbogen"},
    {"9", "sein Bauch"},
    {"10", "seine Brust"},
    {"11", "seine Achselhöhle"},
    {"12, 44-45", "sein Bein"},
    {"13, 46", "sein Knie"},
    {"14, 47", "sein Fußgelenk"},
    {"15, 48", "sein Fuß"},
    {"16, 49", "seine Zehen"},
    {"17", "sein Rücken"},
    {"18", "seine Ferse"},
    {"19", "ihr Gesicht"},
    {"20, 52", "ihr Auge"},
    {"21, 53", "ihre Augenwimpern"},
    {"22, 54", "ihre Augenbraue"},
    {"23, 56", "ihre Nase"},
    {"24, 55", "ihr Ohr"},
    {"25", "ihr Mund"},
    {"26", "ihr Kinn"},
    {"27", "ihre Zunge"},
    {"28, 58-59", "ihre Lippen"},
    {"29", "ihre Zähne"},
    {"30, 57", "ihre Backe"},
    {"31, 50-51", "ihre Haare"},
    {"33", ""},
};

constexpr SentenceRow bodySentences[] = {
    {0, "Er ist groß - sie ist klein."}, {1, "Er ist dick - sie ist schlank."},
    {2, "Er trägt eine Brille."},        {3, "Er hat einen Bart."},
    {4, "Er hat einen Schnurrbart."},    {5, "Sie hat lockige Haare."},
    {6, "Sie hat glatte Haare."},        {7, "Er hat keine Haare - er hat eine Glatze."},
};

} // namespace

// In the family table, the word for a click is looked up at region + 15 × person. For example,
// region 8 in Birgit's view (person 1) reads index 23, "Birgit", while the same region in Robert's
// view (person 2) reads index 38, "seine Tochter".
const TopicTexts family{familyWords, familySentences};
const TopicTexts jobs1{jobs1Words, jobs1Sentences};
const TopicTexts jobs2{jobs2Words, jobs2Sentences};
const TopicTexts jobs3{jobs3Words, jobs3Sentences};
// In the body table, regions 40 to 60 are second parts of the same body, each tied to a lower
// region. For example, region 45 lies in "12, 44-45" and yields "sein Bein". Regions 34 to 39
// appear in no key. Words switch from "sein" to "ihr" at region 19, so regions 0 to 18 label the
// man and 19 to 31 the woman.
const TopicTexts body{bodyWords, bodySentences};

} // namespace wortblick::vocabulary
