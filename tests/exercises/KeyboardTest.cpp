#include "ExerciseScreen.h"
#include "Harness.h"
#include "app/Messages.h"
#include "content/Vocabulary.h"
#include "exercises/QuizController.h"
#include "exercises/QuizForm.h"
#include "exercises/TestController.h"
#include "exercises/TestForms.h"
#include "topic/CommonRoles.h"
#include "topic/ModeBar.h"
#include "topic/SceneFocus.h"

#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
#include <QTest>

using namespace wortblick;
using namespace wortblick::test;

namespace {

// A key goes where the keyboard's focus is in `window`, once the window manager has made the
// window active (as it does when a dialog over it goes away).
void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    if (!window->isActiveWindow()) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            qFatal("window not active");
    }
    QWidget* to = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(to, key, modifiers);
}

QWidget* focused(QWidget* window) {
    return window->focusWidget();
}

QString accessibleName(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// The grid scene with region 3 hidden as the modes start and region 5 ignored by the click
// rules, as topics hide or ignore regions of their own.
class HidesAndIgnores : public CommonTopicScreen, private FloatingWord, private ControlsRole {
  public:
    HidesAndIgnores(AppState& app, TopicHost& host, int topicIndex,
                    std::optional<SceneLayout> scene = std::nullopt)
        : CommonTopicScreen(app, host, topicIndex, std::move(scene)),
          FloatingWord(static_cast<Stage&>(*this)) {
        supplyRoles({.words = this, .controls = this});
    }

  private:
    void modeStarted(int) override { marks().clickFrame(3)->hide(); }
    bool clickIgnored(int index) const override {
        return index == 5 || FloatingWord::clickIgnored(index);
    }
};

// From the Quiz button or "Weiter" to the moment answers count.
const int untilAnswersCount = 620;

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
  private slots:
    // Reading order goes by rows, each from left to right, even where the rows are uneven;
    // the arrows go to the nearest object that way and nowhere else.
    void orderAndNeighbours() {
        //   0 (slightly lower)   1
        //   2        3 (large)
        const QList<QRect> rects{
            {100, 120, 50, 50}, {300, 100, 50, 50}, {0, 300, 50, 50}, {200, 250, 300, 200}};
        QCOMPARE(readingOrder(rects), (QList<int>{0, 1, 2, 3}));
        struct Step {
            int from, key, to;
        };
        for (const Step& s :
             {Step{0, Qt::Key_Right, 1}, Step{1, Qt::Key_Left, 0}, Step{0, Qt::Key_Down, 2},
              Step{2, Qt::Key_Up, 0}, Step{2, Qt::Key_Right, 3}, Step{1, Qt::Key_Right, -1},
              Step{0, Qt::Key_Up, -1}, Step{3, Qt::Key_Up, 1}})
            QVERIFY2(nearestInDirection(rects, s.from, s.key) == s.to,
                     qPrintable(QString("from %1 key %2").arg(s.from).arg(s.key)));
    }

    // Words mode from the keyboard: Tab reaches the objects in reading order, passing over
    // the hidden and the ignored ones, then the mode buttons; the arrows go to neighbours;
    // a focused object shows its word as the resting pointer does, and Enter says it.
    void wordsFromTheKeyboard() {
        ExerciseFixture f;
        TopicScreen& s = f.openTopicAs<HidesAndIgnores>(Bathroom);
        QCOMPARE(s.screenMode(), int(WordsMode));
        const QList<QWidget*> reached = s.sceneFocus().reachable();
        QCOMPARE(reached.mid(0, 4),
                 (QList<QWidget*>{f.region(0), f.region(1), f.region(2), f.region(4)}));
        QVERIFY(!reached.contains(f.region(3)) && !reached.contains(f.region(5)));

        press(&s, Qt::Key_Tab);
        QCOMPARE(focused(&s), f.region(0));
        auto* mark = s.picture1()->findChild<QWidget*>("SceneFocusMark");
        QVERIFY(mark && mark->isVisible());
        QVERIFY(mark->geometry().contains(f.region(0)->geometry()));
        f.clock.advance(299);
        QVERIFY(!f.labelShows());
        f.clock.advance(1);
        const QString word0 = wordTable(Bathroom).entry(0).value_or(QString());
        QCOMPARE(s.label()->text(), " " + word0 + " ");

        press(&s, Qt::Key_Return);
        f.clock.advance(20);
        QCOMPARE(f.sound.last(), QString("Bathroom\\Bath100.wav"));
        QVERIFY(f.app.progress.listenedToWords[Bathroom]);

        // Over the hidden one and the ignored one.
        for (int k = 0; k < 3; ++k)
            press(&s, Qt::Key_Tab);
        QCOMPARE(focused(&s), f.region(4));
        press(&s, Qt::Key_Right);
        QCOMPARE(focused(&s), f.region(6));
        press(&s, Qt::Key_Down);
        QCOMPARE(focused(&s), f.region(16));
        // Nothing lies left of region 10's column: the focus stays.
        for (int k = 0; k < 6; ++k)
            press(&s, Qt::Key_Left);
        QCOMPARE(focused(&s), f.region(10));
        press(&s, Qt::Key_Left);
        QCOMPARE(focused(&s), f.region(10));

        // Shift+Tab from the first object leaves the objects: the word goes as it does when
        // the pointer leaves them, and so does the mark.
        press(&s, Qt::Key_Up);
        press(&s, Qt::Key_Backtab);
        QCOMPARE(focused(&s), s.picture1());
        QVERIFY(!f.labelShows());
        QVERIFY(!mark->isVisible());
        f.clock.advance(1000);
        QVERIFY(!f.labelShows());

        // After the last object come the mode buttons.
        press(&s, Qt::Key_Backtab);
        QCOMPARE(focused(&s), static_cast<QWidget*>(s.button(ModeButtonCount - 1)));
        press(&s, Qt::Key_Backtab);
        QCOMPARE(focused(&s), static_cast<QWidget*>(s.button(ModeButtonCount - 2)));
    }

    // The index page walked with the arrows, a topic opened with Enter, and its first object
    // reached and said from the keyboard.
    void indexPageToTopic() {
        Harness h;
        IndexPage& page = h.startToIndexPage();
        QWidget* start = focused(&page);
        press(&page, Qt::Key_Down);
        press(&page, Qt::Key_Down);
        press(&page, Qt::Key_Up);
        QWidget* title = focused(&page);
        int chosen = -1;
        for (int i = 0; i < 36; ++i)
            if (page.pageSelector(i) == title)
                chosen = i;
        QVERIFY(chosen >= 0 && title != start);
        press(&page, Qt::Key_Return);
        TopicScreen* s = h.topicScreen();
        QVERIFY(s);
        QCOMPARE(s->topicIndex(), chosen);
        h.clock.advance(20);
        QCOMPARE(s->screenMode(), int(WordsMode));
        press(s, Qt::Key_Right);
        QWidget* first = s->sceneFocus().reachable().value(0);
        QVERIFY(first && focused(s) == first);
        press(s, Qt::Key_Space);
        h.clock.advance(200);
        QVERIFY(h.sound.last().startsWith(topicInfo(chosen).soundStem));
        // Esc is "Menü".
        press(s, Qt::Key_Escape);
        QVERIFY(!h.topicScreen());
        Harness::flushDeletes();
    }

    // A whole Bathroom quiz on its real scene, from the keyboard alone: each asked object is
    // reached with Tab and answered with Enter, "Weiter" has the focus and takes Enter, and
    // the end comes with 30 points.
    void bathroomQuizByKeys() {
        ExerciseFixture f;
        TopicScreen& s = f.open(Bathroom, {});
        f.common = static_cast<CommonTopicScreen*>(&s);
        f.script({}, 7);
        auto& quiz = dynamic_cast<QuizController&>(*s.controller(QuizMode));
        // Tab to the Quiz button, Enter.
        for (int tabs = 0; focused(&s) != s.button(QuizMode) && tabs < 200; ++tabs)
            press(&s, Qt::Key_Tab);
        press(&s, Qt::Key_Return);
        f.clock.advance(untilAnswersCount);
        QStringList prompts;
        for (int q = 0; q < 10; ++q) {
            QCOMPARE(f.state().questionIndex, q);
            const int asked = f.state().currentQuestion();
            QWidget* answer = s.answerControl(asked);
            QVERIFY(answer);
            prompts << f.sound.last();
            int tabs = 0;
            while (focused(&s) != answer && tabs++ < 200)
                press(&s, Qt::Key_Tab);
            QCOMPARE(focused(&s), answer);
            press(&s, Qt::Key_Return);
            f.clock.advance(100);
            QVERIFY(quiz.form().isVisible());
            f.clock.advance(20);
            // Praise for a first try.
            QVERIFY2(f.sound.last().startsWith("gen1"), qPrintable(f.sound.last()));
            // The dialog's first answer has the focus.
            QWidget* next = q < 9 ? static_cast<QWidget*>(quiz.form().command1())
                                  : static_cast<QWidget*>(quiz.form().comAgain());
            QCOMPARE(focused(&quiz.form()), next);
            if (q < 9) {
                press(&quiz.form(), Qt::Key_Return);
                f.clock.advance(untilAnswersCount);
            }
        }
        QCOMPARE(f.state().score, 30);
        QCOMPARE(f.app.progress.quizBest[Bathroom], 30);
        QCOMPARE(prompts.size(), 10);
        for (const QString& prompt : prompts)
            QVERIFY2(prompt.startsWith("Bathroom\\Bath3"), qPrintable(prompt));
        QCOMPARE(f.sound.names().filter(QRegularExpression("^gen1")).size(), 10);
        QCOMPARE(f.sound.names().size(), 20);
        // Esc is "Beenden" on the last dialog.
        press(&quiz.form(), Qt::Key_Escape);
        QVERIFY(!quiz.form().isVisible());
        QCOMPARE(s.screenMode(), int(NoMode));
    }

    // A screen reader hears every object as a button: by its word in Words and Sentences
    // mode, and in the exercises by its place only, so that no name gives an answer away.
    void accessibleNamesPerMode() {
        ExerciseFixture f;
        TopicScreen& s = f.open(Bathroom, {});
        f.common = static_cast<CommonTopicScreen*>(&s);
        const WordTable& words = wordTable(Bathroom);
        QStringList allWords;
        for (const SceneRegion& r : s.scene().regions)
            if (const auto w = words.entry(r.index); w && !w->trimmed().isEmpty())
                allWords << w->trimmed();
        QVERIFY(allWords.size() > 10);

        for (int mode :
             {int(WordsMode), int(SentencesMode), int(QuizMode), int(WritingMode), int(TestMode)}) {
            s.modeSwitch(mode);
            f.clock.advance(untilAnswersCount);
            const QList<QWidget*> reached = s.sceneFocus().reachable();
            QVERIFY(!reached.isEmpty());
            for (int k = 0; k < reached.size(); ++k) {
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(reached[k]);
                QVERIFY(a);
                QCOMPARE(a->role(), QAccessible::Button);
                const QString name = a->text(QAccessible::Name);
                if (mode == WordsMode || mode == SentencesMode) {
                    QVERIFY2(allWords.contains(name) || name == QString("Objekt %1").arg(k + 1),
                             qPrintable(name));
                } else {
                    QCOMPARE(name, QString("Objekt %1").arg(k + 1));
                    for (QAccessible::Text t :
                         {QAccessible::Description, QAccessible::Help, QAccessible::Value})
                        for (const QString& word : allWords)
                            QVERIFY2(!a->text(t).contains(word), qPrintable(word));
                }
            }
        }
    }

    // Escape answers as a dialog's way out where it has one, and not at all where it has
    // none; the mode buttons and the exit question's buttons are named by their captions.
    void escapeOnDialogs() {
        Harness h;
        IndexPage& page = h.startToIndexPage();
        Messages& exit = page.messages();
        int answers = 0;
        exit.ask([&answers](bool) { ++answers; });
        QVERIFY(exit.isVisible());
        QCOMPARE(QAccessible::queryAccessibleInterface(&exit)->role(), QAccessible::Dialog);
        QVERIFY(!accessibleName(&exit).isEmpty());
        press(&exit, Qt::Key_Escape);
        QVERIFY(exit.isVisible());
        QCOMPARE(answers, 0);
        QStringList names;
        for (QAbstractButton* b : exit.findChildren<QAbstractButton*>())
            if (b->isVisibleTo(&exit))
                names << accessibleName(b);
        names.sort();
        QCOMPARE(names, (QStringList{"Ja", "Nein"}));
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
