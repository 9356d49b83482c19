/*
 * Tests the topic screen's words mode through a ScreenFixture that opens a topic with a scene
 * given as JSON, moves and clicks the pointer over numbered regions, and drives a fake clock and a
 * recording sound player. A scene gives the picture size in twips, the regions as number and
 * rectangle, and optional frames; each test builds a small scene so that every pointer position
 * falls on a known region. Covered are the 300 ms rest before the word label shows, when and which
 * word sound a click plays, where the label is placed, regions without a word or sound, and that
 * words act only in words mode.
 */
#include "ScreenFixture.h"

#include "content/Vocabulary.h"
#include "topic/ModeBar.h"
#include "widgets/Widgets.h"

#include <QLabel>

using namespace wortblick;
using namespace wortblick::test;

namespace {

// Builds a scene with a single region of the given number. The rectangle goes in as x, y, width
// and height in twips, and the picture is the same 13935 x 9999 as in the other scenes.
QByteArray oneRegionScene(int index, QRect rect) {
    return QStringLiteral(R"({"picture": [13935, 9999],
        "regions": [{"i": %1, "rect": [%2, %3, %4, %5]}]})")
        .arg(index)
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .toUtf8();
}

// Bathroom: the bath (5) and a piece of the tiles (3) side by side, the floor (1) with a
// bottle (10) standing on it, the bottle's frame over both.
const QByteArray bathroomScene = R"({"picture": [13935, 9999], "regions": [
    {"i": 5, "rect": [1500, 1500, 3000, 1500]},
    {"i": 3, "rect": [6000, 1500, 1500, 1500]},
    {"i": 1, "rect": [0, 6000, 13935, 3000]},
    {"i": 10, "rect": [3000, 7500, 1500, 750]}],
    "frames": [{"i": 10, "rect": [2940, 7440, 1620, 870]}]})";
const QPoint onBath(20, 30);         // pixels inside region 5: twips 300, 450
const QPoint onBackground(300, 250); // pixels over the scene, outside every region

using Played = RecordingSoundPlayer::Played;

} // namespace

class WordsModeTest : public QObject {
    Q_OBJECT
  private slots:
    // The bath starts at 1500,1500 and onBath is 300,450 twips into it, so the pointer is at
    // 1800,1950. The label's left edge is therefore 1830, and its top is 1950 - 420 = 1530, 420
    // being the label's height. After 299 ms of rest the label is not there yet; showing the word
    // plays no sound.
    void wordShows300msAfterThePointerRests() {
        ScreenFixture f;
        TopicScreen& s = f.open(Bathroom, bathroomScene);
        f.moveOver(5, onBath);
        f.clock.advance(299);
        QVERIFY(!f.labelShows());
        f.clock.advance(1);
        QVERIFY(f.labelShows());
        QCOMPARE(s.label()->text(), QString(" die Badewanne "));
        // Lower edge level with the pointer, left edge 30 twips right of it.
        QCOMPARE(f.labelAtTwips(), QPoint(1500 + 300 + 30, 1500 + 450 - 420));
        QCOMPARE(s.label()->height(), px(420));
        QVERIFY(f.sound.played.isEmpty());
    }

    // Every move restarts the 300 ms wait. Six moves 250 ms apart never let it expire, while 250 +
    // 50 = 300 ms after the last move the label appears.
    void slowMovementKeepsTheWordAway() {
        ScreenFixture f;
        f.open(Bathroom, bathroomScene);
        for (int k = 0; k < 6; ++k) {
            f.moveOver(5, onBath + QPoint(k, 0));
            f.clock.advance(250);
            QVERIFY(!f.labelShows());
        }
        f.clock.advance(50);
        QVERIFY(f.labelShows());
    }

    // Once the label shows, further moves within the same region do not reposition it.
    void movingInsideTheObjectOnceTheWordShowsChangesNothing() {
        ScreenFixture f;
        f.open(Bathroom, bathroomScene);
        f.moveOver(5, onBath);
        f.clock.advance(300);
        const QPoint at = f.labelAtTwips();
        f.moveOver(5, onBath + QPoint(-10, 10));
        QVERIFY(f.labelShows());
        QCOMPARE(f.labelAtTwips(), at);
    }

