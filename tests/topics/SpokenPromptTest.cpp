#include "exercises/ExerciseScreen.h"

#include "content/SoundNames.h"
#include "exercises/QuizController.h"
#include "exercises/QuizForm.h"
#include "topic/TopicTables.h"

#include <QLabel>

using namespace wortblick;
using namespace wortblick::test;

namespace {
using Played = RecordingSoundPlayer::Played;

// A topic screen on its real scene, with the questions of its exercises from a script.
struct SceneFixture : ExerciseFixture {
    CommonTopicScreen& openScene(int topic) {
        openWith(topic, std::nullopt);
        common = static_cast<CommonTopicScreen*>(screen.get());
        return *common;
    }
    // Opens the topic, asks `questions` first and presses the mode's button; the time of the
    // press.
    qint64 start(int topic, int mode, QList<int> questions) {
        openScene(topic);
        script(std::move(questions));
        const qint64 pressed = clock.nowMs();
        screen->button(mode)->click();
        return pressed;
    }
    QuizController& quiz() { return dynamic_cast<QuizController&>(*screen->controller(QuizMode)); }

    // Clicks region `index` where it is on top of the scene (regions overlap in some scenes).
    void clickRegion(int index) {
        ClickLabel* frame = region(index);
        for (int y = 2; y < frame->height(); y += 4)
            for (int x = 2; x < frame->width(); x += 4)
                if (screen->childAt(frame->mapTo(screen.get(), QPoint(x, y))) == frame) {
                    clickOn(index, QPoint(x, y));
                    return;
                }
        QFAIL(qPrintable(QString("region %1 lies under others").arg(index)));
    }
    void clickLabel() {
        QTest::mouseClick(screen->windowHandle(), Qt::LeftButton, {},
                          screen->label()->mapTo(screen.get(), QPoint(5, 5)));
    }
};

// A question of one topic, and a wrong answer to it.
struct Row {
    const char* name;
    int topic;
    int asked;
    QString prompt;
    int wordPause; // from the lead-in to the word
    int wrong;
    QString wrongSound;
    int clickedWordDelay; // from the wrong-answer sound to the clicked word
};

const QList<Row>& rows() {
    static const QList<Row> all = {
        {"Numbers", Numbers, 5, " Finde sechs. ", 800, 7, "gen003.wav", 1100},
        {"Time, a clock", Time, 13, " Finde \"Es ist drei Uhr\". ", 800, 10, "gen001.wav", 800},
        {"Time, the weather", Time, 3, " Finde \"Es regnet\". ", 800, 8, "gen001.wav", 800},
        {"Leisure", Leisure, 4, " Finde \"Snooker spielen\". ", 800, 0, "gen003.wav", 1400},
        {"Road", Road, 6, " Finde \"Bushaltestelle\". ", 700, 3, "gen003.wav", 1100},
        {"Going", Going, 2, " Finde \"Sie kommt an.\" ", 800, 11, "gen001.wav", 800},
    };
    return all;
}

// From the press of Quiz or Test (or the dialog's answer that asks again) to the lead-in.
const int untilLabel = 500;
const int untilLeadIn = 520;
} // namespace

Q_DECLARE_METATYPE(Row)

// Numbers, Time, Leisure, Road and Going have no recordings of their prompts: they show the
// word (in quotation marks, except Numbers), say "gen004.wav" and, after a pause of the
// topic's own, the word itself.
class SpokenPromptTest : public QObject {
    Q_OBJECT

    static void topicRows() {
        QTest::addColumn<Row>("r");
        for (const Row& r : rows())
            QTest::newRow(r.name) << r;
    }

  private slots:
    // The prompt shows centred in the quiz row; the lead-in follows 20 ms later and the word
    // after the topic's pause; clicks count 100 ms after the word. A wrong click is answered by
    // the topic's sound and, after its delay, the word that was clicked. A click on the prompt
    // says it again from the lead-in, and answers still count.
    void quizAsksByTheWordItself_data() { topicRows(); }
    void quizAsksByTheWordItself() {
        QFETCH(Row, r);
        SceneFixture f;
        const qint64 t0 = f.start(r.topic, QuizMode, {r.asked});
        TopicScreen& s = *f.screen;
        const QString word = wordSoundName(r.topic, r.asked);

        f.clock.advance(untilLabel - 1);
        QVERIFY(!f.labelShows());
        f.clock.advance(1);
        QVERIFY(f.labelShows());
        QCOMPARE(s.label()->text(), r.prompt);
        const int width = twips(s.label()->width());
        QVERIFY(qAbs(f.labelAtTwips().x() - (13980 - width) / 2) <= 15);
        QCOMPARE(f.labelAtTwips().y(), topicFrameInfo(r.topic).quizLabelTop);
        f.clock.advance(untilLeadIn - untilLabel + r.wordPause - 1);
        QCOMPARE(f.sound.played, (QList<Played>{{t0 + untilLeadIn, "gen004.wav"}}));
        f.clock.advance(1);
        const qint64 wordAt = t0 + untilLeadIn + r.wordPause;
        QCOMPARE(f.sound.played.last(), (Played{wordAt, word}));

        // Too early: no attempt, no sound; 100 ms after the word the click counts.
        f.clock.advance(99);
        f.clickRegion(r.wrong);
        f.clock.advance(1);
        QVERIFY(f.labelShows());
        QCOMPARE(f.state().attemptCount, 0);
        const qint64 t1 = f.clock.nowMs();
        f.clickRegion(r.wrong);
        f.clock.advance(100 + r.clickedWordDelay);
        QCOMPARE(f.soundsFrom(wordAt + 1),
                 (QList<Played>{{t1 + 100, r.wrongSound},
                                {t1 + 100 + r.clickedWordDelay, wordSoundName(r.topic, r.wrong)}}));
        QCOMPARE(f.quiz().form().label1()->text(), QString("Falsch !"));

        // "Noch einmal": the whole prompt again.
        f.quiz().form().command1()->click();
        const qint64 t2 = f.clock.nowMs();
        f.clock.advance(untilLeadIn + r.wordPause + 100);
        QCOMPARE(s.label()->text(), r.prompt);
        QCOMPARE(f.soundsFrom(t2 + 1), (QList<Played>{{t2 + untilLeadIn, "gen004.wav"},
                                                      {t2 + untilLeadIn + r.wordPause, word}}));

        // The prompt clicked: the lead-in 20 ms later, then the word.
        f.clickLabel();
        const qint64 t3 = f.clock.nowMs();
        f.clock.advance(20 + r.wordPause + 100);
        QCOMPARE(f.soundsFrom(t3),
                 (QList<Played>{{t3 + 20, "gen004.wav"}, {t3 + 20 + r.wordPause, word}}));
        f.clickRegion(r.asked);
        f.clock.advance(100);
        QCOMPARE(f.quiz().form().label1()->text(), QString("Richtig !"));
        QCOMPARE(f.sound.last(), QString("gen207.wav"));
        QCOMPARE(f.state().score, 2);
    }

