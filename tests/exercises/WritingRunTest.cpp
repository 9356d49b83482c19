/*
 * Tests WritingRun, one run of the writing exercise, with no widgets. The Writing fixture holds
 * the hooks, the state and the PoolMemory that start draws against. It starts the run with a
 * scripted random source over the topic's writing pool and drives it with key, caretKey, check,
 * help and wordClosed. The required order is start, then keys and checks until a check reports
 * finished, then wordClosed, presenting the next word whenever that returns PresentWord.
 */
#include "exercises/WritingRun.h"
#include "ScriptedRandom.h"
#include "content/ExercisePools.h"
#include "content/SoundNames.h"
#include "content/Topic.h"
#include "exercises/QuestionDraw.h"

#include <QTest>

using namespace wortblick;
using namespace wortblick::test;

namespace {

// run is declared after hooks and state because it is built with them. memory is kept here so that
// it outlives each start.
struct Writing {
    ExerciseHooks hooks;
    ExerciseState state;
    PoolMemory memory;
    WritingRun run{hooks, state};

    explicit Writing(int topic) : hooks(topic) {}

    // The script fixes the first drawn region: {1} gives region 1 and {2} gives "Kacheln" in the
    // tests below.
    WriterWord start(QList<int> script = {}) {
        ScriptedRandom random(writingPool(hooks.topicIndex()), std::move(script));
        run.start(memory, random);
        return run.presentWord();
    }
    void type(const QString& keys) {
        for (QChar key : keys)
            run.key(key.unicode());
    }
    // Types the expected word right (over whatever the box holds) and checks.
    WriterCheck checkRight() {
        // Home first makes the typed word overwrite from position 0, whatever earlier checks or
        // helps left in the box.
        run.caretKey(CaretKey::Home);
        type(run.word().expected());
        return run.check();
    }
    // This checks the box as it stands without typing. In these tests the box still holds question
    // marks at that point, so the check fails.
    WriterCheck checkWrong() {
        run.caretKey(CaretKey::Home);
        return run.check();
    }
    // false asks to go on to the next step. Passing true, as endingKeepsTheScore does, ends the
    // run with Ended.
    WriterAfterWord closeWord() {
        const WriterAfterWord next = run.wordClosed(false);
        if (next == WriterAfterWord::PresentWord)
            run.presentWord();
        return next;
    }
};

} // namespace

class WritingRunTest : public QObject {
    Q_OBJECT
  private slots:
    void presentsTheWord() {
        Writing writing(Bathroom);
        const WriterWord word = writing.start({1});
        QCOMPARE(word.region, 1);
        QCOMPARE(word.label, QString("Das ist der "));
        QCOMPARE(word.text, QString("????????"));
        QCOMPARE(word.leadInSound, QString("gen201.wav"));
        QCOMPARE(word.dialogOffset, 9000);
        QCOMPARE(word.boxGap, 60);
        QVERIFY(writing.run.boxEnabled() && writing.run.helpEnabled());
        QCOMPARE(writing.run.command1Caption(), QString("Hilf mir!"));
        writing.type("f");
        QCOMPARE(writing.run.word().text(), QString("F???????"));
    }

