#include "ExerciseScreen.h"
#include "exercises/WriterForms.h"
#include "exercises/WritingController.h"
#include "topic/ModeBar.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>

using namespace wortblick;
using namespace wortblick::test;

namespace {

// Bathroom: region 1 is "der Fußboden".
const int floorRegion = 1;

struct WritingFixture : ExerciseFixture {
    WritingController& writing() {
        return dynamic_cast<WritingController&>(*screen->controller(WritingMode));
    }
    Writer& writer() { return writing().writer(); }
    QString box() { return writer().text1()->text(); }

    void startWriting(QList<int> words = {}) {
        script(std::move(words));
        screen->button(WritingMode)->click();
    }
    void type(const QString& keys) { typeInto(writer().text1(), keys); }
    void enter() { QTest::keyClick(writer().text1(), Qt::Key_Return); }
    // Types the expected word and checks it.
    void typeRight() {
        type(writing().run().word().expected());
        enter();
    }
};

} // namespace

class WritingModeTest : public QObject {
    Q_OBJECT
  private slots:
    // A word typed letter by letter, its case following the expected letters, checked with
    // Enter: the praise, the word spoken 500 ms later, "Weiter", and the next word.
    void typingAWord() {
        WritingFixture f;
        f.openTopic(Bathroom);
        f.startWriting({floorRegion});
        Writer& w = f.writer();
        QVERIFY(w.isVisible());
        QCOMPARE(w.label1()->text(), QString("Das ist der "));
        QCOMPARE(f.box(), QString("????????"));
        QCOMPARE(f.sound.names(), QStringList{"gen201.wav"});
        // The word's object flashes under the dialog.
        const QList<QWidget*> mark = visibleMarks(*f.screen);
        QCOMPARE(mark.size(), 1);
        f.clock.advance(500);
        QCOMPARE(visibleMarks(*f.screen), QList<QWidget*>());
        f.type("f");
        QCOMPARE(f.box(), QString("F???????"));
        f.type("ußboden");
        QCOMPARE(f.box(), QString("Fußboden"));
        f.type("x"); // at the end: nothing
        QCOMPARE(f.box(), QString("Fußboden"));
        f.enter();
        QCOMPARE(f.sound.last(), QString("gen002.wav"));
        QCOMPARE(w.command1()->text(), QString("Weiter"));
        QVERIFY(!w.comOK()->isEnabled());
        f.clock.advance(500);
        QCOMPARE(f.sound.last(), QString("Bathroom\\Bath101.wav"));
        QCOMPARE(f.app.progress.writingBest[Bathroom], -1); // kept when the word closes
        w.command1()->click();
        QVERIFY(w.isVisible());
        f.clock.advance(500);
        QCOMPARE(f.app.progress.writingBest[Bathroom], 3);
        QCOMPARE(f.state().questionIndex, 1);
        QVERIFY(w.isVisible());
        QCOMPARE(w.command1()->text(), QString("Hilf mir!"));
        QVERIFY(w.text1()->isEnabled());
    }

    // Nothing gets into the box except through the typing rules: not the clipboard, not an
    // input method, not the middle button's selection. The letter buttons insert at the
    // caret; "Hilf mir!" reveals the first question mark.
    void nothingGetsInByItself() {
        WritingFixture f;
        f.openTopic(Bathroom);
        f.startWriting({floorRegion});
        WordBox* box = f.writer().text1();
        QGuiApplication::clipboard()->setText("Fußboden");
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        QTest::mouseClick(box, Qt::MiddleButton);
        QInputMethodEvent commit;
        commit.setCommitString("Fuß");
        QApplication::sendEvent(box, &commit);
        QKeyEvent dead(QEvent::KeyPress, Qt::Key_Dead_Circumflex, Qt::NoModifier);
        QApplication::sendEvent(box, &dead);
        QCOMPARE(f.box(), QString("????????"));

        f.type("F");
        f.writer().letterButton(2)->click(); // "ü"
        QCOMPARE(f.box(), QString("Fü??????"));
        QCOMPARE(box->cursorPosition(), 2);
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(f.box(), QString("?ü??????"));
        f.writer().command1()->click();
        QCOMPARE(f.box(), QString("Fü??????"));
        f.writer().command1()->click();
        QCOMPARE(f.box(), QString("Füß?????"));
    }

