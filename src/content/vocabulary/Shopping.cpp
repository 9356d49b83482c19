// Words and sentences of the shops, the clothes shop, fruit and vegetables, the restaurant and the
// department store.

#include "TopicTexts.h"

namespace wortblick::vocabulary {

namespace {

// Regions 4, 11, 14, 16 and 19 appear in no key. They therefore have no entry, which differs from
// the empty text other topics use for regions that name nothing.
constexpr WordRow shopsWords[] = {
    {"0", "eine Metzgerei"},
    {"1", "eine Drogerie"},
    {"2", "ein Friseursalon"},
    {"3", "ein Zeitungsladen"},
    {"5", "eine Bank"},
    {"6", "eine Blumenhandlung"},
    {"7", "eine Konditorei"},
    {"8", "eine Bäckerei"},
    {"9", "ein Reisebüro"},
    {"10", "ein Schreibwarengeschäft"},
    {"12", "ein Fischgeschäft"},
    {"13", "ein Spielwarenladen"},
    {"15", "ein Juweliergeschäft"},
    {"17", "eine Apotheke"},
    {"18", "eine Buchhandlung"},
    {"20", "ein Supermarkt"},
    {"21", "die Post"},
    {"22", "das Verkehrsamt"},
};

// Sentences 0 to 2 each hold one "\n". The spaces beside it stay in the text, at the end of the
// first line or the start of the second.
constexpr SentenceRow shopsSentences[] = {
    {0, "Man geht zur Bank, \n wenn man Geld braucht."},
    {1, "Man geht zur Buchhandlung, \n um ein Buch zu kaufen."},
    {2, "Man geht zum Reisebüro, um \n einen Urlaub zu buchen."},
    {3, "Der Bäcker verkauft Brot."},
    {4, "Der Konditor verkauft Kuchen."},
    {5, "Man kauft Fleisch in der Metzgerei."},
    {6, "Man kauft Zahnpasta in der Drogerie."},
    {7, "Im Supermarkt kann man fast alles kaufen."},
};

// Every region from 0 to 40 has a row. Region 38 shares "ein Kleid" with region 11, and no region
// has an empty text.
constexpr WordRow clothesWords[] = {
    {"0", "ein Hemd"},          {"1", "eine Jacke"},       {"2", "ein Schal"},
    {"3", "eine Schürze"},      {"4", "ein Anorak"},       {"5", "ein Gürtel"},
    {"6", "eine Handtasche"},   {"7", "ein Bikini"},       {"8", "ein Rock"},
    {"9", "eine Hose"},         {"10", "ein Mantel"},      {"11, 38", "ein Kleid"},
    {"12", "eine Strickjacke"}, {"13", "eine Weste"},      {"14", "eine Fliege"},
    {"15", "eine Bluse"},       {"16", "eine Jeans"},      {"17", "ein Badeanzug"},
    {"18", "eine Uhr"},         {"19", "ein Hut"},         {"20", "eine Krawatte"},
    {"21", "ein T-Shirt"},      {"22", "Handschuhe"},      {"23", "eine Wollmütze"},
    {"24", "Turnschuhe"},       {"25", "ein Anzug"},       {"26", "ein Pulli"},
    {"27", "Socken"},           {"28", "ein Schlafanzug"}, {"29", "ein Nachthemd"},
    {"30", "ein Bademantel"},   {"31", "Pantoffeln"},      {"32", "Stiefel"},
    {"33", "Schuhe"},           {"34", "eine Unterhose"},  {"35", "ein BH"},
    {"36", "eine Strumpfhose"}, {"37", "Sandalen"},        {"39", "eine Sonnenbrille"},
    {"40", "eine kurze Hose"},
};

// Sentences 0 to 7 about patterns and dressing, all single-line.
constexpr SentenceRow clothesSentences[] = {
    {0, "Der Schlafanzug und der Schal sind gestreift."},
    {1, "Die Krawatte und der Bikini sind gepunktet."},
    {2, "Sie trägt einen langen Rock."},
    {3, "Er trägt eine Uniform."},
    {4, "Er zieht sich an."},
    {5, "Er zieht sich aus."},
    {6, "Sie zieht ihre Socken an."},
    {7, "Er bindet seine Schnürsenkel."},
};

// Regions 0 to 30 each name one fruit or vegetable. Regions 40, 42 and 43 repeat words from lower
// regions; for example, region 43 yields "Bananen" through the key "3, 43". Regions 31 to 39 and
// 41 have no entry.
constexpr WordRow fruitAndVegWords[] = {
    {"0", "ein Apfel"},        {"1", "eine Birne"},
    {"2", "ein Pfirsich"},     {"3, 43", "Bananen"},
    {"4", "eine Zitrone"},     {"5", "eine Orange"},
    {"6", "Himbeeren"},        {"7", "Kirschen"},
    {"8", "eine Pflaume"},     {"9", "Erdbeeren"},
    {"10", "eine Ananas"},     {"11", "Trauben"},
    {"12", "eine Melone"},     {"13", "eine Gurke"},
    {"14", "eine Tomate"},     {"15", "Erbsen"},
    {"16", "Kartoffeln"},      {"17, 40", "eine Karotte"},
    {"18", "eine Pampelmuse"}, {"19", "ein Salat"},
    {"20", "eine rote Bete"},  {"21", "ein Knoblauch"},
    {"22", "ein Blumenkohl"},  {"23", "ein Kohl"},
    {"24", "Paprika"},         {"25", "Bohnen"},
    {"26", "Zwiebeln"},        {"27, 42", "Stangensellerie"},
    {"28", "Brokkoli"},        {"29", "Lauch"},
    {"30", "Champignons"},
};

// Sentence 4 is the one two-line sentence; its "\n" comes right before "wachsen".
constexpr SentenceRow fruitAndVegSentences[] = {
    {0, "Das ist Obst."},
    {1, "Das ist Gemüse."},
    {2, "Äpfel wachsen auf einem Baum."},
    {3, "Trauben wachsen an einer Weinrebe."},
    {4, "Kartoffeln und Karotten \nwachsen unter der Erde."},
    {5, "Die isst man als Salat."},
    {6, "Das sind Zitrusfrüchte."},
    {7, "Diese Früchte haben einen Stein."},
};

// Regions 36 to 50 belong to the menu card and have no entry.
constexpr WordRow foodAndDrinkWords[] = {
    {"0", "Rindfleisch"},
    {"1", "ein Joghurt"},
    {"2", "ein Glas Bier"},
    {"3", "Butterbrote"},
    {"4", "Wein"},
    {"5", "Brot"},
    {"6", "Mineralwasser"},
    {"7", "Käse"},
    {"8", "Butter"},
    {"9", "eine Tasse Tee"},
    {"10", "eine Schale Suppe"},
    {"11", "ein Stück Kuchen"},
    {"12", "Würstchen"},
    {"13", "Sekt"},
    {"14", "ein Brötchen"},
    {"15", "Kaffee"},
    {"16", "ein Hähnchen"},
    {"17", "eine Portion Pommes"},
    {"18", "eine Schüssel Reis"},
    {"19", "ein Schweinekotelett"},
    {"20", "eine Obsttorte"},
    {"21", "Milch"},
    {"22", "Cola"},
    {"23", "ein Glas Konfitüre"},
    {"24", "Limonade"},
    {"25", "Chips"},
    {"26", "ein gekochtes Ei"},
    {"27", "Orangensaft"},
    {"28", "ein Eis"},
    {"29", "ein Karton Eier"},
    {"30", "ein Paket Kekse"},
    {"31", "Toast"},
    {"32", "Schinken"},
    {"33", "eine Portion Fisch"},
    {"34", "ein Glas Honig"},
    {"35", "ein Spiegelei"},
};

// Eight sentences numbered 0 to 7; sentences 0, 1, 5 and 7 pack two short sentences into one line.
constexpr SentenceRow foodAndDrinkSentences[] = {
    {0, "Er hat Hunger. Er möchte Hähnchen essen."},
    {1, "Er hat Durst. Er möchte Bier trinken."},
    {2, "Sie macht Suppe."},
    {3, "Sie essen zu Abend."},
    {4, "Sie isst ein Butterbrot."},
    {5, "Er hat genug gegessen.  Er ist satt."},
    {6, "Er trinkt Bier."},
    {7, "Er hat zu viel getrunken. Er ist betrunken."},
};

// Regions 0 to 23 each name one part of the store, and regions 30 to 32 repeat "die Rolltreppe"
// with region 10. Regions 24 to 29 have no entry.
constexpr WordRow depStoreWords[] = {
    {"0", "der Aufzug"},
    {"1", "die Toiletten"},
    {"2", "die Möbelabteilung"},
    {"3", "die Bettwäschenabteilung"},
    {"4", "die Kinderabteilung"},
    {"5", "die Baby-Abteilung"},
    {"6", "die Imbissstube"},
    {"7", "ein Nicht-Raucher-Schild"},
    {"8", "der Notausgang"},
    {"9", "die Herrenabteilung"},
    {"10, 30-32", "die Rolltreppe"},
    {"11", "die Damenabteilung"},
    {"12", "die Musikabteilung"},
    {"13", "eine Drehtür"},
    {"14", "ein Feuerlöscher"},
    {"15", "die Heimwerkerabteilung"},
    {"16", "die Elektroabteilung"},
    {"17", "die Haushaltswarenabteilung"},
    {"18", "die Spielwarenabteilung"},
    {"19", "die Lebensmittelabteilung"},
    {"20", "ein Einkaufswagen"},
    {"21", "der erste Stock"},
    {"22", "das Erdgeschoss"},
    {"23", "das Untergeschoss"},
};

// Sentences 0 to 2 name the floors that regions 21 to 23 of the word array label.
constexpr SentenceRow depStoreSentences[] = {
    {0, "Die Möbelabteilung ist im ersten Stock."},
    {1, "Die Musikabteilung ist im Erdgeschoss."},
    {2, "Die Spielwarenabteilung ist im Untergeschoss."},
    {3, "Er sieht sich im Spiegel an."},
    {4, "Sie sehen das Preisschild an."},
    {5, "Sie kommen die Rolltreppe herunter."},
    {6, "Sie trinken etwas."},
    {7, "Hier darf man nicht rauchen."},
};

} // namespace

// The five shopping topics. Each pairs the word and sentence arrays of one scene from the unnamed
// namespace above.
const TopicTexts shops{shopsWords, shopsSentences};
const TopicTexts clothes{clothesWords, clothesSentences};
const TopicTexts fruitAndVeg{fruitAndVegWords, fruitAndVegSentences};
const TopicTexts foodAndDrink{foodAndDrinkWords, foodAndDrinkSentences};
const TopicTexts depStore{depStoreWords, depStoreSentences};

} // namespace wortblick::vocabulary