    // Each row is the checks of one word ('r' right, 'w' wrong), what it scores and what is
    // heard after the last check.
    void checks_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("checks");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<int>("speakAfter");
        // The points fall with each failed check: 3 at the first, 2 at the second and 1 at the
        // third, and three failures give 0.
        QTest::newRow("first check") << int(Bathroom) << "r" << 3 << "gen002.wav" << 500;
        QTest::newRow("second check") << int(Bathroom) << "wr" << 2 << "gen002.wav" << 500;
        QTest::newRow("third check") << int(Bathroom) << "wwr" << 1 << "gen002.wav" << 500;
        QTest::newRow("three failures") << int(Bathroom) << "www" << 0 << "Uhu.wav" << 500;
        QTest::newRow("Road right") << int(Road) << "r" << 3 << "Road/Road003.wav" << 1400;
        QTest::newRow("Road failures") << int(Road) << "www" << 0 << "Road/Road004.wav" << 1200;
        QTest::newRow("Numbers right") << int(Numbers) << "r" << 3 << "gen005.wav" << 1400;
        QTest::newRow("Leisure failures") << int(Leisure) << "www" << 0 << "gen007.wav" << 700;
    }
    void checks() {
        QFETCH(int, topic);
        QFETCH(QString, checks);
        QFETCH(int, score);
        QFETCH(QString, sound);
        QFETCH(int, speakAfter);
        Writing writing(topic);
        writing.start();
        WriterCheck last;
        for (int i = 0; i < checks.size(); ++i) {
            last = checks[i] == 'r' ? writing.checkRight() : writing.checkWrong();
            // Every check before the last one in a row is a failure with tries left.
            if (i < checks.size() - 1) {
                // A failed check with tries left: the pupil types again and may ask for help.
                QCOMPARE(last.sound, QString("Uhu.wav"));
                QVERIFY(!last.finished);
                QVERIFY(writing.run.boxEnabled() && writing.run.helpEnabled());
                QCOMPARE(writing.run.command1Tooltip().text(1), QString(" aide-moi! "));
            }
        }
        QVERIFY(last.finished);
        QCOMPARE(writing.state.score, score);
        QCOMPARE(last.sound, sound);
        QCOMPARE(last.speakAfterMs, speakAfter);
        QCOMPARE(writing.run.command1Caption(), QString("Weiter"));
        QVERIFY(!writing.run.boxEnabled());
        // Once the word is finished, the box shows the expected word whether it was typed right or
        // not.
        QCOMPARE(writing.run.word().text(), writing.run.word().expected());
        // The finished word takes no more keys.
        QCOMPARE(writing.run.key('x'), Typing::Ignored);
    }

    void tenRightWordsCloseWithTheFullScore() {
        Writing writing(Bathroom);
        writing.start();
        for (int i = 0; i < 9; ++i) {
            // Each of the first nine words scores 3 and waits for "Weiter" rather than closing by
            // itself.
            QCOMPARE(writing.checkRight().sound, QString("gen002.wav"));
            QVERIFY(!writing.run.closesAfterSpeaking()); // waits for "Weiter"
            QCOMPARE(writing.closeWord(), WriterAfterWord::PresentWord);
        }
        const WriterCheck last = writing.checkRight();
        // The tenth right word brings the score to 10 × 3 = 30. It plays its own sound and closes
        // with the result instead of speaking.
        QCOMPARE(last.sound, QString("gen110.wav"));
        QCOMPARE(last.speakAfterMs, -1); // closes without speaking the word
        QVERIFY(writing.run.closesAfterSpeaking());
        QCOMPARE(writing.run.wordClosed(false), WriterAfterWord::ShowResult);
        QCOMPARE(writing.run.resultText(), QString("Du hast 30 von 30 erreicht."));
    }

    void endingKeepsTheScore() {
        Writing writing(Bathroom);
        writing.start();
        writing.checkRight();
        writing.closeWord();
        // Ending with true returns Ended and keeps the 3 points of the first word.
        QCOMPARE(writing.run.wordClosed(true), WriterAfterWord::Ended);
        QCOMPARE(writing.state.score, 3);
    }

    // "Kacheln" has 7 letters: at most 3 helps.
    void helpsPerWord() {
        Writing writing(Bathroom);
        writing.start({2});
        QCOMPARE(writing.run.word().expected(), QString("Kacheln"));
        writing.type("ka");
        writing.run.caretKey(CaretKey::End);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(writing.run.helpEnabled());
            // A help that does not complete the word returns no check.
            QVERIFY(!writing.run.help());
        }
        QCOMPARE(writing.run.word().text(), QString("Kache??"));
        QCOMPARE(writing.run.word().caret(), 5);
        QVERIFY(!writing.run.helpEnabled());
        QCOMPARE(writing.run.helpsUsed(), 3);
        // A failed check leaves the limit as it was.
        writing.checkWrong();
        QVERIFY(!writing.run.helpEnabled());
        // The next word has its own limit.
        writing.checkWrong();
        writing.checkWrong();
        writing.closeWord();
        QVERIFY(writing.run.helpEnabled());
    }

    void revealingTheLastLetterChecks() {
        Writing writing(Bathroom);
        writing.start({2});
        writing.type("kachel");
        // Revealing the last '?' completes the word and checks it. It scores like a right first
        // check, 3 points after one attempt.
        const std::optional<WriterCheck> check = writing.run.help();
        QVERIFY(check && check->right);
        QCOMPARE(writing.state.score, 3);
        QCOMPARE(writing.state.attemptCount, 1);
        QCOMPARE(writing.run.command1Caption(), QString("Weiter"));
    }

    void twentyHelpsPerRun() {
        Writing writing(Bathroom);
        writing.start();
        for (int word = 0; word < 10; ++word) {
            // Helps are used until the word's limit or the run's limit stops them, or until a
            // reveal finishes the word.
            while (writing.run.helpEnabled() && !writing.run.finished())
                writing.run.help();
            const int n = int(writing.run.word().text().size());
            // The per-word limit is half the word's length, but at least 1. For example, 8 letters
            // allow 4 helps and 7 allow 3.
            QVERIFY(writing.run.helpsThisWord() <= qMax(1, n / 2));
            if (writing.run.helpsUsed() == 20)
                break;
            writing.checkRight();
            writing.closeWord();
        }
        QCOMPARE(writing.run.helpsUsed(), 20);
        QVERIFY(!writing.run.helpEnabled());
        // Only words still left in the run can show that the limit of 20 goes on holding.
        if (writing.state.questionIndex < 9) {
            writing.checkRight();
            writing.closeWord();
            QVERIFY(!writing.run.helpEnabled()); // also for the following words
        }
    }

    void acceptedVariant() {
        // Region 15 of Sport expects "Skilaufen"; the variant typed for it is accepted and
        // replaced.
        Writing writing(Sport);
        writing.start({15});
        writing.type("skifahren");
        const WriterCheck check = writing.run.check();
        QVERIFY(check.right);
        QCOMPARE(writing.run.word().text(), QString("Skilaufen"));
    }

    void tenthWordClosesAfterItIsSpoken() {
        Writing writing(Bathroom);
        writing.start();
        // Nine words failed three times each score nothing. The tenth, right at its first check,
        // brings the score to only 3.
        for (int i = 0; i < 9; ++i) {
            writing.checkWrong();
            writing.checkWrong();
            writing.checkWrong();
            writing.closeWord();
        }
        writing.checkRight();
        QCOMPARE(writing.state.score, 3);
        // Without the full 30 points, the last word is spoken before the run closes, unlike the
        // all-right case.
        QVERIFY(writing.run.closesAfterSpeaking());
        QCOMPARE(writing.run.wordSound(), wordSoundName(Bathroom, writing.state.questionList[9]));
    }
};

// The run needs no widgets, so a GUI-less test main is enough.
QTEST_GUILESS_MAIN(WritingRunTest)
#include "WritingRunTest.moc"
