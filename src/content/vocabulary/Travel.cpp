// Words and sentences of the town, transport, the road, the station and directions.

#include "TopicTexts.h"

namespace wortblick::vocabulary {

namespace {

constexpr WordRow townWords[] = {
    {"0, 40", "die Straße"},
    {"1", "ein Wohnblock"},
    {"2, 41", "ein Hotel"},
    {"3, 42-43", "ein Café"},
    {"4, 44", "eine Tankstelle"},
    {"5", "ein Schloss"},
    {"6", "ein Campingplatz"},
    {"7, 45", "ein Friedhof"},
    {"8, 46-61", "der Bürgersteig"},
    {"9, 62-64", "ein Zebrastreifen"},
    {"10, 29-30, 65-68", "ein Lastwagen"},
    {"11, 69-71", "ein Lieferwagen"},
    {"12, 72-76", "ein Feuerwehrauto"},
    {"13, 77-79", "ein Krankenwagen"},
    {"14, 80-81", "ein Fußgänger"},
    {"15, 82", "eine Zapfsäule"},
    {"16, 83", "eine Ampel"},
    {"17, 84", "eine Straßenlaterne"},
    {"18, 85", "eine Haltestelle"},
    {"19", "ein Kinderwagen"},
    {"20", "ein Schacht"},
    {"21", "ein Spielplatz"},
    {"22, 86", "eine Einkaufstasche"},
    {"23, 87-89, 91-97", "ein Rad"},
    {"24, 90, 98, 101-103", "eine Kirche"},
    {"25, 99", "Stufen"},
    {"26", "Gras"},
    {"27", "ein Weg"},
    {"28, 31-39", "eine Mauer"},
};

constexpr SentenceRow townSentences[] = {
    {0, "Der Weg führt zur Kirche."},
    {1, "Die Stufen führen zum Schloss."},
    {2, "Diese Dame trägt zwei Einkaufstaschen."},
    {3, "Diese Frau schiebt einen Kinderwagen."},
    {4, "Sie plaudern."},
    {5, "Auf dem Spielplatz gibt es \n eine Rutschbahn und Schaukeln."},
    {6, "Auf dem Campingplatz gibt es \n Zelte und einen Wohnwagen."},
    {7, "In Deutschland fahren die Wagen \n auf der rechten Straßenseite."},
};

// Indices 12 and 14 have no click region.
constexpr WordRow transportWords[] = {
    {"0", "ein Fahrrad"},
    {"1", "eine Straßenbahn"},
    {"2", "ein Bus"},
    {"3", "ein Boot"},
    {"4", "eine U-Bahn"},
    {"5", "eine fliegende Untertasse"},
    {"6", "ein Taxi"},
    {"7", "ein Motorrad"},
    {"8", "ein Wohnmobil"},
    {"9", "ein Raumschiff"},
    {"10", "ein Auto"},
    {"11", "ein Reisebus"},
    {"13", "zu Pferd gehen"},
    {"15", "ein Mofa"},
    {"16", "ein Minibus"},
    {"17", "ein Hubschrauber"},
    {"18", "ein Flugzeug"},
    {"19", "ein Motorroller"},
    {"20", "ein Schiff"},
    {"21", "ein Zug"},
    {"22", "zu Fuß gehen"},
    {"12", "eine Fähre"},
    {"14", "ein Luftkissenboot"},
};

constexpr SentenceRow transportSentences[] = {
    {0, "Sie fahren mit der Bahn."},          {1, "Er geht zu Fuß zur Schule."},
    {2, "Sie fährt mit dem Rad zur Schule."}, {3, "Er fährt mit dem Bus dahin."},
    {4, "Er will den Bus nehmen."},           {5, "Sie warten auf den Bus."},
    {6, "Sie steigen in den Bus ein."},       {7, "Er hat den Bus verpasst."},
};

// The sentences are about the signs 6, 11, 12, 18, 23, 24, 29 and 32.
constexpr WordRow roadWords[] = {
    {"0", "Links abbiegen"},
    {"1", "Geradeaus fahren"},
    {"2", "Rechts abbiegen"},
    {"3", "Keine Einfahrt"},
    {"4", "Geschwindigkeitsbeschränkung"},
    {"5", "Ende der Beschränkung"},
    {"6", "Bushaltestelle"},
    {"7", "Krankenhaus"},
    {"8", "Wenden verboten"},
    {"9", "Überholen verboten"},
    {"10", "Mindestgeschwindigkeit"},
    {"11", "Fahrräder verboten"},
    {"12", "Parken verboten"},
    {"13", "Halten verboten"},
    {"14", "Wildtiere"},
    {"15", "Kurven"},
    {"16", "Kreuzung"},
    {"17", "Gefälle"},
    {"18", "Bahnübergang"},
    {"19", "Baustelle"},
    {"20", "Engstelle"},
    {"21", "Fußgängerüberweg"},
    {"22", "Parkplatz"},
    {"23", "Kinder"},
    {"24", "Ampel"},
    {"25", "Herabfallende Steine"},
    {"26", "Schleudergefahr"},
    {"27", "Gegenverkehr"},
    {"28", "Gefahr"},
    {"29", "Sackgasse"},
    {"30", "Breitebeschränkung"},
    {"31", "Vorfahrtstraße"},
    {"32", "Einbahnstraße"},
    {"33", "Autobahnausfahrt"},
    {"34", "Fußgängerzone"},
    {"35", "Campingplatz"},
    {"36", "Ende der Autobahn"},
    {"37", "Halten"},
    {"38", "Vorfahrt beachten"},
    {"39", "Höhebeschränkung"},
};

constexpr SentenceRow roadSentences[] = {
    {0, "An der Bushaltestelle wartet man auf den Bus."},
    {1, "Hier dürfen keine Fahrräder fahren."},
    {2, "Hier darf man nicht parken."},
    {3, "Am Bahnübergang muss man auf Züge achten."},
    {4, "Dieses Schild warnt vor Kindern auf der Straße."},
    {5, "Bei Rot hält man an der Ampel."},
    {6, "Eine Sackgasse führt nicht weiter."},
    {7, "In einer Einbahnstraße fahren alle Autos in eine Richtung."},
};

constexpr WordRow stationWords[] = {
    {"0", "der Wartesaal"},
    {"1", "die Gaststätte"},
    {"2", "die Gepäckschließfächer"},
    {"3", "die Toiletten"},
    {"4", "ein Signal"},
    {"5", "ein Zug"},
    {"6", "das Gleis"},
    {"7", "der Bahnsteig"},
    {"8, 30", "die Sperre"},
    {"9", "der Schaffner"},
    {"10", "der Fahrplan"},
    {"11", "der Kiosk"},
    {"12", "der Schalter"},
    {"13", "ein Gepäckträger"},
    {"14, 31", "ein Koffer"},
    {"15", "ein Rucksack"},
    {"16", "ein Getränkeautomat"},
    {"17", "ein Fahrkartenautomat"},
    {"18", "ein Rollstuhl"},
    {"19", "ein Kunde"},
    {"20, 32, 34-36", "ein Reisender"},
    {"21", "ein Kofferkuli"},
    {"22-23, 37", "eine Fahrkarte"},
    {"33", "eine Reisende"},
};

constexpr SentenceRow stationSentences[] = {
    {0, "Er kauft eine Zeitung."},    {1, "Er hat gerade eine Fahrkarte gekauft."},
    {2, "Er schiebt den Rollstuhl."}, {3, "Der Gepäckträger trägt einen Koffer."},
    {4, "Er ist gerade angekommen."}, {5, "Sie fährt ab."},
    {6, "Das ist der Speisewagen."},  {7, "Das ist der Schlafwagen."},
};

constexpr WordRow goingWords[] = {
    {"0", "Sie geht nach oben."},
    {"1", "Er geht nach unten."},
    {"2", "Sie kommt an."},
    {"3", "Er geht weg."},
    {"4", "Sie kommen herüber."},
    {"5", "Sie geht hinein."},
    {"6", "Sie kommt heraus."},
    {"7", "Er geht bergauf."},
    {"8", "Er fährt bergab."},
    {"9", "Er geht zur Schule."},
    {"10", "Er geht hinüber."},
    {"11", "Er steht auf."},
    {"12", "Sie fliegen nach Frankreich."},
    {"13", "Sie fahren nach Berlin."},
    {"14", "Er geht ins Bett."},
    {"15", "Sie gehen in die Stadt."},
    {"16", "Er geht nach Hause."},
    {"17", "Sie gehen zum Schwimmbad."},
};

constexpr SentenceRow goingSentences[] = {
    {0, "Sie überqueren die Straße."},
    {1, "Er wartet vor dem Übergang."},
    {2, "Sie steigt die Leiter hinauf."},
    {3, "Er hält die Leiter."},
    {4, "Sie gehen schwimmen."},
    {5, "Sie steigen in den Bus ein."},
    {6, "Er reitet weg."},
    {7, "Er fällt hinunter."},
};

} // namespace

const TopicTexts town{townWords, townSentences};
const TopicTexts transport{transportWords, transportSentences};
const TopicTexts road{roadWords, roadSentences};
const TopicTexts station{stationWords, stationSentences};
const TopicTexts going{goingWords, goingSentences};

} // namespace wortblick::vocabulary
