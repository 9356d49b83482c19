/*
 * Tests the Family screen in Words mode, Sentences mode and with no mode, in four areas. It checks
 * which person is chosen, which person pictures and labels are visible, which sound a region click
 * plays, the tooltips for a missing language, and the Polish heading picture. A word is found as
 * region + 15 * person, so the three persons read the same 15 regions as different words. Every
 * delay is driven by advancing the fixture's clock, so the timings checked are exact.
 */
#include "topic/ScreenFixture.h"

#include "content/SoundNames.h"
#include "content/Vocabulary.h"
#include "topics/family/FamilyScreen.h"

#include <QLabel>
#include <QRadioButton>

using namespace wortblick;
using namespace wortblick::test;

namespace {

using Played = RecordingSoundPlayer::Played;

// Opens the Family screen with no second argument and the given language. Language 0 is the
// default, and -1 is used for the English fallback.
FamilyScreen& openFamily(ScreenFixture& f, int language = 0) {
    return static_cast<FamilyScreen&>(f.openWith(Family, std::nullopt, language));
}

// The middle of a region, in pixels inside it.
QPoint middleOf(ScreenFixture& f, int region) {
    // rect() is in the region's own coordinates, so this is a point local to the region, as
    // moveOver and clickOn take it.
    return f.region(region)->rect().center();
}

// The choice goes through a real mouse click 8 px from the option's left edge at half its height,
// not through a setter, so the screen's click handling is exercised.
void chooseByClick(FamilyScreen& s, int person) {
    QTest::mouseClick(s.option(person), Qt::LeftButton, {},
                      QPoint(8, s.option(person)->height() / 2));
}

} // namespace

// The family tree read from three points of view, on the real Family scene.
class FamilyScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void wordsModeShowsTheChooserWithPeter() {
        ScreenFixture f;
        FamilyScreen& s = openFamily(f);
        QVERIFY(s.chooser()->isVisible());
        QVERIFY(s.option(FamilyScreen::Peter)->isChecked());
        QCOMPARE(s.chosenPerson(), int(FamilyScreen::Peter));
        // In Words mode, the labels of all three persons show together. Only the chosen person's
        // picture shows.
        for (int p = 0; p < 3; ++p)
            QVERIFY(s.personLabel(p)->isVisible());
        QVERIFY(s.personPicture(FamilyScreen::Peter)->isVisible());
        QVERIFY(!s.personPicture(FamilyScreen::Birgit)->isVisible());

