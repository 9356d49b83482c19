/*
 * Follows the start of a run from the title screen. The title lines appear at fixed times on the
 * virtual clock, and the music starts and repeats on its own timer. The lines keep their contrast
 * against the picture behind them, and closing the title screen ends the run. The remembered
 * language decides the starting language and the exit tooltip. Each test builds its own Harness,
 * so clock and sound record are fresh.
 */
#include "Contrast.h"
#include "Harness.h"

#include "content/TooltipTable.h"
#include "widgets/Widgets.h"

#include <QLabel>
#include <QTest>

using namespace wortblick;
using namespace wortblick::test;

class StartupTest : public QObject {
    Q_OBJECT
  private slots:
    void titleRevealsOnItsTimeline() {
        Harness h;
        h.main.start();
        Titles& titles = h.main.titles();
        QVERIFY(titles.isVisible());
        QVERIFY(!h.main.hasIndexPage());

        struct Step {
            qint64 at;
            int linesShown;
            bool buttonShown;
        };
        // Lines at 2370, 3480, 4590 ms; footer and button at 6810 ms.
        const Step steps[] = {{2369, 0, false}, {2370, 1, false}, {3479, 1, false},
                              {3480, 2, false}, {4590, 3, false}, {6809, 3, false},
                              {6810, 4, true}};
        // Pairs such as 2369 and 2370 pin each change to its exact millisecond. advanceTo takes
        // absolute times, so the steps must rise.
        for (const Step& step : steps) {
            h.clock.advanceTo(step.at);
            int shown = 0;
            for (int i = 0; i < 4; ++i)
                shown += titles.label1(i)->isVisibleTo(&titles) ? 1 : 0;
            QCOMPARE(shown, step.linesShown);
            QCOMPARE(titles.command1()->isVisibleTo(&titles), step.buttonShown);
        }
        QVERIFY(!titles.timer1.isRunning());
        // The index page was made hidden when the setup timer fired; the music began 20 ms later.
        QVERIFY(h.main.hasIndexPage());
        QVERIFY(!h.main.indexPage().isVisible());
        QCOMPARE(h.sound.played.first(), (RecordingSoundPlayer::Played{40, "Music.wav"}));

        // Nothing moves on by itself.
        h.clock.advance(60000);
        QVERIFY(titles.isVisible());
        titles.command1()->click();
        QVERIFY(!titles.isVisible());
        QVERIFY(h.main.indexPage().isVisible());
        // Once the title screen is left, counter() is expected back at 0.
        QCOMPARE(titles.counter(), 0);
    }

    // The title's lines read plainly against the hills and the sky behind them: each line's
    // colour against the commonest colour under its text, at least 4.5 : 1.
    void titleLinesMeetTheUsualContrast() {
        Harness h;
        h.main.start();
        h.clock.advance(6810);
        Titles& titles = h.main.titles();
        for (int i = 0; i < 4; ++i) {
            QLabel* line = titles.label1(i);
            // The bottom quarter of each line's rectangle is left out of the sample, so a
            // 40-pixel-high line is grabbed 30 pixels high. The text colour comes from the label's
            // palette, not from the picture.
            const QRect text = line->geometry().adjusted(0, 0, 0, -line->height() / 4);
            const QColor behind = commonestColour(titles.grab(text).toImage());
            const double ratio = contrastRatio(line->palette().color(QPalette::WindowText), behind);
            QVERIFY2(ratio >= 4.5, qPrintable(QString("line %1: %2").arg(i).arg(ratio)));
        }
    }

    // Closing the title screen from the window manager ends the run; nothing plays on.
    void closingTheTitleEndsTheRun() {
        Harness h;
        h.main.start();
        // At 1000 ms no line has appeared yet (the first comes at 2370), so closing mid-reveal
        // must end the run. No music restarts in the next 40000 ms.
        h.clock.advance(1000);
        h.main.titles().close();
        QCOMPARE(h.endings, 1);
        const qsizetype heard = h.sound.played.size();
        h.clock.advance(40000);
        QCOMPARE(h.sound.played.size(), heard);
    }

    void musicRestartsEvery35900ms() {
        Harness h;
        h.main.start();
        // 40 + 2 × 35900 = 71840 lands exactly on the third start, so the three times are 40,
        // 35940 and 71840.
        h.clock.advanceTo(40 + 2 * 35900);
        QList<qint64> times;
        for (const auto& p : h.sound.played)
            times << p.atMs;
        QCOMPARE(times, (QList<qint64>{40, 35940, 71840}));
        QCOMPARE(h.sound.names(), QStringList(3, "Music.wav"));
    }

    void startStateAndRememberedLanguage_data() {
        QTest::addColumn<int>("remembered");
        QTest::addColumn<int>("expectedLanguage");
        QTest::addColumn<QString>("exitTooltip");
        // -1 means nothing remembered. 9 lies outside the languages and is treated the same,
        // giving -1 and the English tooltip. German gives an empty tooltip.
        QTest::newRow("first run") << -1 << -1 << " Exit ";
        QTest::newRow("English") << 0 << 0 << " Exit ";
        QTest::newRow("French") << 1 << 1 << " Sortir ";
        QTest::newRow("German empties") << 2 << 2 << "";
        QTest::newRow("Polish") << 4 << 4 << " Koniec ";
        QTest::newRow("stored nonsense") << 9 << -1 << " Exit ";
    }
    void startStateAndRememberedLanguage() {
        QFETCH(int, remembered);
        QFETCH(int, expectedLanguage);
        QFETCH(QString, exitTooltip);
        Harness h(remembered);
        IndexPage& page = h.startToIndexPage();
        QCOMPARE(h.app.languageIndex, expectedLanguage);
        QCOMPARE(h.app.currentTopic, -1);
        QVERIFY(!h.app.reportPending);
        QCOMPARE(page.button(3)->toolTip(), exitTooltip);
        // Whatever the language, progress begins blank: no topic visited, and best quiz and test
        // scores of -1.
        for (int i = 0; i < TopicCount; ++i) {
            QVERIFY(!h.app.progress.visited[i]);
            QCOMPARE(h.app.progress.quizBest[i], -1);
            QCOMPARE(h.app.progress.testBest[i], -1);
        }
        // Folder paths end with a slash, so names can be appended directly, as soundsDir shows.
        QVERIFY(h.app.appDir.endsWith('/'));
        QCOMPARE(h.app.soundsDir, h.app.appDir + "Sounds/");
    }
};

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
