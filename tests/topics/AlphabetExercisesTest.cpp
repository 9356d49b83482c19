#include "exercises/ExerciseScreen.h"

#include "content/SoundNames.h"
#include "exercises/QuizController.h"
#include "exercises/QuizForm.h"
#include "exercises/TestController.h"
#include "exercises/TestForms.h"

#include <QLabel>
#include <QSet>

using namespace wortblick;
using namespace wortblick::test;

namespace {

using Played = RecordingSoundPlayer::Played;

QString letterSound(char c) {
    return QStringLiteral("Alphabet\\Alphabet%1.wav").arg(int(c));
}
int regionOf(char c) {
    return c - 'A';
}

// From the Quiz button (or "Noch einmal") to the lead-in, the letter 800 ms later, and the
// moment clicks count 100 ms after the letter.
const int leadInAt = 520;
const int letterAt = 1320;
const int answersCountAt = 1420;

// The alphabet screen on its own scene, its questions drawn from a script.
struct AlphabetFixture : ExerciseFixture {
    TopicScreen& openAlphabet() {
        TopicScreen& s = openWith(Alphabet, std::nullopt);
        common = static_cast<CommonTopicScreen*>(&s);
        return s;
    }
    QuizController& quiz() { return dynamic_cast<QuizController&>(*screen->controller(QuizMode)); }
    TestController& test() { return dynamic_cast<TestController&>(*screen->controller(TestMode)); }
    void clickLetter(char c) { click(regionOf(c)); }
    QWidget* frame(int region) const { return screen->marks().shape2(region); }
    bool framed(int region) const { return frame(region)->isVisibleTo(screen.get()); }
};

QSet<int> asSet(const QList<int>& list) {
    return QSet<int>(list.begin(), list.end());
}

} // namespace

// The letter quiz and the letter test on the alphabet screen: each question is the lead-in
// "gen004.wav" and the letter's own sound, and shows no label.
class AlphabetExercisesTest : public QObject {
    Q_OBJECT
  private slots:
    void aQuestionIsTheLeadInAndThenTheLetter() {
        AlphabetFixture f;
        TopicScreen& s = f.openAlphabet();
        f.script({regionOf('B')});
        const qint64 t0 = f.clock.nowMs();
        s.button(QuizMode)->click();
        f.clock.advance(answersCountAt - 1);
        QCOMPARE(f.soundsFrom(t0),
                 (QList<Played>{{t0 + leadInAt, "gen004.wav"}, {t0 + letterAt, letterSound('B')}}));
        QVERIFY(!f.labelShows());
        // Too early: the letter has been heard for 99 ms only; the click counts no attempt.
        f.clickLetter('B');
        f.clock.advance(1);
        QCOMPARE(f.state().attemptCount, 0);
        f.clickLetter('B');
        f.clock.advance(100);
        QCOMPARE(f.sound.last(), QString("gen101.wav"));
        QVERIFY(f.quiz().form().isVisible());
        QCOMPARE(f.quiz().form().label1()->text(), QString("Richtig !"));
    }

    // Each wrong click says "gen003.wav" and 1500 ms later the clicked letter; the question is
    // asked again after "Noch einmal"; the third miss frames the asked letter, flashing, and
    // the quiz moves on 3 s later.
    void wrongClicks_data() {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<int>("score");
        QTest::newRow("M while B is asked, then B") << "MB" << 2;
        QTest::newRow("twice wrong, then B") << "MZB" << 1;
        QTest::newRow("three times wrong") << "MZA" << 0;
    }
    void wrongClicks() {
        QFETCH(QString, clicks);
        QFETCH(int, score);
        AlphabetFixture f;
        TopicScreen& s = f.openAlphabet();
        f.script({regionOf('B')});
        s.button(QuizMode)->click();
        f.clock.advance(answersCountAt);
        for (int i = 0; i < clicks.size(); ++i) {
            const char c = clicks.at(i).toLatin1();
            const qint64 at = f.clock.nowMs();
            f.clickLetter(c);
            if (c == 'B') {
                f.clock.advance(100);
                QCOMPARE(f.sound.last(), QString("gen207.wav"));
                break;
            }
            f.clock.advance(1600);
            QCOMPARE(f.soundsFrom(at),
                     (QList<Played>{{at + 100, "gen003.wav"}, {at + 1600, letterSound(c)}}));
            if (i < 2) {
                QVERIFY(f.quiz().form().isVisible());
                QCOMPARE(f.quiz().form().command1()->text(), QString("Noch einmal"));
                const qint64 again = f.clock.nowMs();
                f.quiz().form().command1()->click();
                f.clock.advance(answersCountAt);
                QCOMPARE(f.soundsFrom(again + 1),
                         (QList<Played>{{again + leadInAt, "gen004.wav"},
                                        {again + letterAt, letterSound('B')}}));
                continue;
            }
            // The third miss: B's frame flashes from the verdict on, shown and then toggled
            // every 500 ms, and "Weiter" follows 3 s after the verdict.
            QVERIFY(!f.quiz().form().isVisible());
            for (int ms = 1600; ms <= 2600; ms += 500) {
                f.clock.advanceTo(at + ms);
                QCOMPARE(f.framed(regionOf('B')), (ms - 100) / 500 % 2 == 0);
            }
            f.clock.advanceTo(at + 100 + 2999);
            QVERIFY(!f.quiz().form().isVisible());
            f.clock.advanceTo(at + 100 + 3000);
            QVERIFY(f.quiz().form().isVisible());
            QCOMPARE(f.quiz().form().command1()->text(), QString("Weiter"));
        }
        QCOMPARE(f.state().score, score);
    }