    // A click speaks the word 20 ms later when it shows, 200 ms when it does not yet; the
    // click does not restart the label's countdown from the pointer's last movement.
    void clickTiming_data() {
        QTest::addColumn<int>("clickAfter"); // ms after the pointer came to rest
        QTest::addColumn<int>("soundAt");
        QTest::addColumn<int>("labelAt");
        QTest::newRow("word shows") << 400 << 420 << 300;
        QTest::newRow("word not yet shown") << 150 << 350 << 300;
    }
    // Times are counted from t0, taken before the pointer moves. A click at 150 ms leaves the
    // label waiting until 300 and plays the sound at 150 + 200 = 350; a click at 400, after the
    // label showed at 300, plays it at 420. Either click marks the topic's words as listened to,
    // and t0 + max(labelAt, clickAfter) + 1 is past the label in both rows.
    void clickTiming() {
        QFETCH(int, clickAfter);
        QFETCH(int, soundAt);
        QFETCH(int, labelAt);
        ScreenFixture f;
        f.open(Bathroom, bathroomScene);
        const qint64 t0 = f.clock.nowMs();
        f.moveOver(5, onBath);
        f.clock.advance(clickAfter);
        f.clickOn(5, onBath);
        QVERIFY(f.app.progress.listenedToWords[Bathroom]);
        if (clickAfter < labelAt) {
            f.clock.advanceTo(t0 + labelAt - 1);
            QVERIFY(!f.labelShows());
        }
        f.clock.advanceTo(t0 + qMax(labelAt, clickAfter) + 1);
        QVERIFY(f.labelShows());
        f.clock.advanceTo(t0 + 2000);
        // The sound name is the topic folder, a backslash and the file; the bath, region 5, uses
        // the file ending in 105.
        QCOMPARE(f.sound.played, (QList<Played>{{t0 + soundAt, "Bathroom\\Bath105.wav"}}));
        QVERIFY(f.labelShows());
    }

    // Children double-click: that is one click, one word.
    void aDoubleClickSpeaksOnce() {
        // The word already shows, and the double-click's events on the window must record exactly
        // one sound within the following second.
        ScreenFixture f;
        f.open(Bathroom, bathroomScene);
        f.moveOver(5, onBath);
        f.clock.advance(300);
        QTest::mouseDClick(f.screen->windowHandle(), Qt::LeftButton, {},
                           f.region(5)->mapTo(f.screen.get(), onBath));
        f.clock.advance(1000);
        QCOMPARE(f.sound.played.size(), 1);
    }

