/*
 * Holds the help pages' titles and texts in five languages and assembles one page's content on
 * demand. helpPageContent() picks the language column and falls back to English where a text is
 * missing. It adds the saved-or-kept note to the language page, and it puts a Polish text of its
 * own into a picture field instead of the plain text. The About page is built instead by
 * aboutText() from the credits installedCredits() reads. Nothing is cached, so each call rebuilds
 * its page. The Polish words for the language label and the "Weiter" picture also come from here.
 */
#include "HelpTexts.h"

#include "Credits.h"
#include "platform/Language.h"

namespace wortblick {

namespace {

// One entry per page 0 to 8; each text is its paragraphs, each followed by two line feeds.
// Columns: English, French, German, Spanish, Polish (the Polish text is drawn as a picture).
struct PageRow {
    // Titles are always shown as label text, Polish ones included. The Polish title of the
    // language page is left blank, and Help shows its polishLanguage_ picture there instead.
    const char* titles[5];
    // The test page has only English, so every other language reads that text. The About row's
    // texts are never read, because helpPageContent returns early for that page.
    const char* texts[5]; // nullptr: the English text in this language
};

// clang-format off
const PageRow pages[HelpPageCount] = {
    {{"Wortblick", "Wortblick", "Wortblick", "Wortblick", "Wortblick"},
     {"Wortblick helps you learn your first German words and sentences by reading them, hearing them and seeing them in pictures.\n\n"
      "When you know them, you can test how well you understand them and how well you can write them, and print a report of your progress.\n\n"
      "Choose a topic on the menu page. Each topic has five activities, on the buttons at the bottom of its page:\n\n"
      "Wörter (words) : Sätze (sentences) : Quiz (quiz) : Schreiben (writing) : Test (test)\n\n",
      "Wortblick t'aide à apprendre tes premiers mots et tes premières phrases en allemand : tu les lis, tu les entends et tu les vois en images.\n\n"
      "Ensuite, tu peux vérifier si tu les comprends et si tu sais les écrire, puis imprimer un bulletin de tes progrès.\n\n"
      "Choisis un thème sur la page du menu. Chaque thème propose cinq activités, avec les boutons en bas de sa page :\n\n"
      "Wörter (mots), Sätze (phrases), Quiz, Schreiben (écrire), Test\n\n",
      "Mit Wortblick lernst du deine ersten deutschen Wörter und Sätze: Du liest sie, du hörst sie und du siehst sie auf Bildern.\n\n"
      "Danach kannst du prüfen, ob du sie verstehst und schreiben kannst, und einen Bericht über deine Fortschritte drucken.\n\n"
      "Wähle auf der Menüseite ein Thema. Zu jedem Thema gibt es fünf Übungen, unten auf den Knöpfen:\n\n"
      "Wörter, Sätze, Quiz, Schreiben, Test\n\n",
      "Wortblick te ayuda a aprender tus primeras palabras y frases en alemán: las lees, las escuchas y las ves en imágenes.\n\n"
      "Después puedes comprobar si las entiendes y si sabes escribirlas, e imprimir un informe de tus progresos.\n\n"
      "Elige un tema en la página del menú. Cada tema tiene cinco actividades, en los botones de abajo:\n\n"
      "Wörter (Palabras), Sätze (Frases), Quiz (Trivia), Schreiben (Escritura), Test\n\n",
      "Wortblick pomaga uczyć się pierwszych niemieckich słów i zdań: czytasz je, słuchasz ich i oglądasz je na obrazkach.\n\n"
      "Potem możesz sprawdzić, czy je rozumiesz i czy umiesz je napisać, oraz wydrukować raport ze swoich postępów.\n\n"
      "Wybierz temat na stronie menu. Każdy temat ma pięć ćwiczeń, na przyciskach u dołu strony:\n\n"
      "Wörter (wyrazy), Sätze (zdania), Quiz, Schreiben (pisanie), Test\n\n"}},
    {{"Wörter (Words)", "Wörter", "Wörter", "Wörter (Palabras)", "Wörter (Wyrazy)"},
     {"\"Wörter\" is where every topic starts. Point at something in the picture and its German name appears beside the pointer. Click it and you hear the word spoken.\n\n"
      "Look and listen as often as you like, until you know all the words.\n\n"
      "The button \"Menü\" takes you back to the menu page.\n\n",
      "« Wörter » est la première activité de chaque thème. Montre un objet de l'image avec la souris : son nom allemand apparaît. Clique dessus pour l'entendre.\n\n"
      "Regarde et écoute autant de fois que tu veux, jusqu'à ce que tu connaisses tous les mots.\n\n"
      "Le bouton « Menü » te ramène à la page du menu.\n\n",
      "Mit „Wörter“ beginnt jedes Thema. Zeig mit der Maus auf etwas im Bild, dann erscheint sein deutscher Name. Klick darauf, dann hörst du das Wort.\n\n"
      "Schau und hör so oft du willst, bis du alle Wörter kennst.\n\n"
      "Der Knopf „Menü“ bringt dich zurück zur Menüseite.\n\n",
      "«Wörter» es la primera actividad de cada tema. Señala con el ratón un objeto de la imagen y aparece su nombre en alemán. Haz clic y escucharás la palabra.\n\n"
      "Mira y escucha tantas veces como quieras, hasta que conozcas todas las palabras.\n\n"
      "El botón «Menü» te lleva de vuelta a la página del menú.\n\n",
      "„Wörter” to pierwsze ćwiczenie każdego tematu. Wskaż myszką coś na obrazku, a pojawi się jego niemiecka nazwa. Kliknij, a usłyszysz to słowo.\n\n"
      "Oglądaj i słuchaj, ile chcesz, aż poznasz wszystkie słowa.\n\n"
      "Przycisk „Menü” prowadzi z powrotem do strony menu.\n\n"}},
    {{"Sätze (Sentences)", "Sätze", "Sätze", "Sätze (Frases)", "Sätze (Zdania)"},
     {"In \"Sätze\" a frame or a picture points out a person or a thing in the scene, and you hear a short sentence about it.\n\n"
      "After each sentence, \"Noch einmal\" plays it again, \"Weiter\" goes on to the next one and \"Beenden\" stops.\n\n"
      "Say each sentence aloud after the voice until you can say it well.\n\n",
      "Dans « Sätze », un cadre ou une image montre une personne ou un objet, et tu entends une petite phrase à son sujet.\n\n"
      "Après chaque phrase, « Noch einmal » la fait entendre encore une fois, « Weiter » passe à la phrase suivante et « Beenden » arrête l'exercice.\n\n"
      "Répète chaque phrase à voix haute jusqu'à ce que tu la dises bien.\n\n",
      "Bei „Sätze“ zeigt ein Rahmen oder ein Bild auf eine Person oder eine Sache, und du hörst einen kurzen Satz dazu.\n\n"
      "Nach jedem Satz hörst du ihn mit „Noch einmal“ wieder, mit „Weiter“ kommt der nächste Satz, und „Beenden“ hört auf.\n\n"
      "Sprich jeden Satz laut nach, bis du ihn gut sagen kannst.\n\n",
      "En «Sätze» un marco o una imagen señala a una persona o un objeto, y escuchas una frase corta sobre él.\n\n"
      "Después de cada frase, «Noch einmal» la repite, «Weiter» pasa a la siguiente y «Beenden» termina el ejercicio.\n\n"
      "Repite cada frase en voz alta hasta que te salga bien.\n\n",
      "W „Sätze” ramka lub obrazek wskazuje osobę albo rzecz, a ty słyszysz krótkie zdanie na jej temat.\n\n"
      "Po każdym zdaniu „Noch einmal” odtwarza je jeszcze raz, „Weiter” przechodzi do następnego, a „Beenden” kończy ćwiczenie.\n\n"
      "Powtarzaj każde zdanie na głos, aż powiesz je dobrze.\n\n"}},
    {{"Quiz", "Quiz", "Quiz", "Quiz (Trivia)", "Quiz"},
     {"The quiz asks you \"Finde .....\" and names a thing, in writing and aloud. Click it in the picture.\n\n"
      "You have three tries: right the first time scores three points, the second time two, the third time one. After ten questions you see your score out of thirty.\n\n"
      "Each new quiz asks different words until every word of the topic has come up.\n\n",
      "Le quiz te demande « Finde ..... » et nomme un objet, à l'écrit et à voix haute. Clique sur cet objet dans l'image.\n\n"
      "Tu as trois essais : trois points si tu trouves du premier coup, deux au deuxième, un au troisième. Après dix questions, tu vois ton score sur trente.\n\n"
      "À chaque nouveau quiz, les questions changent jusqu'à ce que tous les mots du thème soient passés.\n\n",
      "Das Quiz fragt „Finde .....“ und nennt eine Sache, geschrieben und gesprochen. Klick sie im Bild an.\n\n"
      "Du hast drei Versuche: Beim ersten Mal bekommst du drei Punkte, beim zweiten zwei, beim dritten einen. Nach zehn Fragen siehst du deine Punkte von dreißig.\n\n"
      "Jedes neue Quiz fragt andere Wörter, bis alle Wörter des Themas an der Reihe waren.\n\n",
      "El quiz te pide «Finde .....» y nombra un objeto, por escrito y en voz alta. Haz clic en él en la imagen.\n\n"
      "Tienes tres intentos: tres puntos si aciertas a la primera, dos a la segunda y uno a la tercera. Después de diez preguntas ves tu puntuación sobre treinta.\n\n"
      "Cada quiz nuevo pregunta otras palabras hasta que hayan salido todas las del tema.\n\n",
      "Quiz prosi „Finde .....” i podaje nazwę rzeczy, na piśmie i głosem. Kliknij tę rzecz na obrazku.\n\n"
      "Masz trzy próby: za pierwszym razem dostajesz trzy punkty, za drugim dwa, za trzecim jeden. Po dziesięciu pytaniach widzisz swój wynik na trzydzieści.\n\n"
      "Każdy nowy quiz pyta o inne słowa, aż przejdziesz wszystkie słowa tematu.\n\n"}},
    {{"Schreiben (Writing)", "Schreiben", "Schreiben", "Schreiben (Escritura)", "Schreiben (Pisanie)"},
     {"In \"Schreiben\" a thing in the picture flashes and you are asked \"Was ist das?\". Type its German name over the question marks; the buttons ä ö ü ß Ä Ö Ü give you letters your keyboard may not have.\n\n"
      "\"Hilf mir!\" shows you a letter, but never more than half of the missing word, and at most 20 letters in a game. Each word is worth three points; after ten words you see your score out of thirty.\n\n",
      "Dans « Schreiben », un objet clignote dans l'image et on te demande « Was ist das? ». Tape son nom allemand à la place des points d'interrogation ; les boutons ä ö ü ß Ä Ö Ü te donnent les lettres qui manquent sur ton clavier.\n\n"
      "« Hilf mir! » te montre une lettre, mais jamais plus de la moitié du mot, et au plus 20 lettres par partie. Chaque mot vaut trois points ; après dix mots, tu vois ton score sur trente.\n\n",
      "Bei „Schreiben“ blinkt eine Sache im Bild, und du wirst gefragt: „Was ist das?“ Tipp ihren deutschen Namen über die Fragezeichen; die Knöpfe ä ö ü ß Ä Ö Ü geben dir Buchstaben, die deine Tastatur vielleicht nicht hat.\n\n"
      "„Hilf mir!“ zeigt dir einen Buchstaben, aber nie mehr als die Hälfte des Wortes und höchstens 20 Buchstaben in einem Spiel. Jedes Wort bringt drei Punkte; nach zehn Wörtern siehst du deine Punkte von dreißig.\n\n",
      "En «Schreiben» un objeto parpadea en la imagen y se te pregunta «Was ist das?». Escribe su nombre en alemán sobre los signos de interrogación; los botones ä ö ü ß Ä Ö Ü te dan las letras que quizá no tenga tu teclado.\n\n"
      "«Hilf mir!» te muestra una letra, pero nunca más de la mitad de la palabra, y como mucho 20 letras por partida. Cada palabra vale tres puntos; después de diez palabras ves tu puntuación sobre treinta.\n\n",
      "W „Schreiben” rzecz na obrazku miga, a program pyta „Was ist das?”. Wpisz jej niemiecką nazwę w miejsce znaków zapytania; przyciski ä ö ü ß Ä Ö Ü dają litery, których może nie mieć twoja klawiatura.\n\n"
      "„Hilf mir!” pokazuje literę, ale nigdy więcej niż połowę słowa i najwyżej 20 liter w jednej grze. Każde słowo to trzy punkty; po dziesięciu słowach widzisz swój wynik na trzydzieści.\n\n"}},
    {{"Test", "Test", "Test", "Test", "Test"},
     {"The test works like the quiz, but it does not tell you whether an answer is right. You have one click for each question.\n\n"
      "It goes on until every object of the topic has been asked. Then you see your score and can look at the ones you got wrong.\n\n"
      "Take the test again and again until you get them all right.\n\n",
      nullptr, nullptr, nullptr, nullptr}},
    {{"Printing a Report", "Imprimer un bulletin de progrès", "Einen Bericht drucken", "Imprimiendo un informe", "Printing a Report (Drukuj raport)"},
     {"The program keeps track of the topics you open, the activities you do and your best scores in the quiz, the writing and the test.\n\n"
      "To print a report, press \"Bericht\" on the menu page, type your name and choose a printer (or a PDF file). Then \"New user?\" asks whether to start afresh: \"Ja\" clears the record for the next pupil.\n\n"
      "If you close the program without printing, it reminds you.\n\n",
      "Le programme note les thèmes que tu ouvres, les activités que tu fais et tes meilleurs scores au quiz, à l'écriture et au test.\n\n"
      "Pour imprimer un bulletin, clique sur « Bericht » dans la page du menu, tape ton nom et choisis une imprimante (ou un fichier PDF). Ensuite, « New user? » : « Ja » efface tout pour l'élève suivant.\n\n"
      "Si tu fermes le programme sans imprimer, il te le rappelle.\n\n",
      "Das Programm merkt sich, welche Themen du öffnest, welche Übungen du machst und deine besten Punkte im Quiz, beim Schreiben und im Test.\n\n"
      "Für einen Bericht klickst du auf der Menüseite auf „Bericht“, tippst deinen Namen und wählst einen Drucker (oder eine PDF-Datei). Danach fragt „New user?“: Mit „Ja“ beginnt das nächste Kind von vorn.\n\n"
      "Wenn du das Programm schließt, ohne zu drucken, erinnert es dich daran.\n\n",
      "El programa recuerda los temas que abres, las actividades que haces y tus mejores puntuaciones en el quiz, la escritura y el test.\n\n"
      "Para imprimir un informe, pulsa «Bericht» en la página del menú, escribe tu nombre y elige una impresora (o un archivo PDF). Después, «New user?»: «Ja» lo borra todo para el siguiente alumno.\n\n"
      "Si cierras el programa sin imprimir, te lo recuerda.\n\n",
      "Program zapamiętuje otwarte tematy, wykonane ćwiczenia i twoje najlepsze wyniki w quizie, pisaniu i teście.\n\n"
      "Aby wydrukować raport, kliknij „Bericht” na stronie menu, wpisz swoje imię i wybierz drukarkę (albo plik PDF). Potem pytanie „New user?”: „Ja” czyści wszystko dla następnego ucznia.\n\n"
      "Jeśli zamkniesz program bez drukowania, przypomni ci o tym.\n\n"}},
    {{"Language", "Langue", "Sprache", "Idioma", ""},
     {"Choose a language below. These notes then appear in that language, and pointing at a button or a topic title shows its translation.",
      "Choisis une langue ci-dessous. Ces notes s'affichent alors dans cette langue, et la souris sur un bouton ou un thème en montre la traduction.",
      "Wähle unten eine Sprache. Diese Hinweise erscheinen dann in ihr, und Knöpfe und Themen zeigen ihre Übersetzung, wenn die Maus darauf ruht.",
      "Elige un idioma abajo. Estas notas aparecen entonces en ese idioma y, al señalar un botón o un tema, ves su traducción.",
      "Wybierz język poniżej. Te wskazówki pojawią się wtedy w tym języku, a po wskazaniu przycisku lub tematu zobaczysz tłumaczenie."}},
    {{"About Wortblick", "About Wortblick", "About Wortblick", "About Wortblick", "About Wortblick"},
     {nullptr, nullptr, nullptr, nullptr, nullptr}},
};
// clang-format on

// The language page ends by saying what became of the choice: kept for the next start, or,
// where the settings could not be written, kept only for this run.
const char* const languageSaved[5] = {
    "Your choice is kept for next time.", "Ton choix est gardé.",
    "Deine Wahl bleibt gespeichert.",     "Tu elección se guarda.",
    "Program zapamięta twój wybór.",
};
// Indexed by the same language column as the page table; used instead of languageSaved when the
// settings could not be written.
const char* const languageKeptForNow[5] = {
    "Your choice is kept for now.",    "Ton choix est gardé pour l'instant.",
    "Deine Wahl gilt vorerst.",        "Tu elección se mantiene por ahora.",
    "Twój wybór obowiązuje na razie.",
};

} // namespace

// Returns the title and either text or polishPictureText, never both; Help draws a picture only
// when polishPictureText is non-empty.
HelpPageContent helpPageContent(int page, int languageIndex, bool languageSavedForNextRun) {
    // page is not checked here; it must lie in 0 to HelpPageCount - 1, as showPage ensures before
    // calling.
    const PageRow& row = pages[page];
    // Any index that isLanguage rejects reads column 0, English, for both the title and the text.
    const int language = isLanguage(languageIndex) ? languageIndex : 0;
    HelpPageContent content;
    // The titles are UTF-8 literals, hence fromUtf8 for the umlauts and accents.
    content.title = QString::fromUtf8(row.titles[language]);
    if (page == AboutHelpPage) {
        // The About text is rebuilt from the resource on every visit, while its title still comes
        // from the table.
        content.text = aboutText(installedCredits());
        return content;
    }
    // text keeps the column's own pointer, so a null entry can still be told apart after the
    // English fallback below.
    const char* text = row.texts[language];
    // Falls back to English, then to an empty string; the test page in French, for example, reads
    // the English text.
    QString shown = QString::fromUtf8(text ? text : row.texts[0] ? row.texts[0] : "");
    // The language page texts end without line feeds, so the note joins their last paragraph after
    // a space and then closes it with two, like every other text.
    if (page == LanguageHelpPage)
        shown += ' ' +
                 QString::fromUtf8(
                     (languageSavedForNextRun ? languageSaved : languageKeptForNow)[language]) +
                 QStringLiteral("\n\n");
    // Only a Polish text of its own becomes a picture; the English fallback, as on the Polish test
    // page, stays plain label text.
    if (isPolish(language) && text)
        content.polishPictureText = shown;
    else
        content.text = shown;
    // The About page never reaches this point.
    return content;
}

// Builds "Version <number>" on its own line, then the licence notice, a blank line, one credit per
// line and a closing blank line.
QString aboutText(const QStringList& credits) {
    QString text = QStringLiteral("Version ") + programVersion() + '\n';
    text += QString::fromUtf8("© 2026 the Wortblick project, free software under the GNU GPL "
                              "3.0 or later.\n\n");
    // An empty credit list still leaves the two closing line feeds.
    text += credits.join('\n') + QStringLiteral("\n\n");
    return text;
}

// Drawn as the Polish label on the language page and also used as that label's accessible name.
QString polishLanguageWord() {
    return QString::fromUtf8("Język");
}

// Drawn as the Polish picture above "Weiter" and also used as that picture's accessible name.
QString polishNextWord() {
    return QString::fromUtf8("Dalej");
}

} // namespace wortblick