    // Quizzes in a row draw every letter once before any comes back: the first two ask 20
    // letters, the third the 6 left and then 4 of the others, which begin the next round.
    void quizzesInARowGoThroughTheAlphabet_data() {
        QTest::addColumn<std::uint32_t>("seed");
        for (std::uint32_t seed : {1u, 7u, 20261213u})
            QTest::addRow("seed %u", seed) << seed;
    }
    void quizzesInARowGoThroughTheAlphabet() {
        QFETCH(std::uint32_t, seed);
        AlphabetFixture f;
        TopicScreen& s = f.openAlphabet();
        auto draws = std::make_shared<std::uint32_t>(seed);
        f.common->exercises().newRandom = [draws] {
            return std::make_unique<SeededRandom>((*draws)++);
        };
        QList<QList<int>> quizzes;
        for (int q = 0; q < 4; ++q) {
            s.button(QuizMode)->click();
            quizzes << f.state().questionList;
            QCOMPARE(asSet(quizzes.last()).size(), 10);
            s.button(WordsMode)->click();
        }
        const QSet<int> firstTwo = asSet(quizzes[0]) + asSet(quizzes[1]);
        QCOMPARE(firstTwo.size(), 20);
        QSet<int> rest;
        for (int r = 0; r < 26; ++r)
            if (!firstTwo.contains(r))
                rest << r;
        QCOMPARE(asSet(quizzes[2].mid(0, 6)), rest);
        const QSet<int> nextRound = asSet(quizzes[2].mid(6));
        QVERIFY(firstTwo.contains(nextRound));
        QVERIFY(!asSet(quizzes[3]).intersects(nextRound));
    }

    // The test asks all 26 letters in random order, one click each with "Click.wav"; a click
    // counts from the start of a question, before it is spoken. The review frames each missed
    // letter, flashing, and says it.
    void theTestAsksEveryLetterOnce() {
        AlphabetFixture f;
        TopicScreen& s = f.openAlphabet();
        f.script({});
        s.button(TestMode)->click();
        QCOMPARE(f.app.progress.testLength[Alphabet], 26);
        const QList<int> order = f.state().questionList;
        QCOMPARE(order.size(), 26);
        QCOMPARE(asSet(order).size(), 26);
        QVERIFY(order != QList<int>({0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                     13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}));
        // The last question is answered at once, before it is asked.
        const QSet<int> missedAt{3, 25};
        for (int i = 0; i < 26; ++i) {
            const int asked = f.state().currentQuestion();
            QCOMPARE(asked, order[i]);
            const qint64 at = f.clock.nowMs();
            if (i < 25) {
                f.clock.advance(letterAt);
                QVERIFY(!f.labelShows());
                QCOMPARE(f.soundsFrom(at),
                         (QList<Played>{{at + leadInAt, "gen004.wav"},
                                        {at + letterAt, letterSound(char('A' + asked))}}));
            }
            f.click(missedAt.contains(i) ? (asked + 1) % 26 : asked);
            QCOMPARE(f.sound.played.last(), (Played{f.clock.nowMs(), "Click.wav"}));
            f.clock.advance(400);
        }
        TestForm& form = f.test().form();
        QVERIFY(form.isVisible());
        QCOMPARE(form.label1()->text(), QString("Du hast 24 von 26 erreicht."));
        QCOMPARE(form.label2()->text(), QString("Willst du deine Fehler sehen?"));
        QCOMPARE(f.app.progress.testBest[Alphabet], 24);

        form.comYes()->click();
        TestNextForm& next = f.test().nextForm();
        for (int i : {3, 25}) {
            QVERIFY(next.isVisible());
            QCOMPARE(f.sound.last(), letterSound(char('A' + order[i])));
            QVERIFY(f.framed(order[i]));
            f.clock.advance(500);
            QVERIFY(!f.framed(order[i]));
            QCOMPARE(next.command1()->isEnabled(), i == 3);
            (i == 3 ? next.command1() : next.command3())->click();
            QVERIFY(!f.framed(order[i]));
        }
        QCOMPARE(s.screenMode(), int(NoMode));
        QCOMPARE(f.clock.runningTimers(), 0);

        QSet<QString> provided;
        for (const SoundEntry& entry : requestableSounds())
            provided << entry.name;
        for (const QString& name : f.sound.names())
            QVERIFY2(provided.contains(name), qPrintable(name));
    }
};

QTEST_MAIN(AlphabetExercisesTest)
#include "AlphabetExercisesTest.moc"
