/*
 * Serves the tooltips of the shell's controls and of the topic titles on the index page from two
 * fixed tables of TooltipRow. Each table has one row per control or topic and one column per
 * instruction language. Both public functions index a table directly with the enum value or topic
 * index, then hand the row to pick. pick returns an empty text for an index isLanguage rejects and
 * otherwise takes the UTF-8 column through TooltipRow::text. The German column is empty in every
 * row, so choosing German clears every tooltip. The blanks around each text are part of what is
 * shown.
 */
#include "TooltipTable.h"

#include "Topic.h"
#include "platform/Language.h"

namespace wortblick {

namespace {

// Columns: English, French, German, Spanish, Polish. German empties every tooltip.
using Row = TooltipRow;

// clang-format off
const Row controlRows[] = {
    {{" Music on/off ", " Musique branchée/éteinte ", "", " Música Si/No ", " Muzyka tak/nie? "}}, // MusicButton
    {{" Print Report ", " Imprimer un bulletin ", "", " Imprimir informe ", " Drukuj raport "}}, // ReportButton
    {{" Notes ", " Aide ", "", " Ayuda ", " Instrukcja "}}, // NotesButton
    {{" Exit ", " Sortir ", "", " Salida ", " Koniec "}}, // ExitButton
    {{" What is your name? ", " Comment t'appelles-tu? ", "", " ¿Cuál es su nombre? ", ""}}, // GetNameLabel
    {{" OK ", " OK! ", "", "", ""}}, // GetNameOk
    {{" Cancel ", " Annuler ", "", " Cancelar ", "Anuluj"}}, // GetNameCancel
    {{" Back ", " Précédent ", "", " Atrás ", " Poprzedni "}}, // HelpBack
    {{" Next ", " Suivant ", "", " Siguiente ", ""}}, // HelpNext
    {{" Close ", " Fermer ", "", " Terminar ", " Zamknij "}}, // HelpClose
    {{" Next ", " Suivant ", "", " Siguiente ", " Try again "}}, // QuizFormNext
    {{" End ", " Finir ", "", " Terminar ", " Koniec "}}, // QuizFormEnd
    {{" Help me ", " Aide-moi! ", "", " Ayuda! ", ""}}, // WriterHelp
    {{" End ", " Finir ", "", " Terminar ", " Koniec "}}, // WriterEnd
    {{" Next ", " Suivant ", "", " Siguiente ", ""}}, // WriterFormNext
    {{" End ", " Finir ", "", " Terminar ", " Koniec "}}, // WriterFormEnd
};

// One row per topic in the order of the Topic enum, sized TopicCount so titleRows[topicIndex]
// belongs to the same topic as topicInfo(topicIndex). An empty Polish cell gives an empty tooltip
// in Polish, just as the German column does for every topic.
const Row titleRows[TopicCount] = {
    {{" The Bathroom ", " La salle de bains ", "", " El baño ", ""}}, // 0
    {{" The Living Room ", " La salle de séjour ", "", " El living ", " Pokój dzienny "}}, // 1
    {{" The Kitchen ", " La cuisine ", "", " La cocina ", " Kuchnia "}}, // 2
    {{" The Bedroom ", " La chambre ", "", " El dormitorio ", " Sypialnia "}}, // 3
    {{" The Dining Room ", " La salle à manger ", "", " El comedor ", " Jadalnia "}}, // 4
    {{" The Family ", " La famille ", "", " La familia ", " Rodzina "}}, // 5
    {{" Pets ", " Les animaux ", "", " Las mascotas ", ""}}, // 6
    {{" House and Garden ", " La maison et le jardin ", "", " La casa y el jardín ", " Dom i Ogród "}}, // 7
    {{" Jobs 1 ", " Les métiers 1 ", "", " Ocupaciones 1 ", " Zawody "}}, // 8
    {{" Jobs 2 ", " Les métiers 2 ", "", " Ocupaciones 2 ", " Zawody "}}, // 9
    {{" Jobs 3 ", " Les métiers 3 ", "", " Ocupaciones 3 ", " Zawody "}}, // 10
    {{" The Classroom ", " La salle de classe ", "", " El salón de clase ", " Klasa szkolna "}}, // 11
    {{" School Subjects ", " Les matières scolaires ", "", " Asignaturas ", " Przedmiot szkolny "}}, // 12
    {{" Numbers ", " Les nombres ", "", " Números ", " Liczby "}}, // 13
    {{" Shapes and Colours ", " Formes et couleurs ", "", " Formas y colores ", ""}}, // 14
    {{" Time and Weather ", " L'heure et le temps ", "", " La hora y el tiempo ", " Czas i pogoda "}}, // 15
    {{" Seasons, Months,  Days and Dates ", " Les saisons, les mois, les jours et les dates ", "", " Las estaciones, los meses, los días y las fechas ", ""}}, // 16
    {{" The Body ", " Le corps humain ", "", " El cuerpo humano ", ""}}, // 17
    {{" Europe ", " L'Europe ", "", " Europa ", " Europa "}}, // 18
    {{" The World ", " Le monde ", "", " El mundo ", ""}}, // 19
    {{" Music ", " La musique ", "", " La música ", " Muzyka "}}, // 20
    {{" Hobbies ", " Le temps libre ", "", " Tiempo libre ", " Wolny czas "}}, // 21
    {{" Sports ", " Les sports ", "", " Deportes ", " Sport "}}, // 22
    {{" The Shops ", " Les magasins ", "", " Las tiendas ", " Sklepy "}}, // 23
    {{" In Town ", " En ville ", "", " En la ciudad ", ""}}, // 24
    {{" The Clothes Shop ", " Le magasin de vêtements ", "", " La tienda de ropa ", ""}}, // 25
    {{" Transport ", " Le transport ", "", " El transporte ", " Transport "}}, // 26
    {{" The Zoo ", " Le zoo ", "", " El zoológico ", " Zoo "}}, // 27
    {{" Fruit and Vegetables ", " Fruits et légumes ", "", " Fruta y verduras ", " Warzywa i owoce "}}, // 28
    {{" The Restaurant ", " Le restaurant ", "", " El restaurante ", " Restauracja "}}, // 29
    {{" On the Road ", " Sur la route ", "", " En camino ", " Na drodze "}}, // 30
    {{" On the Farm ", " Sur la ferme ", "", " La granja ", " Na roli "}}, // 31
    {{" The Department Store ", " Le grand magasin ", "", " Grandes almacenes ", " Dom towarowy "}}, // 32
    {{" The Railway Station ", " La gare ", "", " La estación de ferrocarril ", " Stacja kolejowa "}}, // 33
    {{" Which way? ", " Directions ", "", " ¿A donde? ", " Przyimki "}}, // 34
    {{" The Alphabet ", " L'alphabet ", "", " El alfabeto ", " Alfabet "}}, // 35
};
// clang-format on

QString pick(const Row& row, int languageIndex) {
    // An index that isLanguage rejects gives an empty string here, before TooltipRow::text is
    // asked.
    if (!isLanguage(languageIndex))
        return {};
    // None of these texts holds %1 or %2, so the zero score arguments change nothing. value_or
    // turns text's nullopt into an empty string, which clears the tooltip; with these rows'
    // default englishWithoutLanguage = false, nullopt comes only from a negative index. Example:
    // the Kitchen row with language 1 gives " La cuisine ", and with language 2 it gives "".
    return row.text(languageIndex).value_or(QString());
}

} // namespace

QString shellTooltip(ShellControl control, int languageIndex) {
    // The enumerator's value is the row number, so controlRows must hold its sixteen rows in
    // ShellControl's order. Any control added to the enum needs a row at the same place.
    return pick(controlRows[static_cast<int>(control)], languageIndex);
}

QString topicTitleTooltip(int topicIndex, int languageIndex) {
    // topicIndex is not checked here and must lie in 0..TopicCount-1. For example, Europe (18) in
    // Polish gives " Europa ".
    return pick(titleRows[topicIndex], languageIndex);
}

} // namespace wortblick
