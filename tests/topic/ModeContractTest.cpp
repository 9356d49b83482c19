/*
 * Checks that switching a topic screen from Words or Sentences mode to Quiz or Menu leaves none of
 * the old mode behind. Each data row opens a ProbeScreen through ScreenFixture with a small scene,
 * picks its mode and runs a lead-in on the fixture's clock. It then advances to the switch moment
 * and hands over to switchLeavesNothing. Ten leads, each tried towards both targets, make twenty
 * cases. After the switch, the sentences dialog must be hidden and the Menu button enabled, and
 * the probe must have been started once only when the target is Quiz.
 */
#include "ScreenFixture.h"

#include "topic/ModeBar.h"
#include "widgets/Widgets.h"

#include <QLabel>

using namespace wortblick;
using namespace wortblick::test;

namespace {

// A bath (region 5) and a frame for every sentence.
const QByteArray scene = R"({"picture": [13935, 9999],
    "regions": [{"i": 5, "rect": [1500, 1500, 3000, 1500]}],
    "sentenceFrames": [
        {"i": 0, "rect": [600, 3000, 1500, 1500]}, {"i": 1, "rect": [2600, 3000, 1500, 1500]},
        {"i": 2, "rect": [4600, 3000, 1500, 1500]}, {"i": 3, "rect": [6600, 3000, 1500, 1500]},
        {"i": 4, "rect": [600, 5000, 1500, 1500]}, {"i": 5, "rect": [2600, 5000, 1500, 1500]},
        {"i": 6, "rect": [4600, 5000, 1500, 1500]}, {"i": 7, "rect": [6600, 5000, 1500, 1500]}]})";
// The point passed with index 5 to moveOver and clickOn, the index of the scene's one region.
const QPoint onBath(20, 30);

// What a mode does before it is switched away from, as steps on the screen.
enum class Lead { Rest, RestAndClick, Run, RunToDialogThenAgain };

} // namespace

// Whatever a mode was doing when the pupil switches to another mode, nothing of it is left:
// no timer of it fires later, and none of its labels, frames, pictures or dialogs stays.
class ModeContractTest : public QObject {
    Q_OBJECT
  private slots:
    void aSwitchLeavesNothingOfTheOldMode_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("lead");
        QTest::addColumn<int>("switchAtMs");
        QTest::addColumn<int>("switchTo");
        struct Row {
            const char* name;
            int topic, mode;
            Lead lead;
            int at;
        };
        // The "at" column counts from the end of the lead-in. In "said again", for example, the
        // switch comes 2520 + 100 ms after Sentences starts.
        const Row rows[] = {
            {"Words, pointer resting", Bathroom, WordsMode, Lead::Rest, 100},
            {"Words, word showing", Bathroom, WordsMode, Lead::Rest, 400},
            {"Words, click's sound pending", Bathroom, WordsMode, Lead::RestAndClick, 10},
            {"Sentences, frame only", Bathroom, SentencesMode, Lead::Run, 0},
            {"Sentences, label shown", Bathroom, SentencesMode, Lead::Run, 20},
            {"Sentences, after the sound", Bathroom, SentencesMode, Lead::Run, 600},
            {"Sentences, dialog up", Bathroom, SentencesMode, Lead::Run, 2600},
            {"Sentences, said again", Bathroom, SentencesMode, Lead::RunToDialogThenAgain, 100},
            {"Sentences, picture shown", Pets, SentencesMode, Lead::Run, 20},
            {"Sentences, picture and dialog", Pets, SentencesMode, Lead::Run, 3000},
        };
        // Each row is added once per target, named "<row>, to Menu" or "<row>, to Quiz".
        for (const Row& r : rows)
            for (int to : {int(QuizMode), int(MenuMode)})
                QTest::addRow("%s, to %s", r.name, to == MenuMode ? "Menu" : "Quiz")
                    << r.topic << r.mode << int(r.lead) << r.at << to;
    }
    void aSwitchLeavesNothingOfTheOldMode() {
        QFETCH(int, topic);
        QFETCH(int, mode);
        QFETCH(int, lead);
        QFETCH(int, switchAtMs);
        QFETCH(int, switchTo);
        ScreenFixture f;
        auto& s = f.openAs<ProbeScreen>(topic, scene);
        // The screen starts in Words mode, so only the other modes are chosen through their
        // button.
        if (mode != WordsMode)
            s.button(mode)->click();
        switch (Lead(lead)) {
        case Lead::Rest:
            f.moveOver(5, onBath);
            break;
        case Lead::RestAndClick:
            f.moveOver(5, onBath);
            f.clock.advance(300);
            f.clickOn(5, onBath);
            break;
        case Lead::Run:
            break;
        case Lead::RunToDialogThenAgain:
            // By 2520 ms the dialog must be showing, and pressing its second command starts the
            // same sentence again.
            f.clock.advance(2520);
            QVERIFY(sentencesOf(s).dialog().isVisible());
            sentencesOf(s).dialog().command2()->click();
            break;
        }
        f.clock.advance(switchAtMs);

        f.switchLeavesNothing(switchTo);
        // Once the fixture's checks have failed, the test stops so that the checks below do not
        // add follow-on failures.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!sentencesOf(s).dialog().isVisible());
        QVERIFY(s.button(MenuMode)->isEnabled());
        // Switching to Quiz must start the probe exactly once, and switching to Menu must not
        // start it.
        QCOMPARE(s.probe.starts, switchTo == QuizMode ? 1 : 0);
    }
};

QTEST_MAIN(ModeContractTest)
#include "ModeContractTest.moc"