        // Choosing another person swaps the pictures: Peter's picture hides and Birgit's shows.
        chooseByClick(s, FamilyScreen::Birgit);
        QCOMPARE(s.chosenPerson(), int(FamilyScreen::Birgit));
        QVERIFY(!s.personPicture(FamilyScreen::Peter)->isVisible());
        QVERIFY(s.personPicture(FamilyScreen::Birgit)->isVisible());
    }

    // The same region is another word from another person; silent words do nothing.
    void clicksReadFromThePointOfView_data() {
        QTest::addColumn<int>("person");
        QTest::addColumn<int>("region");
        QTest::addColumn<QString>("sound"); // empty: the click does nothing
        QTest::newRow("Peter, his sister") << 0 << 1 << "Family\\Family101.wav";
        QTest::newRow("Birgit, herself") << 1 << 8 << "Family\\Family123.wav";
        // Birgit reading region 11 is word 11 + 15 = 26, one of the words with no sound.
        QTest::newRow("Birgit, region 11") << 1 << 11 << "";
        QTest::newRow("Birgit, region 13") << 1 << 13 << "";
        // Robert reading region 13 is word 13 + 30 = 43, another silent word.
        QTest::newRow("Robert, region 13") << 2 << 13 << "";
        QTest::newRow("Robert, region 14") << 2 << 14 << "";
        // Robert's region 5 is word 5 + 30 = 35, hence Family135.wav.
        QTest::newRow("Robert, his son") << 2 << 5 << "Family\\Family135.wav";
    }
    void clicksReadFromThePointOfView() {
        QFETCH(int, person);
        QFETCH(int, region);
        QFETCH(QString, sound);
        ScreenFixture f;
        FamilyScreen& s = openFamily(f);
        chooseByClick(s, person);
        // Regions 11 to 14 are wide group frames under the persons: a place of the region
        // that no person covers.
        const QPoint at = region >= 11 ? QPoint(3, 3) : middleOf(f, region);
        f.moveOver(region, at);
        // The pointer rests over the region before the click, as a user's pointer would.
        f.clock.advance(300);
        f.clickOn(region, at);
        // The sound and the label follow the click after a delay, so the clock moves on before
        // they are checked.
        f.clock.advance(1000);
        if (sound.isEmpty()) {
            QVERIFY(f.sound.played.isEmpty());
            return;
        }
        QCOMPARE(f.sound.played.size(), 1);
        QCOMPARE(f.sound.played.first().name, sound);
        // For example, Birgit on region 8 gives 8 + 15 = 23, whose entry the label shows padded
        // with a space on each side.
        const int word = region + 15 * person;
        QCOMPARE(f.screen->label()->text(), " " + *wordTable(Family).entry(word) + " ");
    }

    // Every click of every view either names someone with a sound that is made, or does
    // nothing at all: none asks for a sound that is not there (which would beep).
    void everyClickHasASound() {
        ScreenFixture f;
        FamilyScreen& s = openFamily(f);
        QSet<QString> made;
        // Names are lowercased on both sides, so a sound counts as made whatever the case of its
        // file name.
        for (const QString& name : topicSoundNames(Family))
            made << name.toLower();
        // The words that play nothing: regions 11 and 12 for Peter, 11 and 13 for Birgit (26, 28),
        // and 13 and 14 for Robert (43, 44).
        const QSet<int> nameNoOne = {11, 12, 26, 28, 43, 44};
        for (int person = 0; person < 3; ++person) {
            chooseByClick(s, person);
            for (int region = 0; region < 15; ++region) {
                const QPoint at = region >= 11 ? QPoint(3, 3) : middleOf(f, region);
                f.moveOver(region, at);
                const qsizetype before = f.sound.played.size();
                f.clickOn(region, at);
                f.clock.advance(300);
                const int word = region + 15 * person;
                if (nameNoOne.contains(word)) {
                    QCOMPARE(f.sound.played.size(), before);
                    continue;
                }
                QCOMPARE(f.sound.played.size(), before + 1);
                // The word is padded to two digits, so word 5 gives Family105.wav and word 35
                // gives Family135.wav.
                const QString sound = QString("Family\\Family1%1.wav").arg(word, 2, 10, QChar('0'));
                QCOMPARE(f.sound.last(), sound);
                // QVERIFY2 prints the missing name if the sound is not among the topic's sounds.
                QVERIFY2(made.contains(sound.toLower()), qPrintable(sound));
            }
        }
    }

    // The sentences walk from Peter through Birgit to Robert and Bärbel.
    void sentencesFollowThePersons() {
        ScreenFixture f;
        FamilyScreen& s = openFamily(f);
        s.button(SentencesMode)->click();
        // Sentences mode hides the chooser but starts from Peter, with his label, his picture and
        // the first sentence label.
        QVERIFY(!s.chooser()->isVisible());
        QCOMPARE(s.chosenPerson(), int(FamilyScreen::Peter));
        QVERIFY(s.personLabel(FamilyScreen::Peter)->isVisible());
        QVERIFY(s.personPicture(FamilyScreen::Peter)->isVisible());
        QVERIFY(s.marks().shape2(2)->isVisible());
        QVERIFY(s.sentenceLabel(0)->isVisible());
        f.clock.advance(20);
        // After 20 ms, the word label sits 5100 twips down.
        QCOMPARE(twips(s.label()->y()), 5100);

        // The person shown after sentence n's dialog is confirmed. Entry 0 is the starting person.
        // Value 3 is the joint picture of Robert and Bärbel, which is checked after the loop.
        const int persons[8] = {0, 0, 1, 1, 1, 2, 2, 3};
        for (int n = 1; n <= 7; ++n) {
            // The clock is stepped 1 ms at a time until the dialog appears, giving up after 60000
            // ms. The test therefore does not depend on how long a sentence takes.
            for (int ms = 0; ms < 60000 && !sentencesOf(s).dialog().isVisible(); ++ms)
                f.clock.advance(1);
            // The first button moves on to the next sentence.
            sentencesOf(s).dialog().command1()->click();
            QCOMPARE(s.chosenPerson(), persons[n]);
            QCOMPARE(s.personPicture(persons[n])->isVisible(), true);
            f.clock.advance(20);
            // The label moves up to 2400 twips for sentences 2 to 4 only. For example, n = 3 gives
            // 2400 and n = 5 gives 5100.
            QCOMPARE(twips(s.label()->y()), n >= 2 && n <= 4 ? 2400 : 5100);
        }
        // Sentence 7: Robert and Bärbel together, both named, around their five grandchildren.
        QVERIFY(s.personPicture(FamilyScreen::RobertAndBaerbel)->isVisible());
        QVERIFY(!s.personPicture(FamilyScreen::Robert)->isVisible());
        QVERIFY(s.personLabel(FamilyScreen::Robert)->isVisible());
        QVERIFY(!s.personLabel(FamilyScreen::Birgit)->isVisible());
        QVERIFY(s.sentenceLabel(6)->isVisible());
        QCOMPARE(s.sentenceLabel(6)->text(), QString("Bärbel"));
        QVERIFY(s.marks().shape2(11)->isVisible());
        QVERIFY(!s.sentenceLabel(5)->isVisible());

        for (int ms = 0; ms < 60000 && !sentencesOf(s).dialog().isVisible(); ++ms)
            f.clock.advance(1);
        // After the last sentence, the first button can no longer go on, so only ending is left.
        QVERIFY(!sentencesOf(s).dialog().command1()->isEnabled());
        sentencesOf(s).dialog().command3()->click(); // "Beenden"
        QCOMPARE(s.screenMode(), int(NoMode));
        // Ending the sentences leaves no mark of the scene visible.
        QCOMPARE(visibleMarks(s), QList<QWidget*>());

        // Going back to Words mode removes everything sentence 7 added and brings the chooser
        // back.
        s.button(WordsMode)->click();
        QVERIFY(!s.personPicture(FamilyScreen::RobertAndBaerbel)->isVisible());
        QVERIFY(!s.sentenceLabel(6)->isVisible());
        QVERIFY(!s.marks().shape2(11)->isVisible());
        QVERIFY(s.chooser()->isVisible());
    }

    void tooltipsTakeNoLanguageAsEnglish() {
        ScreenFixture f;
        // With language -1, the tooltips come in English.
        FamilyScreen& s = openFamily(f, -1);
        QCOMPARE(s.button(WordsMode)->toolTip(), QString(" Words "));
        QCOMPARE(s.chooserLabel()->toolTip(), QString(" Choose a person "));
        // The Polish picture stays hidden for any other language.
        QVERIFY(!s.polishPicture()->isVisible());
    }

    // Polish: the heading's picture stands in the panel, and comes back 700 ms after the
    // pointer rests on the heading, near the pointer; the panel or the scene hides it.
    void polishHeadingPicture() {
        ScreenFixture f;
        // Language 4 is Polish: the heading has no tooltip, and its picture stands in the chooser
        // panel instead.
        FamilyScreen& s = openFamily(f, 4);
        QVERIFY(s.polishPicture()->isVisible());
        QVERIFY(s.chooserLabel()->toolTip().isEmpty());
        // Moving over the panel hides the picture.
        f.moveTo(s.chooser(), QPoint(2, 150));
        QVERIFY(!s.polishPicture()->isVisible());
        f.moveTo(s.chooserLabel(), QPoint(10, 10));
        // At 699 ms the picture is still hidden; at 700 ms it shows.
        f.clock.advance(699);
        QVERIFY(!s.polishPicture()->isVisible());
        f.clock.advance(1);
        QVERIFY(s.polishPicture()->isVisible());
        const QPoint label = twips(s.chooserLabel()->pos());
        // In twips, the picture sits at label x + 150 - 240, clamped to 0..360, and label y + 150
        // + 315. For example, a label at (300, 300) gives (210, 765).
        QCOMPARE(twips(s.polishPicture()->pos()),
                 QPoint(qBound(0, label.x() + 150 - 240, 360), label.y() + 150 + 315));
        // Moving over the scene background hides the picture again.
        f.moveOverBackground(QPoint(700, 600));
        QVERIFY(!s.polishPicture()->isVisible());
    }
};

QTEST_MAIN(FamilyScreenTest)
#include "FamilyScreenTest.moc"
