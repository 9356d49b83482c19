/*
 * Tests Sentences mode of the topic screen. Each test opens one screen through ScreenFixture, with
 * a scene that sentenceScene writes as JSON or with none, and clicks the Sentences button. It then
 * drives the virtual clock through the chain for each sentence: the frame shows, then the label,
 * then the spoken sound, then the dialog. untilDialog and toSentence step the clock and click the
 * dialog's command1 to move from sentence to sentence. The checks cover sound times recorded by
 * RecordingSoundPlayer, label and dialog places (twips turned into pixels by px), overlays and
 * progress, and that ending or switching modes leaves no timer, sound or mark running.
 */
#include "ScreenFixture.h"

#include "content/Vocabulary.h"
#include "topic/ModeBar.h"
#include "topic/SentencesDialog.h"

#include <QDir>
#include <QImage>
#include <QScreen>

using namespace wortblick;
using namespace wortblick::test;

namespace {

using Played = RecordingSoundPlayer::Played;

// A scene with the sentence frames 0 to 7 side by side, one of them placed as the test wants,
// and the overlay pictures that House and Town show with some sentences.
QByteArray sentenceScene(int placedSentence = -1, QRect placedFrame = {}) {
    QStringList frames;
    for (int n = 0; n < 8; ++n) {
        // The default frames step 1600 twips across from x 600: frame 0 spans 600 to 1800 and
        // frame 7 spans 11800 to 13000, all inside the 13935-twip picture. With the default
        // placedSentence of -1 no frame matches, so all eight get the default rect.
        const QRect r = n == placedSentence ? placedFrame : QRect(600 + 1600 * n, 3000, 1200, 900);
        // With n = 2 and the default rect this writes {"i": 2, "rect": [3800, 3000, 1200, 900],
        // "shape": "rounded"}.
        frames << QStringLiteral(R"({"i": %1, "rect": [%2, %3, %4, %5], "shape": "rounded"})")
                      .arg(n)
                      .arg(r.x())
                      .arg(r.y())
                      .arg(r.width())
                      .arg(r.height());
    }
    // The three overlay controls stand in a row along the top. overlays() looks them up by these
    // names through marks().overlay. Inside the raw string the path holds a doubled backslash,
    // which JSON reads as a single one.
    return QStringLiteral(R"({"picture": [13935, 9999], "sentenceFrames": [%1], "controls": [
        {"name": "Picture2", "rect": [600, 600, 1500, 1500], "picture": "Overlay\\2.bmp"},
        {"name": "Picture3", "rect": [2600, 600, 1500, 1500], "picture": "Overlay\\3.bmp"},
        {"name": "Picture4", "rect": [4600, 600, 1500, 1500], "picture": "Overlay\\4.bmp"}]})")
        .arg(frames.join(", "))
        .toUtf8();
}

bool dialogUp(TopicScreen& s) {
    // sentencesOf asks the screen for its Sentences controller, so this also works before the mode
    // has been started.
    return sentencesOf(s).dialog().isVisible();
}

// Lets time run until the Sentences dialog is up (at most a minute).
void untilDialog(ScreenFixture& f) {
    // Steps one millisecond at a time, so the loop stops on the very millisecond the dialog shows
    // and tests can time what follows from there. The one-minute bound stops a chain that never
    // reaches a dialog, and the QVERIFY below then fails.
    for (int ms = 0; ms < 60000 && !dialogUp(*f.screen); ++ms)
        f.clock.advance(1);
    QVERIFY(dialogUp(*f.screen));
}

// Goes on from the dialog to the next sentence, and on until sentence n's dialog is up.
void toSentence(ScreenFixture& f, int n) {
    // Sentences mode must already be running. If the current sentence is already n or later, this
    // only waits for the dialog. Example: toSentence(f, 2) from the start waits for dialog 0,
    // clicks to 1, waits, clicks to 2, waits, and stops. The test is "< n" rather than "!= n"
    // because some topics skip sentence numbers.
    untilDialog(f);
    while (sentencesOf(*f.screen).sentenceIndex() < n) {
        // command1 is the "next" button (tooltip " Next "). Clicking it hides the dialog and
        // starts the next sentence's chain, which is why the dialog must be waited for again.
        sentencesOf(*f.screen).dialog().command1()->click();
        untilDialog(f);
    }
}