    // The test speaks its prompts the same way, says them again when they are clicked and takes
    // clicks from the moment a question is set.
    void testAsksByTheWordItself_data() { topicRows(); }
    void testAsksByTheWordItself() {
        QFETCH(Row, r);
        SceneFixture f;
        const qint64 t0 = f.start(r.topic, TestMode, {r.asked, r.wrong});
        TopicScreen& s = *f.screen;
        const QString word = wordSoundName(r.topic, r.asked);
        f.clock.advance(untilLeadIn + r.wordPause + 100);
        QCOMPARE(s.label()->text(), r.prompt);
        QCOMPARE(f.labelAtTwips().y(), topicFrameInfo(r.topic).testLabelTop);
        QCOMPARE(f.sound.played, (QList<Played>{{t0 + untilLeadIn, "gen004.wav"},
                                                {t0 + untilLeadIn + r.wordPause, word}}));

        f.clickLabel();
        const qint64 t1 = f.clock.nowMs();
        f.clock.advance(20);
        QCOMPARE(f.sound.played.last(), (Played{t1 + 20, "gen004.wav"}));
        // Before the word: the answer counts at once and ends the question; the next one is
        // asked 400 ms later, and nothing of the answered one is said after the click.
        f.clickRegion(r.asked);
        QCOMPARE(f.state().score, 1);
        QVERIFY(!f.labelShows());
        QCOMPARE(f.sound.played.last(), (Played{t1 + 20, "Click.wav"}));
        f.clock.advance(400 + untilLeadIn);
        QCOMPARE(f.soundsFrom(t1 + 21),
                 (QList<Played>{{t1 + 20 + 400 + untilLeadIn, "gen004.wav"}}));
    }

    // An answer given while the prompt is said again ends the prompt: its word is not said over
    // the verdict, and no click counts until the next question has been asked.
    void anAnswerCutsShortThePromptSaidAgain() {
        SceneFixture f;
        f.start(Road, QuizMode, {6, 3});
        TopicScreen& s = *f.screen;
        f.clock.advance(untilLeadIn + 700 + 100);
        f.clickLabel();
        f.clock.advance(120);
        const qint64 t0 = f.clock.nowMs();
        f.clickRegion(6);
        f.clock.advance(2000);
        QCOMPARE(f.soundsFrom(t0), (QList<Played>{{t0 + 100, "gen101.wav"}}));
        QVERIFY(!f.state().answerAllowed);
        f.quiz().form().command1()->click();
        f.clock.advance(untilLabel - 1);
        f.clickRegion(3);
        f.clock.advance(1);
        QCOMPARE(f.state().attemptCount, 0);
        QCOMPARE(s.label()->text(), QString(" Finde \"Keine Einfahrt\". "));
    }

    // Time's weather and clock times are two groups: in the quiz a click in the other group
    // than the asked one is no answer; in the test it is a wrong one.
    void timeIgnoresTheOtherGroupInTheQuizOnly() {
        for (int mode : {int(QuizMode), int(TestMode)}) {
            SceneFixture f;
            f.start(Time, mode, {13});
            f.clock.advance(untilLeadIn + 800 + 100);
            const qsizetype heard = f.sound.played.size();
            f.clickRegion(3);
            f.clock.advance(2000);
            if (mode == QuizMode) {
                QCOMPARE(f.sound.played.size(), heard);
                QCOMPARE(f.state().attemptCount, 0);
                QVERIFY(f.labelShows());
                f.clickRegion(12);
                f.clock.advance(100);
                QCOMPARE(f.sound.last(), QString("gen001.wav"));
                QCOMPARE(f.state().attemptCount, 1);
            } else {
                QCOMPARE(f.sound.played.at(heard).name, QString("Click.wav"));
                QCOMPARE(f.state().score, 0);
                QCOMPARE(f.state().questionIndex, 1);
            }
        }
    }
};

QTEST_MAIN(SpokenPromptTest)
#include "SpokenPromptTest.moc"
