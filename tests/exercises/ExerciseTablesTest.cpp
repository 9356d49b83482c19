/*
 * Checks the per-topic exercise tables against fixed figures: pool sizes and test lengths, one-way
 * answer aliases, how writing splits each word into a shown label and a typed part with its
 * lead-in sound, praise, prompt and wrong-answer sounds, dialog and label placements, and tooltip
 * texts per language. Most tests are data driven, one row per case, calling the table functions
 * directly. Two tests instead sweep every topic numbered below Alphabet. One requires each writing
 * word to keep a typed part taken from its end. The other gathers every sound name the exercise
 * hooks, writing feedback and praise can ask for and requires each to appear among
 * requestableSounds.
 */
#include "content/ExercisePools.h"
#include "content/SoundNames.h"
#include "content/Topic.h"
#include "content/Vocabulary.h"
#include "exercises/AliasTable.h"
#include "exercises/ExerciseHooks.h"
#include "exercises/QuizTables.h"
#include "exercises/Scoring.h"
#include "exercises/TestTables.h"
#include "exercises/WritingTables.h"

#include <QSet>
#include <QTest>

using namespace wortblick;

// The per-topic tables of the exercises against the figures the exercises are built on.
class ExerciseTablesTest : public QObject {
    Q_OBJECT
  private slots:
    void poolsAndTestLengths_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("quiz");
        QTest::addColumn<int>("writing");
        QTest::addColumn<int>("test");
        // Pool (memory) columns of the quiz and writing tables, and the test lengths.
        const int rows[][3] = {
            {32, 32, 32}, {31, 31, 31}, {35, 33, 34}, {29, 31, 29}, {31, 30, 31}, {31, 31, 31},
            {21, 21, 21}, {33, 33, 33}, {19, 19, 19}, {18, 18, 18}, {18, 18, 18}, {27, 26, 27},
            {19, 19, 19}, {54, 54, 54}, {24, 24, 24}, {20, 20, 20}, {43, 43, 43}, {32, 32, 32},
            {33, 27, 33}, {31, 31, 31}, {24, 24, 24}, {25, 25, 25}, {29, 29, 29}, {18, 18, 18},
            {27, 26, 26}, {40, 40, 40}, {21, 21, 21}, {26, 26, 26}, {31, 31, 31}, {36, 36, 36},
            {37, 37, 37}, {30, 30, 30}, {24, 24, 24}, {23, 23, 23}, {17, 17, 17}, {26, 0, 26}};
        for (int t = 0; t < TopicCount; ++t)
            QTest::addRow("%d", t) << t << rows[t][0] << rows[t][1] << rows[t][2];
    }
    void poolsAndTestLengths() {
        QFETCH(int, topic);
        QFETCH(int, quiz);
        QFETCH(int, writing);
        QFETCH(int, test);
        // count() gives the number of regions in each pool, the figure the tables' memory columns
        // hold.
        QCOMPARE(quizPool(topic).count(), quiz);
        QCOMPARE(writingPool(topic).count(), writing);
        QCOMPARE(testLength(topic), test);
    }

    // The pairs are one-way, and topics without a row accept only the asked region.
    void aliases_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<bool>("right");
        QTest::newRow("asked itself") << int(Pets) << 4 << 4 << true;
        QTest::newRow("no row") << int(Pets) << 4 << 5 << false;
        QTest::newRow("comb on sill") << int(Bathroom) << 6 << 37 << true;
        QTest::newRow("sill for comb") << int(Bathroom) << 37 << 6 << false;
        QTest::newRow("tiles piece") << int(Bathroom) << 0 << 3 << true;
        QTest::newRow("piece for tiles") << int(Bathroom) << 3 << 0 << false;
        // Town accepts 61 for an asked 8 but not 62, so the alias range ends at 61 inclusive.
        QTest::newRow("range end") << int(Town) << 8 << 61 << true;
        QTest::newRow("past range end") << int(Town) << 8 << 62 << false;
        // The Bathroom pair 6→37 does not carry over: LivingRoom has no such pair, so 37 is wrong
        // there.
        QTest::newRow("other topic's pair") << int(LivingRoom) << 6 << 37 << false;
        QTest::newRow("Family parents") << int(Family) << 13 << 5 << true;
        QTest::newRow("Family last") << int(Family) << 41 << 42 << true;
        QTest::newRow("DepStore to 0") << int(DepStore) << 21 << 0 << true;
        QTest::newRow("Clothes one pair") << int(Clothes) << 38 << 11 << true;
        QTest::newRow("Clothes reverse") << int(Clothes) << 11 << 38 << false;
    }
    void aliases() {
        QFETCH(int, topic);
        QFETCH(int, asked);
        QFETCH(int, clicked);
        QFETCH(bool, right);
        QCOMPARE(isRightAnswer(topic, asked, clicked), right);
    }

    void wordPresentation_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("region");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<int>("shownTail");
        auto row = [](const char* name, int topic, int region, const char* label,
                      const char* expected, const char* sound, int tail = 0) {
            QTest::newRow(name) << topic << region << QString::fromUtf8(label)
                                << QString::fromUtf8(expected) << QString::fromUtf8(sound) << tail;
        };
        row("der", Bathroom, 1, "Das ist der ", "Fußboden", "gen201.wav");
        row("plural", Bathroom, 2, "Das sind die ", "Kacheln", "gen202.wav");
        row("eine", Transport, 1, "Das ist eine ", "Straßenbahn", "");
        row("zu alone", Transport, 22, "", "zu Fuß gehen", "");
        row("Family person", Family, 22, "Das ist Birgits ", "Mann", "gen203.wav");
        row("Family plural", Family, 41, "Das sind Roberts ", "Enkelkinder", "gen204.wav");
        row("Jobs woman", Jobs1, 5, "Sie ist eine ", "Bibliothekarin", "gen206.wav");
        row("Jobs man", Jobs1, 1, "Er ist ein ", "Astronaut", "gen205.wav");
        row("Jobs3 by number", Jobs3, 6, "Er ist ein ", "Mechaniker", "gen205.wav");
        row("Jobs3 woman", Jobs3, 5, "Sie ist eine ", "Blumenhändlerin", "gen206.wav");
        row("Numbers whole", Numbers, 1, "Das ist ", "zwei", "gen006.wav");
        row("Time Es ist", Time, 0, "Es ist ", "warm", "Time/Time002.wav");
        row("Time Es", Time, 3, "Es ", "regnet", "Time/Time002.wav");
        row("Time clock", Time, 13, "Es ist ", "drei Uhr", "Time/Time003.wav");
        row("Seasons der", Seasons, 38, "Das ist der ", "einundzwanzigste", "");
        row("Seasons month", Seasons, 4, "Das ist ", "Januar", "");
        row("Seasons 12 alone", Seasons, 12, "", "September", "");
        row("Seasons day", Seasons, 22, "Das ist ", "Sonntag", "");
        row("Body sein", Body, 0, "Das ist sein ", "Kopf", "gen201.wav");
        row("Body ihr", Body, 19, "Das ist ihr ", "Gesicht", "gen201.wav");
        row("Body ihre plural", Body, 31, "Das sind ihre ", "Haare", "gen202.wav");
        row("Europe die", Europe, 15, "Das ist die ", "Schweiz", "Europe\\Europe002.wav");
        row("Europe plural", Europe, 19, "Das sind die ", "Niederlande", "Europe\\Europe002.wav");
        row("Europe alone", Europe, 21, "die ", "Tschechische Republik", "Europe\\Europe002.wav");
        row("World whole", World, 9, "Das ist ", "Venezuela", "World\\World002.wav");
        row("World 6", World, 6, "Das sind die ", "Vereinigten Staaten", "World\\World002.wav");
        row("Clothes ein", Clothes, 0, "Das ist ein ", "Hemd", "gen201.wav");
        row("Shops own sound", Shops, 0, "Das ist eine ", "Metzgerei", "Shops/Shops002.wav");
        row("Shops 201", Shops, 2, "Das ist ein ", "Friseursalon", "gen201.wav");
        // For measured foods the measure stays in the label, so only the food's own name is typed.
        row("Food measure", FoodAndDrink, 2, "Das ist ein Glas ", "Bier", "gen201.wav");
        row("Food longest", FoodAndDrink, 18, "Das ist eine Schüssel ", "Reis", "gen201.wav");
        row("Food ein", FoodAndDrink, 1, "Das ist ein ", "Joghurt", "gen201.wav");
        row("Food plural", FoodAndDrink, 3, "Das sind ", "Butterbrote", "gen202.wav");
        row("Road empty", Road, 6, "", "Bushaltestelle", "Road\\Road002.wav");
        row("Farm 23", Farm, 23, "Das ist der ", "Bauer", "gen203.wav");
        row("Dep article", DepStore, 0, "der ", "Aufzug", "gen201.wav");
        row("Dep plural", DepStore, 1, "die ", "Toiletten", "gen202.wav");
        // Here the whole "Möbelabteilung" is typed with shownTail 9, the length of "abteilung";
        // rows 691 and 692 instead put part of the word into the label.
        row("Dep abteilung", DepStore, 2, "die ", "Möbelabteilung", "DepStore\\DepStore002.wav", 9);
        row("Dep first nine", DepStore, 5, "die Baby-", "Abteilung", "gen201.wav");
        row("Dep Musik", DepStore, 12, "die Musik", "abteilung", "gen201.wav");
        row("Dep upper", DepStore, 22, "das ", "Erdgeschoss", "DepStore\\DepStore003.wav");
        row("Going Sie kommt", Going, 2, "Sie kommt ", "an.", "Going\\Going003.wav");
        row("Going Er", Going, 11, "Er ", "steht auf.", "Going\\Going002.wav");
        row("Going Sie other", Going, 4, "Sie kommen ", "herüber.", "Going\\Going004.wav");
        row("Going no verb", Going, 12, "Sie ", "fliegen nach Frankreich.", "Going\\Going004.wav");
    }
    void wordPresentation() {
        QFETCH(int, topic);
        QFETCH(int, region);
        QFETCH(QString, label);
        QFETCH(QString, expected);
        QFETCH(QString, sound);
        QFETCH(int, shownTail);
        // A region without an entry passes an empty word, the same way the exercises would look it
        // up.
        const QString word = wordTable(topic).entry(region).value_or(QString());
        const WordPresentation p = writingPresentation(topic, region, word);
        QCOMPARE(p.label, label);
        QCOMPARE(p.expected, expected);
        QCOMPARE(p.leadInSound, sound);
        QCOMPARE(p.shownTail, shownTail);
    }

    // Every word of every writing pool keeps a part to type, taken from the word's end.
    void everyWritingWordHasSomethingToType() {
        // Only topics numbered below Alphabet are swept.
        for (int t = 0; t < Alphabet; ++t) {
            for (int r : writingPool(t)) {
                const QString word = wordTable(t).entry(r).value_or(QString());
                const WordPresentation p = writingPresentation(t, r, word);
                // The typed part must be non-empty and a suffix of the word; the failure message
                // gives topic, region and word.
                QVERIFY2(!p.expected.isEmpty() && word.endsWith(p.expected),
                         qPrintable(QStringLiteral("%1/%2 %3").arg(t).arg(r).arg(word)));
            }
        }
    }

    // Whatever the exercises ask to be played is among the sounds the content provides.
    void everySoundTheExercisesNameExists() {
        QSet<QString> provided;
        for (const SoundEntry& entry : requestableSounds())
            provided.insert(entry.name.toLower().replace('/', '\\'));
        QStringList missing;
        auto need = [&](const QString& name) {
            // An empty name stands for nothing played and is not required to exist.
            if (!name.isEmpty() && !provided.contains(name.toLower().replace('/', '\\')))
                missing << name;
        };
        for (int t = 0; t < Alphabet; ++t) {
            const ExerciseHooks hooks(t);
            for (int r : quizPool(t)) {
                const PromptSpeech speech = hooks.promptSpeech(r);
                need(speech.first);
                need(speech.word);
                need(hooks.wrongAnswer(0, r).sound);
                need(hooks.wrongAnswer(0, r).clickedWord);
            }
            for (int r : writingPool(t)) {
                need(hooks.presentWord(r, hooks.wordOf(r).value_or(QString())).leadInSound);
                // Each writing word is checked both for its lead-in sound and for its own word
                // sound.
                need(hooks.wordSound(r));
            }
            need(writingFeedback(t).rightSound);
            need(writingFeedback(t).thirdWrongSound);
            // Praise is requested for attempts 1 to 3 and every score from 0 to MaxRunScore, so
            // each combination must name an existing sound.
            for (int attempt = 1; attempt <= 3; ++attempt)
                for (int score = 0; score <= MaxRunScore; ++score)
                    need(quizPraiseSound(t, score, attempt));
        }
        // All missing names are listed together rather than failing on the first.
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    }

    void quizPraise_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("attempt");
        QTest::addColumn<QString>("sound");
        // On the first attempt the sound depends on the score (3 gives gen101, 8 gen102, 30
        // gen110); later attempts give one sound regardless, and Town uses its own.
        QTest::newRow("first, 8") << int(Bathroom) << 8 << 1 << "gen102.wav";
        QTest::newRow("first, 30") << int(Bathroom) << 30 << 1 << "gen110.wav";
        QTest::newRow("first, 3") << int(Bathroom) << 3 << 1 << "gen101.wav";
        QTest::newRow("second") << int(Bathroom) << 8 << 2 << "gen207.wav";
        QTest::newRow("third") << int(Bathroom) << 8 << 3 << "gen207.wav";
        QTest::newRow("Town later") << int(Town) << 8 << 2 << "gen207a.wav";
        QTest::newRow("Town first") << int(Town) << 8 << 1 << "gen102.wav";
    }
    void quizPraise() {
        QFETCH(int, topic);
        QFETCH(int, score);
        QFETCH(int, attempt);
        QFETCH(QString, sound);
        QCOMPARE(quizPraiseSound(topic, score, attempt), sound);
    }

    void spokenPrompts_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("region");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("pause");
        // A recorded prompt plays one sound with no separate word and no pause; Numbers and Road
        // play gen004.wav first and then the word's sound after 800 or 700 ms.
        QTest::newRow("recorded") << int(Bathroom) << 21 << "Bathroom\\Bath321.wav"
                                  << "" << 0;
        QTest::newRow("Numbers") << int(Numbers) << 5 << "gen004.wav" << wordSoundName(Numbers, 5)
                                 << 800;
        QTest::newRow("Road") << int(Road) << 6 << "gen004.wav" << wordSoundName(Road, 6) << 700;
    }
    void spokenPrompts() {
        QFETCH(int, topic);
        QFETCH(int, region);
        QFETCH(QString, first);
        QFETCH(QString, word);
        QFETCH(int, pause);
        const PromptSpeech speech = ExerciseHooks(topic).promptSpeech(region);
        QCOMPARE(speech.first, first);
        QCOMPARE(speech.word, word);
        QCOMPARE(speech.wordPauseMs, pause);
    }

    void wrongAnswerSounds_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<int>("delay");
        QTest::newRow("common") << int(Bathroom) << "gen001.wav" << 800;
        QTest::newRow("Numbers") << int(Numbers) << "gen003.wav" << 1100;
        QTest::newRow("Road") << int(Road) << "gen003.wav" << 1100;
        QTest::newRow("Leisure") << int(Leisure) << "gen003.wav" << 1400;
        QTest::newRow("Time") << int(Time) << "gen001.wav" << 800;
    }
    void wrongAnswerSounds() {
        QFETCH(int, topic);
        QFETCH(QString, sound);
        QFETCH(int, delay);
        // The second argument is the clicked region: clickedWord must be the word sound of region
        // 2.
        const WrongAnswerSounds wrong = ExerciseHooks(topic).wrongAnswer(1, 2);
        QCOMPARE(wrong.sound, sound);
        QCOMPARE(wrong.clickedWord, wordSoundName(topic, 2));
        QCOMPARE(wrong.clickedWordDelayMs, delay);
    }

    void placements() {
        // The review dialog stands higher where the object lies low.
        QCOMPARE(reviewDialogPlace(Bathroom, 9).top, 5505);
        // Region 9 and region 10 in Bathroom put the review dialog at different heights, 5505 and
        // 7905.
        QCOMPARE(reviewDialogPlace(Bathroom, 10).top, 7905);
        QVERIFY(!reviewDialogPlace(Bathroom, 9).left);
        QCOMPARE(reviewDialogPlace(DiningRoom, 26).top, 5205);
        QCOMPARE(reviewDialogPlace(Seasons, 0).top, 8505);
        QCOMPARE(reviewDialogPlace(Europe, 7).top, 1800);
        QCOMPARE(reviewDialogPlace(Europe, 7).left, 600);
        QCOMPARE(writerDialogOffset(Bathroom, 5), 9000);
        QCOMPARE(writerDialogOffset(Europe, 5), 6810);
        QCOMPARE(writerDialogOffset(Europe, 6), 8910);
        QCOMPARE(writerFormOffset(Europe), 8805);
        QCOMPARE(writerFormOffset(Pets), 7905);
        QCOMPARE(writerBoxGap(Bathroom), 60);
        QCOMPARE(writerBoxGap(Pets), 30);
        QCOMPARE(quizReaction(Europe).verdictDialogOffset, 8760);
        QCOMPARE(quizReaction(Pets).verdictDialogOffset, 7905);
        // The prompt label: centred over the scene; in Europe over x 1560, kept off the edge.
        QCOMPARE(promptLabelLeft(Pets, 3980), 5000);
        QCOMPARE(promptLabelLeft(Europe, 1000), 1060);
        QCOMPARE(promptLabelLeft(Europe, 3400), 30);
    }

    void tooltips_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("quizFinal");
        QTest::addColumn<QString>("quizNext");
        QTest::addColumn<QString>("testScore");
        QTest::addColumn<QString>("worldRetry");
        const QString kept = QStringLiteral("<kept>");
        // With no language chosen, Next and test score return no text and show as "<kept>", while
        // the final quiz score still has English text.
        QTest::newRow("none chosen") << -1 << " You scored 7 out of 30. " << kept << kept << "";
        QTest::newRow("English") << 0 << " You scored 7 out of 30. "
                                 << " Next "
                                 << " You scored 7 out of 32. "
                                 << "";
        QTest::newRow("French") << 1 << " Tu as marqué 7 sur 30. "
                                << " Suivant "
                                << " Tu as marqué 7 sur 32. "
                                << " Essaie de nouveau! ";
        // German and Polish give empty strings, texts that exist but are empty, which differ from
        // "<kept>".
        QTest::newRow("German") << 2 << ""
                                << ""
                                << ""
                                << " Versuch es noch einmal! ";
        QTest::newRow("Spanish") << 3 << " Usted anotó 7 de 30. "
                                 << " Siguiente "
                                 << " Usted anotó 7 de 32. "
                                 << " Intente nuevamente ";
        QTest::newRow("Polish") << 4 << ""
                                << ""
                                << ""
                                << "";
    }
    void tooltips() {
        QFETCH(int, language);
        QFETCH(QString, quizFinal);
        QFETCH(QString, quizNext);
        QFETCH(QString, testScore);
        QFETCH(QString, worldRetry);
        // Mapping a missing text to "<kept>" keeps "no text" apart from an empty text in the
        // comparison.
        auto shown = [](std::optional<QString> text) { return text.value_or("<kept>"); };
        QCOMPARE(shown(quizTooltip(QuizTip::FinalScore).text(language, 7)), quizFinal);
        QCOMPARE(shown(quizTooltip(QuizTip::Next).text(language)), quizNext);
        QCOMPARE(shown(testTooltip(TestTip::Score).text(language, 7, 32)), testScore);
        QCOMPARE(shown(quizTooltip(QuizTip::TryAgain, World).text(language)), worldRetry);
        // The TryAgain tip for Pets has English text, while World's English text is empty.
        QCOMPARE(shown(quizTooltip(QuizTip::TryAgain, Pets).text(0)), QString(" Try again "));
    }
};

// Runs without a GUI, since only table functions are called.
QTEST_GUILESS_MAIN(ExerciseTablesTest)
#include "ExerciseTablesTest.moc"