bool shows(TopicScreen& s, QWidget* w) {
    // A null mark, one the scene does not have, counts as not shown.
    return w && w->isVisibleTo(&s);
}

// The signs, overlays and pictures that lie over the sentence label: shown, above it in the
// stacking order and overlapping it. Frames and arrows are drawn as thin lines and may cross it.
QStringList coveringTheLabel(TopicScreen& s) {
    // The direct children of the label's parent are taken as the stacking order, with later
    // children drawn above earlier ones.
    QLabel* label = s.label();
    const QList<QWidget*> siblings =
        label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Thin-line marks are recognised by comparing against indices 0 to 99 of each line kind, plus
    // shape3.
    const auto isLine = [&s](QWidget* w) {
        const SceneMarks& m = s.marks();
        for (int i = 0; i < 100; ++i)
            if (w == m.shape1(i) || w == m.shape2(i) || w == m.arrow(i) || w == m.clickFrame(i))
                return true;
        return w == s.shape3();
    };
    QStringList out;
    // Only siblings after the label lie above it. If the label were not found, indexOf returns -1
    // and every sibling would be checked.
    for (qsizetype i = siblings.indexOf(label) + 1; i < siblings.size(); ++i) {
        QWidget* w = siblings[i];
        // Each entry names the widget's class, its object name and its position in twips, so a
        // failure message points at the exact widget.
        if (w->isVisibleTo(&s) && !isLine(w) && w->geometry().intersects(label->geometry()))
            out << QStringLiteral("%1 %2 at %3,%4")
                       .arg(w->metaObject()->className(), w->objectName())
                       .arg(twips(w->x()))
                       .arg(twips(w->y()));
    }
    return out;
}

// The sentence frames are the shape1 marks 0 to 7. The result lists the shown indices in ascending
// order, e.g. {0} right after Sentences starts.
QList<int> visibleSentenceFrames(TopicScreen& s) {
    QList<int> out;
    for (int n = 0; n < 8; ++n)
        if (shows(s, s.marks().shape1(n)))
            out << n;
    return out;
}

} // namespace

