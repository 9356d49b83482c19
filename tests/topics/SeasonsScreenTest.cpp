/*
 * Tests the seasons topic screen: the heading captions and their tooltips in each interface
 * language, the Polish picture that appears on the months heading, the quiz prompt and its sound,
 * the wrong-answer sounds, the reveal after three misses, the lead-ins of the writing exercise,
 * and that every sound the exercise hooks can request is provided by the content. SeasonsFixture
 * extends ExerciseFixture: script() sets the questions to be asked, a mode button starts the
 * exercise, and the fixture's clock is advanced by hand so every timed step lands on an exact
 * millisecond. Each slot builds its own fixture, so no state carries over between tests.
 */
#include "exercises/ExerciseScreen.h"

#include "content/SoundNames.h"
#include "exercises/QuizController.h"
#include "exercises/QuizForm.h"
#include "exercises/WriterForms.h"
#include "exercises/WritingController.h"
#include "topics/seasons/SeasonsScreen.h"

#include <QLabel>

using namespace wortblick;
using namespace wortblick::test;

namespace {

// From the Quiz button (or "Noch einmal") to the moment clicks count.
const int untilAnswersCount = 620;

struct SeasonsFixture : ExerciseFixture {
    // A dynamic_cast to a reference throws std::bad_cast if the opened screen is not a
    // SeasonsScreen, so opening the wrong topic fails loudly.
    SeasonsScreen& open() { return dynamic_cast<SeasonsScreen&>(openTopic(Seasons)); }
    QuizController& quiz() { return dynamic_cast<QuizController&>(*screen->controller(QuizMode)); }
    WritingController& writing() {
        return dynamic_cast<WritingController&>(*screen->controller(WritingMode));
    }
    // The script has to be set before the button is pressed so that the first question is the
    // scripted one; after the 620 ms advance a click counts as an answer.
    void startQuiz(int asked) {
        script({asked});
        screen->button(QuizMode)->click();
        clock.advance(untilAnswersCount);
    }
    // What was heard from `fromMs` on, each sound with the milliseconds since then.
    QStringList heardSince(qint64 fromMs) const {
        // The times are relative to fromMs: a sound at fromMs + 900 named X becomes "900 X", the
        // form used in wrongAnswer_data.
        QStringList out;
        for (const auto& p : soundsFrom(fromMs))
            out << QStringLiteral("%1 %2").arg(p.atMs - fromMs).arg(p.name);
        return out;
    }
};

} // namespace

