/*
 * Tests the restaurant screen across its modes, its menu card and its exercises. It checks each
 * mode's background and controls, the menu card's layout, the dish picture shown when the pointer
 * rests on an entry, and the delayed sound of an entry click. It also covers the headings'
 * tooltips and Polish pictures, the egg recordings in the quiz, test answers, and the writing
 * exercise that lays a dish on the table. RestaurantFixture adds to ExerciseFixture a typed
 * pointer to the screen, dish picture files in the fixture's folder, and the names of sounds
 * played from a given time. Exercise words come from f.script, and every delay is driven by
 * advancing the fixture's clock.
 */
#include "exercises/ExerciseScreen.h"

#include "exercises/QuizController.h"
#include "exercises/TestController.h"
#include "exercises/WriterForms.h"
#include "exercises/WritingController.h"
#include "topic/ModeBar.h"
#include "topics/restaurant/FoodAndDrinkScreen.h"
#include "topics/restaurant/MenuCard.h"

#include <QDir>
#include <QImage>

using namespace wortblick;
using namespace wortblick::test;

namespace {

// The restaurant background, shown in Sentences, Quiz and Test modes and again after Writing ends.
const QString restaurant = QStringLiteral("FoodAndDrink\\Background.jpg");

// The restaurant screen on its own scene, its exercises drawing from a script.
struct RestaurantFixture : ExerciseFixture {
    // Null until openRestaurant has run.
    FoodAndDrinkScreen* food = nullptr;