// Each private slot is one test and each _data slot supplies its rows. Every test builds its own
// ScreenFixture, so no screen or clock state carries over between tests.
class SentencesModeTest : public QObject {
    Q_OBJECT
  private slots:
    // Bathroom, sentence pause 1800 ms: frame at once, label 20 ms later, the sentence spoken
    // 500 ms after that and the dialog after the pause; its Timer1 then sets its tooltips and
    // its place.
    void oneSentenceInTime_data() {
        // Language -1 means none chosen; that row expects the English tooltips. German and Polish
        // expect empty tooltips after the placing step.
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("tips");
        QTest::newRow("French") << 1
                                << QStringList{" Suivant ", QString::fromUtf8(" Répéter "),
                                               " Finir "};
        QTest::newRow("German") << 2 << QStringList{"", "", ""};
        QTest::newRow("Polish") << 4 << QStringList{"", "", ""};
        QTest::newRow("none chosen") << -1 << QStringList{" Next ", " Repeat ", " End "};
    }
    void oneSentenceInTime() {
        QFETCH(int, language);
        QFETCH(QStringList, tips);
        ScreenFixture f;
        TopicScreen& s = f.open(Bathroom, sentenceScene(), language);
        SentencesDialog& d = sentencesOf(s).dialog();
        // t0 is taken before the click, so the times that follow are offsets from it. The label
        // comes at +20, the sound 500 ms later at +520, and the dialog after the 1800 ms pause at
        // +2320.
        const qint64 t0 = f.clock.nowMs();
        s.button(SentencesMode)->click();
        QCOMPARE(visibleSentenceFrames(s), QList<int>{0});
        // The frame showed within the click itself. The label needs exactly 20 ms: not yet at 19,
        // there at 20.
        f.clock.advance(19);
        QVERIFY(!f.labelShows());
        f.clock.advance(1);
        QVERIFY(f.labelShows());
        QCOMPARE(s.label()->text(), QString(" Der Mann rasiert sich. "));
        f.clock.advanceTo(t0 + 2319);
        QVERIFY(!dialogUp(s));
        // Button 0 stays enabled until the dialog shows and is greyed while the dialog is up.
        QVERIFY(s.button(0)->isEnabled());
        f.clock.advance(1);
        QVERIFY(dialogUp(s));
        QVERIFY(!s.button(0)->isEnabled());
        QVERIFY(d.command1()->isEnabled());
        QCOMPARE(d.focusWidget(), d.command1());
        QCOMPARE(f.sound.played, (QList<Played>{{t0 + 520, "Bathroom\\Bath200.wav"}}));
        // Before the dialog's own 20 ms step the tooltips still hold the English defaults,
        // whatever the language.
        QCOMPARE(d.command1()->toolTip(), QString(" Next "));

        // After that step the tooltips follow the language row. The dialog is centred across the
        // screen the window is on, and stands 7800 twips below the top of picture1 in global
        // coordinates.
        f.clock.advance(20);
        QCOMPARE((QStringList{d.command1()->toolTip(), d.command2()->toolTip(),
                              d.command3()->toolTip()}),
                 tips);
        const QRect screen = s.screen()->geometry();
        QCOMPARE(d.x(), screen.x() + (screen.width() - d.width()) / 2);
        QCOMPARE(d.y(), s.y() + s.picture1()->y() + px(7800));

        // The screen's timers run on while the dialog waits; nothing of the chain is due.
        f.clock.advance(10000);
        QVERIFY(dialogUp(s));
        QCOMPARE(f.sound.played.size(), 1);

        // The next sentence runs on the same offsets from the Next click as the first did from the
        // Sentences click: label at +20, sound at +520.
        const qint64 t1 = f.clock.nowMs();
        d.command1()->click();
        QVERIFY(!dialogUp(s));
        QVERIFY(s.button(0)->isEnabled());
        QVERIFY(!f.labelShows());
        // The Next click swaps frame 0 for frame 1 at once, but the label stays hidden until its
        // 20 ms step.
        QCOMPARE(visibleSentenceFrames(s), QList<int>{1});
        f.clock.advance(20);
        QCOMPARE(s.label()->text(), QString(" Der Toilettenschrank ist an der Wand. "));
        f.clock.advance(500);
        QCOMPARE(f.sound.played.last(), (Played{t1 + 520, "Bathroom\\Bath201.wav"}));
    }

    // The sentences are done only when the dialog comes up after the last one; "Noch einmal"
    // there speaks it again with "Weiter" still greyed; "Beenden" leaves no mode running.
    void lastSentenceRepeatAndEnd() {
        ScreenFixture f;
        TopicScreen& s = f.open(Bathroom, sentenceScene());
        SentencesDialog& d = sentencesOf(s).dialog();
        s.button(SentencesMode)->click();
        // Sentence 6's dialog is up, and progress is not yet marked.
        toSentence(f, 6);
        QVERIFY(!f.app.progress.sentencesDone[Bathroom]);
        // Next from 6 reaches 7, Bathroom's last sentence. The done flag is set only once that
        // dialog shows. With command1 greyed, focus goes to command3.
        d.command1()->click();
        untilDialog(f);
        QCOMPARE(sentencesOf(*f.screen).sentenceIndex(), 7);
        QVERIFY(f.app.progress.sentencesDone[Bathroom]);
        QVERIFY(!d.command1()->isEnabled());
        QCOMPARE(d.focusWidget(), d.command3());

        // Repeat (command2) shows the label at once with no 20 ms step. The sound follows 500 ms
        // later and the dialog 1800 ms after the sound, 2300 ms after the click.
        const qint64 t = f.clock.nowMs();
        d.command2()->click();
        QVERIFY(f.labelShows());
        f.clock.advance(500);
        QCOMPARE(f.sound.played.last(), (Played{t + 500, "Bathroom\\Bath207.wav"}));
        f.clock.advance(1799);
        QVERIFY(!dialogUp(s));
        f.clock.advance(1);
        QVERIFY(dialogUp(s));
        QVERIFY(!d.command1()->isEnabled());
        QCOMPARE(d.focusWidget(), d.command3());

        // End (command3) clears the mode, the mode-bar shape, the label and the frames. It also
        // re-enables command1 for the next run.
        d.command3()->click();
        QCOMPARE(s.screenMode(), int(NoMode));
        QVERIFY(!s.shape3()->isVisibleTo(&s));
        QVERIFY(!f.labelShows());
        QVERIFY(visibleSentenceFrames(s).isEmpty());
        QVERIFY(d.command1()->isEnabled());
        QVERIFY(s.button(0)->isEnabled());

        // "Sätze" starts again at the first sentence.
        f.sound.played.clear();
        // The record was cleared before this click, so names() lists only this run. It starts over
        // at sentence 0, with its sound at +520.
        s.button(SentencesMode)->click();
        QCOMPARE(visibleSentenceFrames(s), QList<int>{0});
        f.clock.advance(520);
        QCOMPARE(f.sound.names(), QStringList{"Bathroom\\Bath200.wav"});
    }