    // Ten words right at the first check: "gen110.wav" on the tenth, which closes without
    // being spoken; then the score, and "Noch einmal" starts a new run.
    void tenWordsAndTheResult() {
        WritingFixture f;
        TopicScreen& s = f.openTopic(Bathroom);
        f.startWriting();
        Writer& w = f.writer();
        QList<int> first;
        for (int q = 0; q < 10; ++q) {
            QVERIFY(w.isVisible());
            first << f.state().currentQuestion();
            f.typeRight();
            if (q < 9) {
                f.clock.advance(500);
                w.command1()->click();
                f.clock.advance(500);
            }
        }
        QCOMPARE(f.sound.last(), QString("gen110.wav"));
        f.clock.advance(499);
        QVERIFY(w.isVisible());
        f.clock.advance(1);
        QVERIFY(!w.isVisible());
        QCOMPARE(f.sound.last(), QString("gen110.wav"));
        WriterForm& form = f.writing().form();
        QVERIFY(form.isVisible());
        QCOMPARE(form.label1()->text(), QString("Du hast 30 von 30 erreicht."));
        QCOMPARE(form.y(), s.y() + s.picture1()->y() + px(7905));
        QCOMPARE(f.app.progress.writingBest[Bathroom], 30);
        f.clock.advance(20);
        QCOMPARE(form.label1()->toolTip(), QString(" You scored 30 out of 30. "));

        form.comAgain()->click();
        QCOMPARE(s.screenMode(), int(WritingMode));
        QVERIFY(w.isVisible());
        QVERIFY(!first.contains(f.state().currentQuestion()));
        QCOMPARE(f.state().score, 0);
    }

    // The tenth word, finished without thirty points, closes once it has been spoken.
    void theTenthWordClosesBySpeaking() {
        WritingFixture f;
        f.openTopic(Bathroom);
        f.startWriting();
        Writer& w = f.writer();
        for (int q = 0; q < 10; ++q) {
            if (q == 0) {
                f.enter(); // three empty checks: no points, the word is shown
                f.enter();
                f.enter();
                QCOMPARE(w.command1()->text(), QString("Weiter"));
            } else {
                f.typeRight();
            }
            if (q < 9) {
                w.command1()->click();
                f.clock.advance(500);
            }
        }
        QCOMPARE(f.sound.last(), QString("gen002.wav"));
        f.clock.advance(500);
        QCOMPARE(f.sound.last(), f.writing().run().wordSound());
        QVERIFY(!w.isVisible());
        QVERIFY(f.writing().form().isVisible());
        QCOMPARE(f.writing().form().label1()->text(), QString("Du hast 27 von 30 erreicht."));
    }

    // "Beenden" ends the exercise without a result; a word closed with no points still
    // records 0 over -1.
    void beendenEndsTheExercise() {
        WritingFixture f;
        TopicScreen& s = f.openTopic(Bathroom);
        f.startWriting({floorRegion});
        f.type("Fuss");
        f.enter();
        QCOMPARE(f.sound.last(), QString("Uhu.wav"));
        QCOMPARE(f.box(), QString("Fu??????"));
        f.writer().command2()->click();
        QVERIFY(!f.writer().isVisible());
        QVERIFY(!f.writing().form().isVisible());
        QCOMPARE(s.screenMode(), int(NoMode));
        QCOMPARE(f.app.progress.writingBest[Bathroom], 0);
        QCOMPARE(visibleMarks(s), QList<QWidget*>());
        QCOMPARE(f.clock.runningTimers(), 0);
    }
};

QTEST_MAIN(WritingModeTest)
#include "WritingModeTest.moc"