// The seasons screen: its group headings, the Polish picture of the months heading, and the
// groups at work in the exercises.
class SeasonsScreenTest : public QObject {
    Q_OBJECT
  private slots:
    // Languages are indexed 0 to 4. The Polish months heading has no tooltip because that heading
    // gets the picture tested in polishMonthsPicture.
    void headingsAndTheirTooltips_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("tips"); // Label1 to Label4
        QTest::newRow("English") << 0 << QStringList{" months ", " days ", " dates ", " seasons "};
        QTest::newRow("French") << 1 << QStringList{" Mois ", " Jours ", " Dates ", " Saisons "};
        QTest::newRow("German") << 2 << QStringList{"", "", "", ""};
        QTest::newRow("Spanish") << 3
                                 << QStringList{" meses ", " días ", " fechas ", " estaciones "};
        QTest::newRow("Polish") << 4 << QStringList{"", " Dni ", " Daty ", " Pory roku "};
    }
    void headingsAndTheirTooltips() {
        QFETCH(int, language);
        QFETCH(QStringList, tips);
        ScreenFixture f;
        auto& s = static_cast<SeasonsScreen&>(f.openWith(Seasons, std::nullopt, language));
        // The captions do not change with the language, and the double space in the last one is
        // compared exactly.
        const QStringList captions{"Die Monate:", "Die Tage:", "Das Datum:", "Die  Jahreszeiten:"};
        for (int n = 1; n <= 4; ++n) {
            QVERIFY(s.heading(n)->isVisible());
            QCOMPARE(s.heading(n)->text(), captions[n - 1]);
            QCOMPARE(s.heading(n)->toolTip(), tips[n - 1]);
        }
    }

    void polishMonthsPicture_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("Polish") << 4;
        QTest::newRow("English") << 0;
    }
    void polishMonthsPicture() {
        QFETCH(int, language);
        ScreenFixture f;
        auto& s = static_cast<SeasonsScreen&>(f.openWith(Seasons, std::nullopt, language));
        // Hovering over heading 1 shows the picture at exactly 700 ms: it is still hidden at 699
        // ms, and it appears at 700 ms only for Polish.
        f.moveTo(s.heading(1), QPoint(20, 10));
        f.clock.advance(699);
        QVERIFY(!s.monthsPolish()->isVisible());
        f.clock.advance(1);
        QCOMPARE(s.monthsPolish()->isVisible(), language == 4);
        if (language != 4)
            return;
        // The positions are compared in twips. A heading at (1000, 2000) puts the picture at
        // (1060, 2465).
        const QPoint label = twips(s.heading(1)->pos());
        QCOMPARE(twips(s.monthsPolish()->pos()),
                 QPoint(label.x() + 300 - 240, label.y() + 150 + 315));
        // Moving onto the background hides the picture without any clock advance.
        f.moveOverBackground(QPoint(800, 420));
        QVERIFY(!s.monthsPolish()->isVisible());
    }

    // The quiz asks in the accusative: "der erste" is looked for as "den ersten".
    void quizPrompt_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("der einundzwanzigste") << 38 << " Suche den einundzwanzigsten. ";
        QTest::newRow("der erste") << 23 << " Suche den ersten. ";
        QTest::newRow("no article") << 3 << " Suche Winter. ";
    }
    void quizPrompt() {
        QFETCH(int, asked);
        QFETCH(QString, prompt);
        SeasonsFixture f;
        SeasonsScreen& s = f.open();
        f.startQuiz(asked);
        QVERIFY(f.labelShows());
        QCOMPARE(s.label()->text(), prompt);
        // The asked index is padded to two digits, so 38 gives "Seasons\Seasons338.wav" and 3
        // gives "Seasons\Seasons303.wav".
        QCOMPARE(f.sound.last(),
                 QStringLiteral("Seasons\\Seasons3%1.wav").arg(asked, 2, 10, QChar('0')));
    }

    // A wrong click: a word of another group than the asked one's gets that group's remark and
    // is not spoken; a wrong word of the asked group gets "gen001.wav" and is spoken 800 ms
    // later. Either way "Noch einmal" is offered.
    void wrongAnswer_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QStringList>("heard"); // ms after the click, and the sound
        // The rows show that the remark follows the asked word's group: Winter and Frühling get
        // 006, Mai gets 007, Montag gets 008 and der erste gets 009. Within the same group, gen001
        // plays at 100 ms and the clicked word at 900 ms as Seasons1 plus its two-digit index, so
        // 9 gives 109.
        QTest::newRow("Winter, der erste") << 3 << 23 << QStringList{"100 Seasons\\Seasons006.wav"};
        QTest::newRow("Mai, Montag") << 8 << 16 << QStringList{"100 Seasons\\Seasons007.wav"};
        QTest::newRow("Montag, Dezember") << 16 << 15 << QStringList{"100 Seasons\\Seasons008.wav"};
        QTest::newRow("der erste, Sonntag")
            << 23 << 22 << QStringList{"100 Seasons\\Seasons009.wav"};
        QTest::newRow("Frühling, der einunddreißigste")
            << 0 << 42 << QStringList{"100 Seasons\\Seasons006.wav"};
        QTest::newRow("Mai, Juni")
            << 8 << 9 << QStringList{"100 gen001.wav", "900 Seasons\\Seasons109.wav"};
        QTest::newRow("der einunddreißigste, der erste")
            << 42 << 23 << QStringList{"100 gen001.wav", "900 Seasons\\Seasons123.wav"};
    }
    void wrongAnswer() {
        QFETCH(int, asked);
        QFETCH(int, clicked);
        QFETCH(QStringList, heard);
        SeasonsFixture f;
        f.open();
        f.startQuiz(asked);
        // The time is taken before the click so the offsets count from it. The 5000 ms that follow
        // cover the sound that comes at 900 ms.
        const qint64 clickAt = f.clock.nowMs();
        f.click(clicked);
        f.clock.advance(5000);
        QCOMPARE(f.heardSince(clickAt), heard);
        QVERIFY(f.quiz().form().isVisible());
        QCOMPARE(f.quiz().form().label1()->text(), QString("Falsch !"));
        QCOMPARE(f.quiz().form().command1()->text(), QString("Noch einmal"));
    }

    // Three clicks in another group: the remark each time, then the asked word's frame flashes
    // and the question closes 3 s later, as in every quiz.
    void threeMissesInAnotherGroup() {
        SeasonsFixture f;
        SeasonsScreen& s = f.open();
        f.startQuiz(8);
        const qint64 firstClick = f.clock.nowMs();
        // The first two misses are answered with "Noch einmal" plus the 620 ms wait. After the
        // third miss the form stays hidden while the frame flashes.
        for (int m = 0; m < 3; ++m) {
            f.click(16);
            f.clock.advance(100);
            if (m < 2) {
                f.quiz().form().command1()->click();
                f.clock.advance(untilAnswersCount);
            }
        }
        // The frame shows at once and hides after 500 ms. The form comes back with "Weiter"
        // exactly 3000 ms after the third verdict (500 + 2499 + 1).
        QWidget* frame = s.marks().shape2(8);
        QVERIFY(!f.quiz().form().isVisible());
        QVERIFY(frame->isVisibleTo(&s));
        f.clock.advance(500);
        QVERIFY(!frame->isVisibleTo(&s));
        f.clock.advance(2499);
        QVERIFY(!f.quiz().form().isVisible());
        f.clock.advance(1);
        QVERIFY(f.quiz().form().isVisible());
        QCOMPARE(f.quiz().form().command1()->text(), QString("Weiter"));
        // Filtering on "Seasons00" keeps only the remarks. All three are 007 because the asked
        // word, 8, is a month.
        const QStringList remarks = f.sound.names().filter(QStringLiteral("Seasons00"));
        QCOMPARE(remarks, QStringList(3, QStringLiteral("Seasons\\Seasons007.wav")));
        // Seasons116, the clicked Montag's own word sound, is never played, because words of
        // another group are not spoken.
        QVERIFY(!f.sound.names().contains(QStringLiteral("Seasons\\Seasons116.wav")));
        QCOMPARE(f.soundsFrom(firstClick).size(), 5); // three remarks, the prompt twice again
    }

    // Each word to be written is led in by the question of its group.
    void writingLeadsEachWordInByItsGroup() {
        struct Word {
            int region;
            QString label;
            QString expected;
            QString leadIn;
        };
        // The lead-ins follow the group: seasons 002, months 003, days 004, dates 005. The label
        // is the text before the box and is empty for a month.
        const QList<Word> words = {
            {2, "Das ist ", "Herbst", "Seasons\\Seasons002.wav"},
            {12, "", "September", "Seasons\\Seasons003.wav"},
            {20, "Das ist ", "Freitag", "Seasons\\Seasons004.wav"},
            {38, "Das ist der ", "einundzwanzigste", "Seasons\\Seasons005.wav"},
        };
        SeasonsFixture f;
        f.open();
        // The script order matches the order of `words`, so each pass of the loop sees the next
        // scripted region.
        f.script({2, 12, 20, 38});
        f.screen->button(WritingMode)->click();
        Writer& w = f.writing().writer();
        for (const Word& word : words) {
            QVERIFY(w.isVisible());
            QCOMPARE(f.state().currentQuestion(), word.region);
            QCOMPARE(f.sound.last(), word.leadIn);
            QCOMPARE(w.label1()->text(), word.label);
            QCOMPARE(f.writing().run().word().expected(), word.expected);
            // The expected word is typed and confirmed, and "Weiter" is pressed. The two 500 ms
            // waits let the next word be presented before the loop checks it.
            typeInto(w.text1(), word.expected);
            QTest::keyClick(w.text1(), Qt::Key_Return);
            f.clock.advance(500);
            w.command1()->click();
            f.clock.advance(500);
        }
    }

    // Whatever the seasons exercises ask to be played is among the sounds the content makes.
    void everySoundOfTheGroupsExists() {
        QSet<QString> provided;
        for (const SoundEntry& entry : requestableSounds())
            provided.insert(entry.name);
        SeasonsFixture f;
        SeasonsScreen& s = f.open();
        const ExerciseHooks& hooks = *s.exercises().hooks;
        QSet<QString> asked;
        // Every region from 0 to 42 is tried both as asked and as clicked, giving 43 × 43 pairs.
        // An empty clickedWord means no word is spoken, so it is skipped.
        for (int q = 0; q <= 42; ++q) {
            for (int c = 0; c <= 42; ++c) {
                const WrongAnswerSounds wrong = hooks.wrongAnswer(q, c);
                asked << wrong.sound;
                if (!wrong.clickedWord.isEmpty())
                    asked << wrong.clickedWord;
            }
            // When wordOf has no word it becomes an empty QString, so each region's lead-in is
            // still collected.
            asked << hooks.presentWord(q, hooks.wordOf(q).value_or(QString())).leadInSound;
        }
        for (const QString& name : asked)
            QVERIFY2(provided.contains(name), qPrintable(name));
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is defined in
// this .cpp file.
QTEST_MAIN(SeasonsScreenTest)
#include "SeasonsScreenTest.moc"