    void endingEarlyLeavesTheSentencesUndone() {
        ScreenFixture f;
        // Pets' chain also shows picture2, the panel, which must be gone after End.
        TopicScreen& s = f.open(Pets, sentenceScene());
        s.button(SentencesMode)->click();
        toSentence(f, 6);
        // Answered at once, before the dialog's own 20 ms placing step: nothing of the ended
        // mode keeps running.
        sentencesOf(s).dialog().command3()->click();
        // Zero running timers shows that the dialog's pending 20 ms placing step was stopped as
        // well.
        QCOMPARE(f.clock.runningTimers(), 0);
        QVERIFY(!f.app.progress.sentencesDone[Pets]);
        QVERIFY(!shows(s, s.marks().picture2()));
        QCOMPARE(s.screenMode(), int(NoMode));
    }

    // The dialog is placed before it shows: from its very first showing it stands where its
    // placing step puts it, never at the screen's top left first. Escape does not answer it.
    void dialogShowsAtItsPlace() {
        // Records the dialog's position at every Show event. Returning false lets the event go on
        // to the dialog.
        struct ShowPlaces : QObject {
            QList<QPoint> places;
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() == QEvent::Show)
                    places << static_cast<QWidget*>(watched)->pos();
                return false;
            }
        } shown;
        ScreenFixture f;
        TopicScreen& s = f.open(Bathroom, sentenceScene());
        s.button(SentencesMode)->click();
        SentencesDialog& d = sentencesOf(s).dialog();
        d.installEventFilter(&shown);
        const QRect screen = s.screen()->geometry();
        // The same place that oneSentenceInTime checks after the placing step.
        const QPoint place(screen.x() + (screen.width() - d.width()) / 2,
                           s.y() + s.picture1()->y() + px(7800));
        // Checks two showings, for sentence 0 and sentence 1. Each Show must already carry the
        // place, and the 20 ms step must not move it. Only the first round clicks Next; the second
        // leaves the dialog up for the Escape below.
        for (int n = 0; n < 2; ++n) {
            toSentence(f, n);
            QCOMPARE(shown.places.size(), n + 1);
            QCOMPARE(shown.places.last(), place);
            f.clock.advance(20);
            QCOMPARE(d.pos(), place);
            if (n == 0)
                d.command1()->click();
        }
        // Escape is "Beenden".
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(!dialogUp(s));
        QCOMPARE(s.screenMode(), int(NoMode));
    }

    // Closed by the window manager, the dialog ends the sentences as "Beenden" does.
    void dialogClosedByTheWindowManager() {
        ScreenFixture f;
        TopicScreen& s = f.open(Bathroom, sentenceScene());
        s.button(SentencesMode)->click();
        toSentence(f, 2);
        // Bathroom greys the menu button while the dialog is up. Closing the dialog must give it
        // back and end the mode.
        QVERIFY(!s.button(MenuMode)->isEnabled());
        sentencesOf(s).dialog().close();
        QVERIFY(!dialogUp(s));
        QCOMPARE(s.screenMode(), int(NoMode));
        QVERIFY(s.button(MenuMode)->isEnabled());
        QVERIFY(!f.labelShows());
        QVERIFY(visibleSentenceFrames(s).isEmpty());
        const qsizetype heard = f.sound.played.size();
        f.clock.advance(60000);
        QCOMPARE(f.sound.played.size(), heard);
        // With the mode ended, the menu button closes the topic screen itself.
        s.button(MenuMode)->click();
        QVERIFY(!s.isVisible());
    }

    // House has no sentence 2 and School no sentence 5; House speaks 20 ms after the label.
    void sentenceNumbers_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<int>("soundDelay");
        QTest::newRow("House") << int(House) << QList<int>{0, 1, 3, 4, 5, 6, 7} << 20;
        QTest::newRow("School") << int(School) << QList<int>{0, 1, 2, 3, 4, 6, 7} << 500;
        QTest::newRow("Zoo") << int(Zoo) << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << 500;
    }
    void sentenceNumbers() {
        QFETCH(int, topic);
        QFETCH(QList<int>, numbers);
        QFETCH(int, soundDelay);
        ScreenFixture f;
        TopicScreen& s = f.open(topic, sentenceScene());
        const TopicInfo& info = topicInfo(topic);
        const qint64 t0 = f.clock.nowMs();
        s.button(SentencesMode)->click();
        QStringList expected;
        for (int n : numbers) {
            untilDialog(f);
            // The label shows the sentence text padded with one space on each side.
            QCOMPARE(s.label()->text(), " " + sentenceList(topic).value(n) + " ");
            // command1 is greyed only at sentence 7, the last number in every row.
            QCOMPARE(sentencesOf(s).dialog().command1()->isEnabled(), n != 7);
            // Sound names are the topic's soundStem, then "20", then the sentence number: Zoo's
            // sentence 3 is the stem followed by "203.wav".
            expected << info.soundStem + "20" + QString::number(n) + ".wav";
            if (n != 7)
                sentencesOf(s).dialog().command1()->click();
        }
        QCOMPARE(f.sound.names(), expected);
        // The first sound comes at t0 + 20 for the label plus the row's delay: +40 for House and
        // +520 for the others.
        QCOMPARE(f.sound.played.first().atMs, t0 + 20 + soundDelay);
        QVERIFY(f.app.progress.sentencesDone[topic]);
    }

    // The overlay pictures of House and Town come and go with their sentences; Town's
    // sentence 7 shows its overlay instead of the frame, the label still placed by the frame.
    void overlays_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("sentence");
        QTest::addColumn<QStringList>("atPresentation");
        QTest::addColumn<QStringList>("withLabel");
        QTest::addColumn<QList<int>>("frames");
        // atPresentation lists the overlays shown as the sentence is presented, withLabel those
        // shown 20 ms later with the label, and frames the sentence frames shown. Town 7 shows no
        // frame at all.
        QTest::newRow("House 0") << int(House) << 0 << QStringList{"Picture2"}
                                 << QStringList{"Picture2"} << QList<int>{0};
        QTest::newRow("House 1") << int(House) << 1 << QStringList{"Picture3"}
                                 << QStringList{"Picture3"} << QList<int>{1};
        QTest::newRow("House 3") << int(House) << 3 << QStringList{"Picture4"}
                                 << QStringList{"Picture4"} << QList<int>{3};
        QTest::newRow("House 4") << int(House) << 4 << QStringList{} << QStringList{}
                                 << QList<int>{4};
        QTest::newRow("Town 0") << int(Town) << 0 << QStringList{"Picture3"}
                                << QStringList{"Picture3"} << QList<int>{0};
        QTest::newRow("Town 1") << int(Town) << 1 << QStringList{} << QStringList{"Picture4"}
                                << QList<int>{1};
        QTest::newRow("Town 7") << int(Town) << 7 << QStringList{} << QStringList{"Picture2"}
                                << QList<int>{};
    }
    void overlays() {
        QFETCH(int, topic);
        QFETCH(int, sentence);
        QFETCH(QStringList, atPresentation);
        QFETCH(QStringList, withLabel);
        QFETCH(QList<int>, frames);
        ScreenFixture f;
        TopicScreen& s = f.open(topic, sentenceScene());
        const auto overlaysShown = [&] {
            QStringList out;
            for (const char* name : {"Picture2", "Picture3", "Picture4"})
                if (shows(s, s.marks().overlay(name)))
                    out << name;
            return out;
        };
        s.button(SentencesMode)->click();
        // Sentence 0 is already presented by the click. Otherwise the test waits for the topic's
        // first dialog and clicks Next until it reaches the target. It skips the wait after the
        // last click, so the checks below see the state at presentation, before the label's 20 ms
        // step.
        if (sentence > 0) {
            toSentence(f, topicInfo(topic).sentences.indices()[0]);
            while (sentencesOf(*f.screen).sentenceIndex() < sentence) {
                QVERIFY(dialogUp(s));
                sentencesOf(s).dialog().command1()->click();
                if (sentencesOf(*f.screen).sentenceIndex() < sentence)
                    untilDialog(f);
            }
        }
        QCOMPARE(sentencesOf(*f.screen).sentenceIndex(), sentence);
        QCOMPARE(overlaysShown(), atPresentation);
        QCOMPARE(visibleSentenceFrames(s), frames);
        f.clock.advance(20);
        QCOMPARE(overlaysShown(), withLabel);
        // Above the sentence's frame, also where an overlay stands in for the frame.
        const int above = topic == House ? 480 : 420;
        QCOMPARE(s.label()->y(), px(s.scene().sentenceFrame(sentence)->rect.y() - above));
        untilDialog(f);
        sentencesOf(s).dialog().command3()->click();
        // End hides every overlay.
        QCOMPARE(overlaysShown(), QStringList{});
    }

    void sentenceLabelByItsFrame_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("sentence");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<int>("top");
        QTest::addColumn<QString>("across"); // "centre", or the held "left" or "right" edge
        QTest::addColumn<int>("edge");
        // Worked numbers: a frame top of 3000 minus 420 gives 2580, centred on the frame's middle
        // at 6000. With a frame top of 600 there is no room above, so the label goes 30 twips
        // under the frame's bottom: 600 + 900 + 30 = 1530.
        QTest::newRow("above its frame")
            << int(Bathroom) << 0 << QRect(5000, 3000, 2000, 900) << 2580 << "centre" << 0;
        QTest::newRow("below when no room above")
            << int(Bathroom) << 0 << QRect(5000, 600, 2000, 900) << 1530 << "centre" << 0;
        // A frame at x 0, 600 wide, centres the label at 300 minus half its width, which goes off
        // the left. The label's left is held at 30 instead. The right rows hold its right edge at
        // 13890, or 13905 for Shops.
        QTest::newRow("left edge held")
            << int(Bathroom) << 2 << QRect(0, 3000, 600, 900) << 2580 << "left" << 30;
        QTest::newRow("right edge held")
            << int(Bathroom) << 1 << QRect(13000, 3000, 900, 900) << 2580 << "right" << 13890;
        QTest::newRow("Shops right edge")
            << int(Shops) << 0 << QRect(13000, 3000, 900, 900) << 2580 << "right" << 13905;
        // These rows expect fixed tops that do not follow the frame, which stands at 6000 in each.
        QTest::newRow("Shops 1 fixed")
            << int(Shops) << 1 << QRect(5000, 6000, 2000, 900) << 3600 << "centre" << 0;
        QTest::newRow("Shops 2 fixed")
            << int(Shops) << 2 << QRect(5000, 6000, 2000, 900) << 1200 << "centre" << 0;
        QTest::newRow("Town 5 fixed")
            << int(Town) << 5 << QRect(5000, 6000, 2000, 900) << 660 << "centre" << 0;
        QTest::newRow("House higher")
            << int(House) << 0 << QRect(5000, 3000, 2000, 900) << 2520 << "centre" << 0;
        QTest::newRow("DepStore higher")
            << int(DepStore) << 3 << QRect(5000, 3000, 2000, 900) << 2520 << "centre" << 0;
    }
    void sentenceLabelByItsFrame() {
        QFETCH(int, topic);
        QFETCH(int, sentence);
        QFETCH(QRect, frame);
        QFETCH(int, top);
        QFETCH(QString, across);
        QFETCH(int, edge);
        ScreenFixture f;
        TopicScreen& s = f.open(topic, sentenceScene(sentence, frame));
        s.button(SentencesMode)->click();
        toSentence(f, sentence);
        QLabel* label = s.label();
        QCOMPARE(label->text(), " " + sentenceList(topic).value(sentence) + " ");
        QCOMPARE(label->y(), px(top));
        // The width is turned back into twips so the expected x is worked out in twips and
        // converted by px, just like the top.
        const int width = twips(label->width());
        if (across == "centre")
            QCOMPARE(label->x(), px(frame.x() + frame.width() / 2 - width / 2));
        else if (across == "left")
            QCOMPARE(label->x(), px(edge));
        else
            QCOMPARE(label->x(), px(edge - width));
    }

    void twoLineSentence() {
        ScreenFixture f;
        TopicScreen& s = f.open(Town, sentenceScene());
        s.button(SentencesMode)->click();
        toSentence(f, 5);
        QCOMPARE(s.label()->text(),
                 QString(" Auf dem Spielplatz gibt es \n eine Rutschbahn und Schaukeln. "));
        // Taller than 420 twips plus 10 pixels, which shows that the line break gives the label a
        // second line.
        QVERIFY(s.label()->height() > px(420) + 10);
    }

    // The panel stands in the middle of the scene (Farm's further right), the label under it
    // or centred on the window.
    void sentenceLabelUnderThePanel_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QRect>("panel");
        QTest::addColumn<int>("top");
        QTest::addColumn<bool>("onWindow");
        // panel is picture2's expected rect in twips. With onWindow the label is centred on a
        // 14010-twip width: a label w twips wide stands at (14010 - w) / 2. Without it, the label
        // is centred on the panel, e.g. at 4830 + 2175 - w / 2 for Jobs1.
        QTest::newRow("Pets") << int(Pets) << QRect(4995, 2640, 4020, 2970) << 5700 << true;
        QTest::newRow("Jobs1") << int(Jobs1) << QRect(4830, 2640, 4350, 3210) << 6000 << false;
        QTest::newRow("Jobs2") << int(Jobs2) << QRect(4830, 2640, 4350, 3210) << 6000 << true;
        QTest::newRow("Farm") << int(Farm) << QRect(5190, 2640, 3615, 2655) << 5600 << false;
        QTest::newRow("Station") << int(Station) << QRect(5197, 2640, 3615, 2655) << 5760 << false;
    }
    void sentenceLabelUnderThePanel() {
        QFETCH(int, topic);
        QFETCH(QRect, panel);
        QFETCH(int, top);
        QFETCH(bool, onWindow);
        ScreenFixture f;
        TopicScreen& s = f.open(topic, sentenceScene());
        s.button(SentencesMode)->click();
        // The panel shows with the Sentences click itself, 20 ms before the label.
        QVERIFY(shows(s, s.marks().picture2()));
        QCOMPARE(s.marks().picture2()->geometry(),
                 pxRect(panel.x(), panel.y(), panel.width(), panel.height()));
        f.clock.advance(20);
        const int width = twips(s.label()->width());
        QCOMPARE(s.label()->y(), px(top));
        QCOMPARE(s.label()->x(), onWindow ? px((14010 - width) / 2)
                                          : px(panel.x() + panel.width() / 2 - width / 2));
    }

    // Each sentence's picture is loaded when the sentence comes.
    void sentencePictures() {
        ScreenFixture f;
        // Only an image for sentence 1 is written, an 8 by 8 red PNG in the fixture's dir.
        // picture3 therefore stays empty at sentence 0 and holds an image once sentence 1 comes.
        QDir(f.dir.path()).mkpath("Pets");
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(f.dir.filePath("Pets/pets1.png")));
        TopicScreen& s = f.open(Pets, sentenceScene());
        s.button(SentencesMode)->click();
        QVERIFY(s.marks().picture3()->picture().isNull());
        toSentence(f, 1);
        QVERIFY(!s.marks().picture3()->picture().isNull());
    }

    void menuDuringTheDialog_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<bool>("enabled");
        // Button 0 is greyed while the dialog waits, except in World. The Next click re-enables it
        // in either case.
        QTest::newRow("greyed") << int(Kitchen) << false;
        QTest::newRow("World keeps it") << int(World) << true;
    }
    void menuDuringTheDialog() {
        QFETCH(int, topic);
        QFETCH(bool, enabled);
        ScreenFixture f;
        TopicScreen& s = f.open(topic, sentenceScene());
        s.button(SentencesMode)->click();
        untilDialog(f);
        QCOMPARE(s.button(0)->isEnabled(), enabled);
        sentencesOf(s).dialog().command1()->click();
        QVERIFY(s.button(0)->isEnabled());
    }

    // Switching modes at any step of the chain leaves no label, frame, picture or later
    // dialog behind, and no sentence is spoken afterwards.
    void modeSwitchEndsTheChain_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("after"); // ms after "Sätze"
        QTest::addColumn<int>("mode");
        // Offsets against the Bathroom chain: the label comes at 20, the sound at 520 and the
        // dialog at 2320. So 300 falls before the sound, 1500 in the pause, and 2330 just after
        // the dialog is up. House speaks at 40, so its 30 falls between label and sound.
        QTest::newRow("frame shows") << int(Bathroom) << 0 << int(QuizMode);
        QTest::newRow("before the label") << int(Bathroom) << 10 << int(QuizMode);
        QTest::newRow("label shows") << int(Bathroom) << 20 << int(QuizMode);
        QTest::newRow("before the sound") << int(Bathroom) << 300 << int(QuizMode);
        QTest::newRow("in the pause") << int(Bathroom) << 1500 << int(QuizMode);
        QTest::newRow("dialog up") << int(Bathroom) << 2330 << int(QuizMode);
        QTest::newRow("to Words") << int(Bathroom) << 1500 << int(WordsMode);
        QTest::newRow("to Writing") << int(Bathroom) << 20 << int(WritingMode);
        QTest::newRow("picture, label") << int(Pets) << 20 << int(TestMode);
        QTest::newRow("picture, pause") << int(Pets) << 2000 << int(QuizMode);
        QTest::newRow("House overlay") << int(House) << 30 << int(QuizMode);
        QTest::newRow("Town overlay") << int(Town) << 10 << int(QuizMode);
    }
    void modeSwitchEndsTheChain() {
        QFETCH(int, topic);
        QFETCH(int, after);
        QFETCH(int, mode);
        ScreenFixture f;
        // The exercises that follow are probes here: only what the sentences leave counts.
        TopicScreen& s = f.openAs<ProbeScreen>(topic, sentenceScene());
        s.button(SentencesMode)->click();
        f.clock.advance(after);
        // soundsFrom(switchedAt + 1) counts only sounds stamped after the switch millisecond.
        const qint64 switchedAt = f.clock.nowMs();
        s.button(mode)->click();
        QCOMPARE(s.screenMode(), mode);
        // Checked right after the switch and again after 20 seconds, so no pending timer of the
        // chain may bring a mark, the dialog or a greyed button back.
        const auto nothingLeft = [&] {
            QVERIFY(!f.labelShows());
            QVERIFY(visibleSentenceFrames(s).isEmpty());
            QVERIFY(!shows(s, s.marks().picture2()));
            for (const char* name : {"Picture2", "Picture3", "Picture4"})
                QVERIFY(!shows(s, s.marks().overlay(name)));
            QVERIFY(!dialogUp(s));
            QVERIFY(s.button(0)->isEnabled());
        };
        nothingLeft();
        f.clock.advance(20000);
        nothingLeft();
        QVERIFY(f.soundsFrom(switchedAt + 1).isEmpty());
    }

    // On the real scenes no sign, overlay or picture lies over a sentence label.
    void nothingCoversTheSentenceLabel_data() {
        QTest::addColumn<int>("topic");
        // One row for each topic that has sentences, named by the topic's form.
        for (int topic = 0; topic < TopicCount; ++topic)
            if (!topicInfo(topic).sentences.isEmpty())
                QTest::newRow(qPrintable(topicInfo(topic).form)) << topic;
    }
    void nothingCoversTheSentenceLabel() {
        QFETCH(int, topic);
        ScreenFixture f;
        // No test scene is handed in here, unlike the other tests.
        TopicScreen& s = f.openWith(topic, std::nullopt);
        s.button(SentencesMode)->click();
        QStringList faults;
        // Faults are gathered over all sentences before the single check, so one failure reports
        // every covered label at once.
        for (int n : topicInfo(topic).sentences) {
            toSentence(f, n);
            QVERIFY(f.labelShows());
            for (const QString& w : coveringTheLabel(s))
                faults << QStringLiteral("sentence %1: %2").arg(n).arg(w);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }
};

// QTEST_MAIN makes the application object and runs every test slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(SentencesModeTest)
#include "SentencesModeTest.moc"