    // The word of the bath shows over the tiles; the pointer moves onto it there, which takes
    // it away and leaves the pointer on the tiles without a movement over them. A click there
    // is a click on the tiles: their word is heard and then shown, not the bath's.
    void aClickWhereTheWordVanishedActsOnTheObjectBeneath() {
        // The tiles lie above the bath and just to the right of it. The pointer at 193,7 pixels in
        // the bath's top-right corner is at 4395,3105 twips, so the label spans from x 4425 and y
        // 2685 and reaches over the tiles. The intersection of the label and the tiles gives a
        // point inside both. Since no word shows after the move, the click uses the 200 ms delay.
        ScreenFixture f;
        TopicScreen& s = f.open(Bathroom, R"({"picture": [13935, 9999], "regions": [
            {"i": 5, "rect": [1500, 3000, 3000, 1500]},
            {"i": 3, "rect": [4605, 1995, 3000, 1500]}]})");
        f.moveOver(5, {193, 7});
        f.clock.advance(300);
        QVERIFY(f.labelShows());
        const QRect overTiles = s.label()->geometry() & f.region(3)->geometry();
        QVERIFY(!overTiles.isEmpty());
        f.moveTo(s.picture1(), overTiles.center());
        QVERIFY(!f.labelShows());
        const qint64 clickedAt = f.clock.nowMs();
        QTest::mouseClick(s.windowHandle(), Qt::LeftButton, {},
                          s.picture1()->mapTo(&s, overTiles.center()));
        f.clock.advance(300);
        QCOMPARE(f.soundsFrom(clickedAt),
                 QList<Played>({{clickedAt + 200, QStringLiteral("Bathroom\\Bath103.wav")}}));
        QVERIFY(f.labelShows());
        QCOMPARE(s.label()->text(), QString(" die Kacheln "));
    }

    // Each row sends the pointer elsewhere 10 ms after a click on the bath; that click came with
    // the word showing, so its sound is due at 20 ms and has not started yet.
    void leavingDropsAWordSoundThatHasNotStarted_data() {
        QTest::addColumn<QString>("onto");
        QTest::newRow("background") << "background";
        QTest::newRow("another object") << "object";
        QTest::newRow("the label") << "label";
        QTest::newRow("the window margin") << "margin";
        QTest::newRow("a mode button") << "button";
    }
    void leavingDropsAWordSoundThatHasNotStarted() {
        QFETCH(QString, onto);
        ScreenFixture f;
        TopicScreen& s = f.open(Bathroom, bathroomScene);
        s.resize(s.width() + 40, s.height() + 40); // a margin outside the scene
        f.moveOver(5, onBath);
        f.clock.advance(300);
        f.clickOn(5, onBath);
        f.clock.advance(10);
        if (onto == "background")
            f.moveOverBackground(onBackground);
        else if (onto == "object")
            f.moveOver(3, {10, 10});
        else if (onto == "label")
            f.moveTo(s.label(), {3, 3});
        else if (onto == "button")
            f.moveTo(s.button(SentencesMode), {5, 5});
        else
            f.moveTo(&s, {s.width() - 5, s.height() - 5});
        // Leaving hides the label at once, and one second of clock then records no sound. A move
        // onto the tiles starts their own 300 ms wait, so their word is shown by the end.
        QVERIFY(!f.labelShows());
        f.clock.advance(1000);
        QVERIFY(f.sound.played.isEmpty());
        // Only another object brings its own word.
        QCOMPARE(f.labelShows(), onto == "object");
        if (onto == "object")
            QCOMPARE(s.label()->text(), QString(" die Kacheln "));
    }

    // Right and middle clicks on the bath with its word showing play nothing and leave the topic
    // unmarked.
    void onlyTheLeftButtonActs_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    void onlyTheLeftButtonActs() {
        QFETCH(Qt::MouseButton, button);
        ScreenFixture f;
        f.open(Bathroom, bathroomScene);
        f.moveOver(5, onBath);
        f.clock.advance(300);
        f.clickOn(5, onBath, button);
        f.clock.advance(1000);
        QVERIFY(f.sound.played.isEmpty());
        QVERIFY(!f.app.progress.listenedToWords[Bathroom]);
    }

    // Each row gives a one-region scene, the pointer in pixels within it, and the label's expected
    // top and right edge in twips. With the pointer 5 pixels below y 0 the top would be 75 - 420 =
    // -345, so it is held at 15. Near the picture's right edge the label's right side is held at
    // 13890 in Bathroom and at 11130 in Europe, while in Europe's left part the pointer + 30 rule
    // still holds.
    void labelIsKeptInsideTheScene_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QRect>("region");
        QTest::addColumn<QPoint>("pointer"); // pixels inside the region
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("right"); // the label's right edge; -1: left = pointer + 30
        QTest::newRow("top held at 15")
            << int(Bathroom) << QRect(3000, 0, 3000, 600) << QPoint(10, 5) << 15 << -1;
        QTest::newRow("right edge held") << int(Bathroom) << QRect(12000, 4500, 1935, 1500)
                                         << QPoint(120, 50) << 4500 + 750 - 420 << 13890;
        QTest::newRow("Europe's right edge") << int(Europe) << QRect(9000, 4500, 2400, 1500)
                                             << QPoint(100, 50) << 4500 + 750 - 420 << 11130;
        QTest::newRow("Europe inside its edge") << int(Europe) << QRect(1500, 4500, 2400, 1500)
                                                << QPoint(100, 50) << 4500 + 750 - 420 << -1;
    }
    void labelIsKeptInsideTheScene() {
        QFETCH(int, topic);
        QFETCH(QRect, region);
        QFETCH(QPoint, pointer);
        QFETCH(int, top);
        QFETCH(int, right);
        ScreenFixture f;
        TopicScreen& s = f.open(topic, oneRegionScene(0, region));
        f.moveOver(0, pointer);
        f.clock.advance(300);
        QVERIFY(f.labelShows());
        QCOMPARE(twips(s.label()->y()), top);
        // With no right edge given, the label must not have been pushed left, so its left is the
        // region's x plus the pointer plus 30. geometry().right() + 1 gives the first pixel past
        // the label.
        if (right < 0)
            QCOMPARE(twips(s.label()->x()), region.x() + twips(pointer.x()) + 30);
        else
            QCOMPARE(twips(s.label()->geometry().right() + 1), right);
    }

    // What a click speaks: the region's own sound, the sound of the object it is a piece of,
    // or nothing for an ignored region.
    void clickSounds_data() {
        // For most regions the file is the topic name and 100 plus the region number, as with 3
        // and 12. In Town, regions 101 and 98 both use 124, Body's region 32 still has a sound
        // without a word entry, and Musical's files are named Music. An empty name marks an
        // ignored region.
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("region");
        QTest::addColumn<QString>("sound");
        QTest::newRow("one digit") << int(Bathroom) << 3 << "Bathroom\\Bath103.wav";
        QTest::newRow("two digits") << int(Bathroom) << 12 << "Bathroom\\Bath112.wav";
        QTest::newRow("no word entry") << int(Body) << 32 << "Body\\Body132.wav";
        QTest::newRow("Town 101 is 24") << int(Town) << 101 << "Town\\Town124.wav";
        QTest::newRow("Town 98 is 24") << int(Town) << 98 << "Town\\Town124.wav";
        QTest::newRow("Town 97") << int(Town) << 97 << "Town\\Town197.wav";
        QTest::newRow("Europe 33 ignored") << int(Europe) << 33 << "";
        QTest::newRow("Europe 70 ignored") << int(Europe) << 70 << "";
        QTest::newRow("Europe 34") << int(Europe) << 34 << "Europe\\Europe134.wav";
        QTest::newRow("World 35 ignored") << int(World) << 35 << "";
        QTest::newRow("World 59") << int(World) << 59 << "World\\World159.wav";
        QTest::newRow("Farm 33 ignored") << int(Farm) << 33 << "";
        QTest::newRow("Musical") << int(Musical) << 7 << "Music\\Music107.wav";
    }
    // Every row uses the same rectangle. The pointer rests 300 ms before the click, so the sound
    // falls well inside the second that follows. listenedToWords must be set exactly when a sound
    // was played.
    void clickSounds() {
        QFETCH(int, topic);
        QFETCH(int, region);
        QFETCH(QString, sound);
        ScreenFixture f;
        f.open(topic, oneRegionScene(region, QRect(1500, 1500, 3000, 1500)));
        f.moveOver(region, {20, 20});
        f.clock.advance(300);
        f.clickOn(region, {20, 20});
        f.clock.advance(1000);
        QCOMPARE(f.sound.names(), sound.isEmpty() ? QStringList() : QStringList{sound});
        QCOMPARE(f.app.progress.listenedToWords[topic], !sound.isEmpty());
    }

    // A region without an entry shows nothing, on a fresh screen and after another word
    // showed (that word must not stay); an empty entry shows nothing.
    void regionsWithoutWords() {
        // Body's region 0 has a word and region 32 has none. The expected text comes from
        // wordTable so the test does not depend on the word itself. A second fixture opens Farm,
        // whose entry 33 exists but is empty.
        const QByteArray bodyScene = R"({"picture": [13935, 9999], "regions": [
            {"i": 0, "rect": [1500, 1500, 1500, 1500]},
            {"i": 32, "rect": [4500, 1500, 1500, 1500]}]})";
        ScreenFixture f;
        TopicScreen& s = f.open(Body, bodyScene);
        f.moveOver(32, {10, 10});
        f.clock.advance(300);
        QVERIFY(!f.labelShows());
        f.moveOver(0, {10, 10});
        f.clock.advance(300);
        QCOMPARE(s.label()->text(), " " + *wordTable(Body).entry(0) + " ");
        f.moveOver(32, {10, 10});
        f.clock.advance(300);
        QVERIFY(!f.labelShows());

        ScreenFixture farm;
        farm.open(Farm, oneRegionScene(33, QRect(1500, 1500, 1500, 1500)));
        QVERIFY(wordTable(Farm).entry(33)->isEmpty());
        farm.moveOver(33, {10, 10});
        farm.clock.advance(300);
        QVERIFY(!farm.labelShows());
    }

    // The check comes right after the move with no clock advance: over Farm's region 30 the label
    // countdown is not even started.
    void farmHoverOver30DoesNotStartTheLabel() {
        ScreenFixture f;
        TopicScreen& s = f.open(Farm, oneRegionScene(30, QRect(1500, 1500, 1500, 1500)));
        f.moveOver(30, {10, 10});
        QVERIFY(!wordsOf(s).labelTimer1.isRunning());
    }

    // In Time, region 3's phrase keeps its full stop in the label, while region 13's clock reading
    // has none.
    void timeWeatherPhrasesEndWithAFullStop() {
        const QByteArray scene = R"({"picture": [13935, 9999], "regions": [
            {"i": 3, "rect": [1500, 1500, 1500, 1500]},
            {"i": 13, "rect": [4500, 1500, 1500, 1500]}]})";
        ScreenFixture f;
        TopicScreen& s = f.open(Time, scene);
        f.moveOver(3, {10, 10});
        f.clock.advance(300);
        QCOMPARE(s.label()->text(), QString(" Es regnet. "));
        f.moveOver(13, {10, 10});
        f.clock.advance(300);
        QCOMPARE(s.label()->text(), QString(" drei Uhr "));
    }

    // In quiz mode, a rest and a left click on the bath leave no label, no sound and no listened
    // mark.
    void wordsActOnlyInWordsMode() {
        ScreenFixture f;
        // The quiz is a probe here: only what the words mode does counts.
        TopicScreen& s = f.openAs<ProbeScreen>(Bathroom, bathroomScene);
        s.button(QuizMode)->click();
        f.moveOver(5, onBath);
        f.clock.advance(300);
        f.clickOn(5, onBath);
        f.clock.advance(1000);
        QVERIFY(!f.labelShows());
        QVERIFY(f.sound.played.isEmpty());
        QVERIFY(!f.app.progress.listenedToWords[Bathroom]);
    }

    // A click on the label goes to the running mode (the exercises ask their question again);
    // Words and Sentences do nothing with it.
    void clickOnTheLabel_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("reachesTheMode");
        QTest::newRow("Words") << int(WordsMode) << false;
        QTest::newRow("Sentences") << int(SentencesMode) << false;
        QTest::newRow("Quiz") << int(QuizMode) << true;
        QTest::newRow("Writing") << int(WritingMode) << true;
        QTest::newRow("Test") << int(TestMode) << true;
    }
    void clickOnTheLabel() {
        QFETCH(int, mode);
        QFETCH(bool, reachesTheMode);
        ScreenFixture f;
        auto& s = f.openAs<ProbeScreen>(Bathroom, bathroomScene);
        if (mode != WordsMode)
            s.button(mode)->click();
        // The label is filled, sized and shown by hand so it can be clicked in any mode. The right
        // click first checks that only the left button counts; the probe screen counts the label
        // clicks that reach the running mode.
        s.label()->setText(" eine Frage ");
        s.label()->adjustSize();
        s.label()->show();
        const QPoint onLabel = s.label()->mapTo(&s, QPoint(3, 3));
        QTest::mouseClick(s.windowHandle(), Qt::RightButton, {}, onLabel);
        QTest::mouseClick(s.windowHandle(), Qt::LeftButton, {}, onLabel);
        QCOMPARE(s.probe.labelClicks, reachesTheMode ? 1 : 0);
        if (mode != SentencesMode) { // the sentences speak by themselves
            // Five quiet seconds show that a label click starts no word sound in these modes.
            f.clock.advance(5000);
            QVERIFY(f.sound.played.isEmpty());
        }
    }

    // The click with the word showing has its sound due 20 ms later. Switching to Test at once
    // must cancel it and hide the label, so after a second nothing has been played.
    void theModeSwitchDropsAPendingWord() {
        ScreenFixture f;
        TopicScreen& s = f.openAs<ProbeScreen>(Bathroom, bathroomScene);
        f.moveOver(5, onBath);
        f.clock.advance(300);
        f.clickOn(5, onBath);
        s.button(TestMode)->click();
        f.clock.advance(1000);
        QVERIFY(!f.labelShows());
        QVERIFY(f.sound.played.isEmpty());
    }

    // The regions come from the scene, in z-order, under marks that let the pointer through.
    void theTopmostRegionTakesThePointer() {
        // Each of the bathroom scene's four regions gets a click frame, and mark 10 starts hidden
        // until it is set visible. With it shown, the point 3300,7800 lies in the bottle, the
        // floor and the bottle's frame, yet the bottle's word appears. At 6000,7800 only the floor
        // is under the pointer.
        ScreenFixture f;
        TopicScreen& s = f.open(Bathroom, bathroomScene);
        QCOMPARE(s.marks().clickFrames().size(), 4);
        QVERIFY(!s.marks().shape2(10)->isVisibleTo(&s));
        s.marks().setMarkVisible(10, true);
        QVERIFY(s.marks().shape2(10)->isVisibleTo(&s));
        // Over the bottle, which stands on the floor and under its own frame.
        f.moveTo(s.picture1(), px(QPoint(3000 + 300, 7500 + 300)));
        f.clock.advance(300);
        QCOMPARE(s.label()->text(), QString(" eine Flasche "));
        f.moveTo(s.picture1(), px(QPoint(6000, 7500 + 300)));
        f.clock.advance(300);
        QCOMPARE(s.label()->text(), QString(" der Fußboden "));
    }

    // With an empty SceneLayout the screen still enters words mode, has no click frames and a
    // 13935 x 9999 twip picture. The background shows nothing, and 600 ms into sentences mode
    // Kitchen200.wav has played.
    void aTopicWithoutItsSceneOpensEmpty() {
        ScreenFixture f;
        TopicScreen& s = f.openWith(Kitchen, SceneLayout{});
        QCOMPARE(s.screenMode(), int(WordsMode));
        QVERIFY(s.marks().clickFrames().isEmpty());
        QCOMPARE(s.picture1()->size(), px(QSize(13935, 9999)));
        f.moveOverBackground(onBackground);
        s.button(SentencesMode)->click();
        f.clock.advance(600);
        QCOMPARE(f.sound.names(), QStringList{"Kitchen\\Kitchen200.wav"});
    }

    // The scene's picture size alone sets the picture widget's size, converted from twips to
    // pixels.
    void theSceneSetsThePictureArea() {
        ScreenFixture f;
        TopicScreen& s = f.open(World, R"({"picture": [14175, 10155]})");
        QCOMPARE(s.picture1()->size(), px(QSize(14175, 10155)));
    }
};

// QTEST_MAIN provides main() for this test class; the moc include supplies the meta-object code
// its slots need.
QTEST_MAIN(WordsModeTest)
#include "WordsModeTest.moc"