    FoodAndDrinkScreen& openRestaurant(int language = 0) {
        openWith(FoodAndDrink, std::nullopt, language);
        // The cast relies on openWith(FoodAndDrink, ...) having built a FoodAndDrinkScreen. common
        // is pointed at the same screen, so the base fixture's helpers act on it.
        food = static_cast<FoodAndDrinkScreen*>(screen.get());
        common = food;
        return *food;
    }
    // A dish picture in the test's Pictures folder, so that showing it can be seen.
    void addDishPicture(int dish) {
        // mkpath creates the FoodAndDrink subfolder if it is missing, so the save below has a
        // place to write.
        QDir(dir.path()).mkpath(QStringLiteral("FoodAndDrink"));
        QImage picture(20, 20, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // The dish number is padded to two digits, so dish 5 is saved as resto05.png. A 20 by 20
        // red image is enough to make the shown picture non-null.
        picture.save(dir.filePath(
            QStringLiteral("FoodAndDrink/resto%1.png").arg(dish, 2, 10, QLatin1Char('0'))));
    }
    // The names of the sounds played since the given time, in the order they were played.
    QStringList soundsSince(qint64 ms) const {
        QStringList names;
        for (const auto& p : soundsFrom(ms))
            names << p.name;
        return names;
    }
};

// A null entry counts as not visible.
int visibleCount(const QList<QWidget*>& widgets) {
    return int(std::count_if(widgets.begin(), widgets.end(),
                             [](QWidget* w) { return w && w->isVisible(); }));
}

} // namespace

// The restaurant: a menu card whose dishes show their picture in Words mode, and a restaurant
// scene with quiz regions of its own for the exercises.
class FoodAndDrinkScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void eachModeHasItsPictureAndItsControls_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("menu");
        QTest::addColumn<bool>("quizRegions");
        QTest::addColumn<bool>("dishFrame");
        // Only Words mode shows the menu card and blank.gif.
        QTest::newRow("Words") << int(WordsMode) << "blank.gif" << true << false << true;
        QTest::newRow("Sentences") << int(SentencesMode) << restaurant << false << false << false;
        QTest::newRow("Quiz") << int(QuizMode) << restaurant << false << true << false;
        // Writing has a background of its own and shows the dish frame, like Words mode.
        QTest::newRow("Writing") << int(WritingMode) << "FoodAndDrink\\Background2.jpg" << false
                                 << false << true;
        QTest::newRow("Test") << int(TestMode) << restaurant << false << true << false;
    }
    void eachModeHasItsPictureAndItsControls() {
        QFETCH(int, mode);
        QFETCH(QString, picture);
        QFETCH(bool, menu);
        QFETCH(bool, quizRegions);
        QFETCH(bool, dishFrame);
        RestaurantFixture f;
        FoodAndDrinkScreen& s = f.openRestaurant();
        // An empty script gives the exercise modes nothing to draw.
        f.script({});
        // Each mode is entered from another one, whose controls must go.
        s.modeSwitch(mode == WordsMode ? QuizMode : WordsMode);
        s.modeSwitch(mode);
        QCOMPARE(s.scenePicture(), picture);
        QList<QWidget*> entries, quiz;
        for (int i = 0; i < MenuEntryCount; ++i)
            entries << s.menuEntry(i);
        for (int i = 0; i < MenuDishCount; ++i)
            quiz << s.quizFrame(i);
        QCOMPARE(visibleCount(entries), menu ? MenuEntryCount : 0);
        QCOMPARE(visibleCount(quiz), quizRegions ? MenuDishCount : 0);
        QCOMPARE(s.dishFrame()->isVisible(), dishFrame);
        // In twips, the dish frame sits on the card at (1260, 1320) in Words mode and on the table
        // at (5580, 3240) in Writing mode.
        if (dishFrame)
            QCOMPARE(twips(s.dishFrame()->pos()),
                     mode == WordsMode ? QPoint(1260, 1320) : QPoint(5580, 3240));
    }

    void theMenuCardReadsLikeAMenu() {
        RestaurantFixture f;
        FoodAndDrinkScreen& s = f.openRestaurant();
        QCOMPARE(s.menuEntry(41)->text(), QStringLiteral("DIE KARTE"));
        QCOMPARE(s.menuEntry(35)->text(), QStringLiteral("(Spiegelei"));
        // Heading 36 is bold, while dish entry 5 is not.
        QVERIFY(s.menuEntry(36)->font().bold() && !s.menuEntry(5)->font().bold());
        // Every entry shows its whole caption, and no two entries overlap.
        for (int i = 0; i < MenuEntryCount; ++i) {
            ClickLabel* a = s.menuEntry(i);
            // An entry at least as wide as its size hint shows its whole caption. QVERIFY2 prints
            // the caption that is cut.
            QVERIFY2(a->width() >= a->sizeHint().width(), qPrintable(a->text()));
            QVERIFY(s.picture1()->rect().contains(a->geometry()));
            // Starting j at i + 1 checks each pair of entries once.
            for (int j = i + 1; j < MenuEntryCount; ++j)
                QVERIFY2(!a->geometry().intersects(s.menuEntry(j)->geometry()),
                         qPrintable(a->text() + " / " + s.menuEntry(j)->text()));
        }
        // The dish frame must not cover the first heading.
        QVERIFY(!s.menuEntry(36)->geometry().intersects(s.dishFrame()->geometry()));
    }

    void theDishShowsWhenThePointerRests() {
        RestaurantFixture f;
        FoodAndDrinkScreen& s = f.openRestaurant();
        f.addDishPicture(5);
        f.moveOver(5, QPoint(5, 5)); // "Brot"
        // At 299 ms no dish shows yet. The countdown needs 300 ms.
        f.clock.advance(299);
        QCOMPARE(s.dishShown(), -1);
        // Movements inside the same entry do not restart the countdown.
        f.moveOver(5, QPoint(8, 6));
        f.clock.advance(1);
        QCOMPARE(s.dishShown(), 5);
        QVERIFY(!s.dishBox()->picture().isNull());
        // Resting shows the dish but no word label.
        QVERIFY(!f.labelShows());
        // Onto "und": the dish goes, and none comes.
        f.moveOver(46, QPoint(5, 5));
        QCOMPARE(s.dishShown(), -1);
        f.clock.advance(1000);
        QCOMPARE(s.dishShown(), -1);
        // Back on the dish, then off the card.
        f.moveOver(5, QPoint(5, 5));
        f.clock.advance(300);
        QCOMPARE(s.dishShown(), 5);
        // Leaving the card hides the dish and clears its picture.
        f.moveOverBackground(QPoint(400, 580));
        QCOMPARE(s.dishShown(), -1);
        QVERIFY(s.dishBox()->picture().isNull());
        f.clock.advance(1000);
        QCOMPARE(s.dishShown(), -1);
    }

    void aClickOnAnEntry_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("sound"); // empty: nothing is heard
        QTest::newRow("Brot") << 5 << "FoodAndDrink\\FoodAndDrink105.wav";
        QTest::newRow("(Spiegelei") << 35 << "FoodAndDrink\\FoodAndDrink135.wav";
        // The joining word and the headings play nothing when clicked.
        QTest::newRow("und") << 43 << "";
        QTest::newRow("Frühstück") << 36 << "";
        QTest::newRow("DIE KARTE") << 41 << "";
    }
    void aClickOnAnEntry() {
        QFETCH(int, entry);
        QFETCH(QString, sound);
        RestaurantFixture f;
        FoodAndDrinkScreen& s = f.openRestaurant();
        f.moveOver(entry, QPoint(5, 5));
        f.clock.advance(50);
        const qint64 clicked = f.clock.nowMs();
        f.clickOn(entry, QPoint(5, 5));
        // Nothing is heard at 99 ms: the sound starts exactly 100 ms after the click.
        f.clock.advance(99);
        QCOMPARE(f.soundsSince(clicked), QStringList());
        f.clock.advance(1000);
        QCOMPARE(f.soundsSince(clicked), sound.isEmpty() ? QStringList() : QStringList{sound});
        if (!sound.isEmpty())
            QCOMPARE(f.soundsFrom(clicked).value(0).atMs, clicked + 100);
        // The topic counts as listened to only when the click played a word.
        QCOMPARE(f.app.progress.listenedToWords[FoodAndDrink], !sound.isEmpty());
        // A click that plays a word also shows its dish, with no rest needed.
        QCOMPARE(s.dishShown(), sound.isEmpty() ? -1 : entry);
    }

    void headingTooltipsAndThePolishPictures_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("tips"); // entries 36 to 41
        QTest::newRow("English") << 0 << QStringList{" Breakfast ",
                                                     " Snacks ",
                                                     " Lunch / Dinner ",
                                                     " Alcoholic drinks ",
                                                     " Non-alcoholic drinks ",
                                                     " Menu "};
        // German shows no heading tooltips at all.
        QTest::newRow("German") << 2 << QStringList{"", "", "", "", "", ""};
        // In Polish, the first two headings have no tooltip and show a picture instead, as the
        // loop below checks.
        QTest::newRow("Polish") << 4 << QStringList{"",
                                                    "",
                                                    " Obiad ",
                                                    " Napojów alkoholowych ",
                                                    " Napoje bezalkoholowe ",
                                                    " Menu "};
    }
    void headingTooltipsAndThePolishPictures() {
        QFETCH(int, language);
        QFETCH(QStringList, tips);
        RestaurantFixture f;
        FoodAndDrinkScreen& s = f.openRestaurant(language);
        for (int entry = 36; entry <= 41; ++entry)
            QCOMPARE(s.menuEntry(entry)->toolTip(), tips[entry - 36]);

        // Only headings 36 and 37 have Polish pictures.
        for (int heading : {36, 37}) {
            f.moveOver(heading, QPoint(20, 10));
            f.clock.advance(699);
            QVERIFY(!s.polishHeading(heading)->isVisible());
            f.clock.advance(1);
            // The picture appears after 700 ms of rest, and only in Polish.
            QCOMPARE(s.polishHeading(heading)->isVisible(), language == 4);
            // Resting on a heading shows no dish.
            QCOMPARE(s.dishShown(), -1);
            if (language == 4) {
                const QPoint at = twips(s.menuEntry(heading)->pos());
                // In twips, the picture sits at heading x + 300 - 240 and heading y + 150 + 315.
                // For example, a heading at (1000, 2000) gives (1060, 2465).
                QCOMPARE(twips(s.polishHeading(heading)->pos()),
                         QPoint(at.x() + 300 - 240, at.y() + 150 + 315));
            }
            f.moveOverBackground(QPoint(400, 580));
            QVERIFY(!s.polishHeading(heading)->isVisible());
        }
    }

    void quizPromptAndTheEggRecordings_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("clickedWord");
        // When one egg is asked and the other egg is clicked, the clicked word plays its "a"
        // recording.
        QTest::newRow("fried egg asked, boiled egg clicked")
            << 35 << 26 << " Suche ein Spiegelei. "
            << "FoodAndDrink\\FoodAndDrink126a.wav";
        QTest::newRow("boiled egg asked, fried egg clicked")
            << 26 << 35 << " Suche ein gekochtes Ei. "
            << "FoodAndDrink\\FoodAndDrink135a.wav";
        // When a carton of eggs is asked, clicking the boiled egg plays its plain recording.
        QTest::newRow("eggs asked, boiled egg clicked") << 29 << 26 << " Suche einen Karton Eier. "
                                                        << "FoodAndDrink\\FoodAndDrink126.wav";
        // Any other question plays the clicked egg's plain recording.
        QTest::newRow("yoghurt asked, fried egg clicked") << 1 << 35 << " Suche einen Joghurt. "
                                                          << "FoodAndDrink\\FoodAndDrink135.wav";
    }
    void quizPromptAndTheEggRecordings() {
        QFETCH(int, asked);
        QFETCH(int, clicked);
        QFETCH(QString, prompt);
        QFETCH(QString, clickedWord);
        RestaurantFixture f;
        FoodAndDrinkScreen& s = f.openRestaurant();
        f.script({asked});
        s.button(QuizMode)->click();
        // The clock runs until the prompt is shown.
        f.clock.advance(2000);
        QCOMPARE(s.label()->text(), prompt);
        const qint64 at = f.clock.nowMs();
        f.click(clicked);
        f.clock.advance(1000);
        // A wrong click plays gen001.wav first, then the clicked word.
        QCOMPARE(f.soundsSince(at), (QStringList{"gen001.wav", clickedWord}));
        // The word starts 900 ms after the click: 100 ms plus 800 ms.
        QCOMPARE(f.soundsFrom(at).value(1).atMs, at + 100 + 800);
        QCOMPARE(f.state().attemptCount, 1);
    }

    void theTestIsAnsweredOnTheQuizRegions() {
        RestaurantFixture f;
        FoodAndDrinkScreen& s = f.openRestaurant();
        // Word 12 is scripted, and the test answers it on the same quiz regions.
        f.script({12});
        s.button(TestMode)->click();
        f.clock.advance(2000);
        QCOMPARE(s.label()->text(), QStringLiteral(" Suche Würstchen. "));
        const qint64 at = f.clock.nowMs();
        f.click(12);
        // In Test mode, a click plays only Click.wav, with no word.
        QCOMPARE(f.soundsSince(at), QStringList{"Click.wav"});
        // The first test answer is recorded as right.
        QCOMPARE(f.state().testAnswerRight.value(0), true);
    }

    void theWritingExerciseLaysTheDishOnTheTable_data() {
        QTest::addColumn<int>("dish");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("leadIn");
        // Singular dishes lead in with gen201.wav, plural ones with gen202.wav.
        const char* ist = "gen201.wav";
        const char* sind = "gen202.wav";
        struct Row {
            int dish;
            const char* label;
            const char* typed;
            const char* sound;
        };
        const Row rows[] = {
            {2, "Das ist ein Glas ", "Bier", ist},
            {11, "Das ist ein Stück ", "Kuchen", ist},
            {30, "Das ist ein Paket ", "Kekse", ist},
            {9, "Das ist eine Tasse ", "Tee", ist},
            {29, "Das ist ein Karton ", "Eier", ist},
            {10, "Das ist eine Schale ", "Suppe", ist},
            {33, "Das ist eine Portion ", "Fisch", ist},
            {18, "Das ist eine Schüssel ", "Reis", ist},
            {26, "Das ist ein ", "gekochtes Ei", ist},
            {20, "Das ist eine ", "Obsttorte", ist},
            {0, "Das ist ", "Rindfleisch", ist},
            {3, "Das sind ", "Butterbrote", sind},
            {12, "Das sind ", "Würstchen", sind},
            {25, "Das sind ", "Chips", sind},
        };
        // Each row is named after the typed word.
        for (const Row& r : rows)
            QTest::addRow("%s", r.typed) << r.dish << QString::fromUtf8(r.label)
                                         << QString::fromUtf8(r.typed) << QString(r.sound);
    }
    void theWritingExerciseLaysTheDishOnTheTable() {
        QFETCH(int, dish);
        QFETCH(QString, label);
        QFETCH(QString, typed);
        QFETCH(QString, leadIn);
        RestaurantFixture f;
        FoodAndDrinkScreen& s = f.openRestaurant();
        f.script({dish});
        // The time is taken before entering Writing mode, so the lead-in sound played on entry is
        // captured.
        const qint64 at = f.clock.nowMs();
        s.button(WritingMode)->click();
        auto& writing = dynamic_cast<WritingController&>(*s.controller(WritingMode));
        QCOMPARE(writing.writer().label1()->text(), label);
        // The expected word completes the label. For example, "Das ist ein Glas " plus "Bier".
        QCOMPARE(writing.run().word().expected(), typed);
        QCOMPARE(f.soundsSince(at).value(0), leadIn);
        QCOMPARE(s.scenePicture(), QStringLiteral("FoodAndDrink\\Background2.jpg"));
        // Writing shows the asked dish in the frame on the table, at (5580, 3240) twips.
        QCOMPARE(s.dishShown(), dish);
        QVERIFY(s.dishFrame()->isVisible());
        QCOMPARE(twips(s.dishFrame()->pos()), QPoint(5580, 3240));
        // The dish on the table is the word's mark: no frame of the restaurant flashes there.
        for (int flash = 0; flash < 2; ++flash) {
            QCOMPARE(visibleMarks(s), QList<QWidget*>{s.dishFrame()});
            f.clock.advance(500);
        }

        // "Beenden" ends the exercise: the dish goes and the restaurant comes back.
        writing.writer().command2()->click();
        // After 600 ms the exercise has ended: no mode, no dish and the restaurant background
        // back.
        f.clock.advance(600);
        QCOMPARE(s.screenMode(), int(NoMode));
        QVERIFY(!s.dishFrame()->isVisible());
        QCOMPARE(s.dishShown(), -1);
        QCOMPARE(s.scenePicture(), restaurant);
    }
};

QTEST_MAIN(FoodAndDrinkScreenTest)
#include "FoodAndDrinkScreenTest.moc"
