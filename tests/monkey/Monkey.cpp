#include "Monkey.h"

#include "WatchedClock.h"
#include "app/IndexPage.h"
#include "app/Main.h"
#include "app/ReportButton.h"
#include "content/Vocabulary.h"
#include "exercises/Scoring.h"
#include "exercises/TestTables.h"
#include "help/Help.h"
#include "help/LingoSelector.h"
#include "platform/AssetFinder.h"
#include "platform/LanguageStore.h"
#include "platform/PictureLoader.h"
#include "platform/Platform.h"
#include "platform/RecordingPrinter.h"
#include "platform/RecordingSoundPlayer.h"
#include "record/PrintWorkRecord.h"
#include "state/AppState.h"
#include "topic/ModeController.h"
#include "topic/SceneMarks.h"
#include "topic/TopicScreen.h"
#include "topics/TopicScreenFactory.h"
#include "widgets/Widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <random>
#include <set>

namespace wortblick::test {

namespace {

// One run of the program as main() puts it together, on the watched virtual clock, with the
// recording sound player and printer, an empty Pictures folder and the remembered language
// in memory. The timers of each topic screen are known by the mode whose controller made
// them.
struct ProgramRun {
    QTemporaryDir dir;
    VirtualClock time;
    WatchedClock clock{time};
    RecordingSoundPlayer sound{clock};
    PictureLoader pictures{AssetFinder(dir.path())};
    MemoryLanguageStore languageStore;
    Platform platform{clock, sound, pictures, languageStore};
    AppState app{platform};
    RecordingPrinter printer;
    WorkRecordPrinting printing{app, printer};
    Help help{app};
    int endings = 0;
    int topicsOpened = 0;
    Main main{app, dir.path(),
              [this](int topic, TopicHost& host) { return openScreen(topic, host); }};

    ProgramRun(int rememberedLanguage, bool printerAccepts) {
        languageStore.stored = rememberedLanguage;
        printer.acceptDialog = printerAccepts;
        app.endProgram = [this] { ++endings; };
        help.openUrl = [](const QUrl&) {};
        main.onIndexPageMade = [this](IndexPage& page) {
            connectWorkRecord(page, [this]() -> WorkRecordPrinting& { return printing; });
            page.showHelp = [this] { help.open([] {}); };
        };
        main.start();
    }
    ~ProgramRun() { settle(); }

    TopicWindow* openScreen(int topic, TopicHost& host) {
        auto screenOwner = std::make_shared<WatchedClock::Owner>();
        clock.owner = screenOwner;
        TopicWindow* window = makeTopicScreen(app, topic, host);
        auto* screen = static_cast<TopicScreen*>(&window->window());
        screenOwner->screen = screen;
        // Every mode's controller is made now, so that each timer is known by its mode.
        for (int mode = WordsMode; mode < ModeButtonCount; ++mode) {
            clock.owner = std::make_shared<WatchedClock::Owner>(WatchedClock::Owner{screen, mode});
            screen->controller(mode);
        }
        clock.owner = nullptr;
        ++topicsOpened;
        return window;
    }

    TopicScreen* topicScreen() {
        if (!main.hasIndexPage())
            return nullptr;
        TopicWindow* window = main.indexPage().topicScreen();
        return window ? static_cast<TopicScreen*>(&window->window()) : nullptr;
    }

    // Deletes what was handed to deleteLater; with `all`, first delivers everything posted
    // (among it the painting of every window that changed).
    static void settle(bool all = true) {
        if (all)
            QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// What every window of the run shows: the visible ones, in an order that does not depend on
// where they lie in memory (the same seed must drive the same widgets).
QList<QWidget*> shownWindows() {
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() != Qt::ToolTip && w->windowHandle())
            out << w;
    auto key = [](const QWidget* w) {
        return std::make_tuple(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                               w->windowTitle(), w->x(), w->y(), w->width(), w->height());
    };
    std::stable_sort(out.begin(), out.end(),
                     [&](const QWidget* a, const QWidget* b) { return key(a) < key(b); });
    return out;
}

// A window that an open menu or a modal dialog keeps from the pupil's input.
bool blocked(const QWidget* window) {
    if (const QWidget* popup = QApplication::activePopupWidget())
        return window != popup;
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && window != modal;
}

QString describe(const QWidget* w) {
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        text = button->text();
    else if (const auto* label = qobject_cast<const QLabel*>(w))
        text = label->text().left(24);
    QString out = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        out += '#' + w->objectName();
    if (!text.isEmpty())
        out += " \"" + text + '"';
    return out;
}

struct Key {
    Qt::Key key;
    const char* text;
    Qt::KeyboardModifiers modifiers;
};
// The keys a child presses besides the letters.
const Key otherKeys[] = {
    {Qt::Key_Return, "\r", Qt::NoModifier},       {Qt::Key_Enter, "\r", Qt::KeypadModifier},
    {Qt::Key_Escape, "\x1b", Qt::NoModifier},     {Qt::Key_Tab, "\t", Qt::NoModifier},
    {Qt::Key_Backtab, "", Qt::ShiftModifier},     {Qt::Key_Backspace, "\b", Qt::NoModifier},
    {Qt::Key_Space, " ", Qt::NoModifier},         {Qt::Key_Adiaeresis, "ä", Qt::NoModifier},
    {Qt::Key_Odiaeresis, "ö", Qt::NoModifier},    {Qt::Key_Udiaeresis, "ü", Qt::NoModifier},
    {Qt::Key_Adiaeresis, "Ä", Qt::ShiftModifier}, {Qt::Key_ssharp, "ß", Qt::NoModifier},
    {Qt::Key_Left, "", Qt::NoModifier},           {Qt::Key_Down, "", Qt::NoModifier},
};

class Monkey {
  public:
    explicit Monkey(quint64 seed) : random_(seed) {}

    MonkeyResult run(long steps) {
        while (result_.steps < steps && result_.failure.isEmpty()) {
            if (!run_)
                startRun();
            step();
            ++result_.steps;
            ++stepsInRun_;
            afterStep();
            if (!run_->endings && stepsInRun_ >= runLength_)
                wayOut();
            if (run_->endings || !result_.failure.isEmpty())
                finishRun();
        }
        if (run_ && result_.failure.isEmpty())
            wayOut();
        finishRun();
        result_.modesStarted = int(modesSeen_.size());
        return result_;
    }

  private:
    int below(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random_)); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }

    void log(const QString& what) {
        steps_.append(QStringLiteral("%1 @%2ms: %3")
                          .arg(result_.steps)
                          .arg(run_ ? run_->time.nowMs() : 0)
                          .arg(what));
        if (steps_.size() > 60)
            steps_.removeFirst();
        if (trace_)
            qInfo("%s", qPrintable(steps_.last()));
    }
    void fail(const QString& why) {
        if (!result_.failure.isEmpty())
            return;
        result_.failure = why;
        result_.lastSteps = steps_;
    }

    void startRun() {
        const int language = below(6) - 1;
        const bool printerAccepts = chance(0.7);
        ++result_.runs;
        runLength_ = 200 + below(3000);
        stepsInRun_ = 0;
        pointerWindow_ = nullptr;
        keyRest_ = PointerRests;
        run_ = std::make_unique<ProgramRun>(language, printerAccepts);
        run_->clock.onFire = [this](const WatchedClock::Owner& owner, int intervalMs) {
            if (const QString why = timerMisplaced(owner, intervalMs); !why.isEmpty())
                fail(QStringLiteral("a timer fired: ") + why);
        };
        best_ = run_->app.progress;
        log(QStringLiteral("run %1 starts: remembered language %2, print dialog %3")
                .arg(result_.runs)
                .arg(language)
                .arg(printerAccepts ? "accepted" : "cancelled"));
    }

    void finishRun() {
        if (!run_)
            return;
        result_.topicsOpened += run_->topicsOpened;
        run_.reset();
        ProgramRun::settle();
    }

    void step() {
        const int roll = below(100);
        if (roll < 30)
            mouse(Move);
        else if (roll < 52)
            mouse(LeftClick);
        else if (roll < 55)
            mouse(RightClick);
        else if (roll < 57)
            mouse(MiddleClick);
        else if (roll < 62)
            mouse(DoubleClick);
        else if (roll < 74)
            key();
        else if (roll < 76)
            closeWindow();
        else if (roll < 79)
            switchMode();
        else
            passTime();
    }

    struct MouseAction {
        const char* name;
        Qt::MouseButton button; // none: the pointer only moves
        bool twice;
    };
    static constexpr MouseAction Move{"move to", Qt::NoButton, false};
    static constexpr MouseAction LeftClick{"left click on", Qt::LeftButton, false};
    static constexpr MouseAction RightClick{"right click on", Qt::RightButton, false};
    static constexpr MouseAction MiddleClick{"middle click on", Qt::MiddleButton, false};
    static constexpr MouseAction DoubleClick{"double-click on", Qt::LeftButton, true};

    // The window the pupil acts on: mostly one that takes input, now and then one that does not.
    QWidget* pickWindow() {
        const QList<QWidget*> all = shownWindows();
        QList<QWidget*> open;
        for (QWidget* w : all)
            if (!blocked(w))
                open << w;
        const QList<QWidget*>& from = (open.isEmpty() || chance(0.1)) ? all : open;
        return from.isEmpty() ? nullptr : from[below(int(from.size()))];
    }

    // A control of the window, buttons and click labels more often than the rest.
    QWidget* pickWidget(QWidget* window) {
        QList<QWidget*> widgets{window};
        QList<int> weights{1};
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w->isWindow() || !w->isVisibleTo(window) || w->width() <= 0 || w->height() <= 0)
                continue;
            int weight = 1;
            if (qobject_cast<QAbstractButton*>(w))
                weight = w->isEnabled() ? 6 : 1;
            else if (qobject_cast<ClickLabel*>(w))
                weight = 3;
            else if (qobject_cast<QLineEdit*>(w))
                weight = 2;
            widgets << w;
            weights << weight;
        }
        int total = 0;
        for (int weight : weights)
            total += weight;
        int pick = below(total);
        for (qsizetype k = 0; k < widgets.size(); ++k) {
            if (pick < weights[k])
                return widgets[k];
            pick -= weights[k];
        }
        return window;
    }

    void mouse(const MouseAction& action) {
        QWidget* window = pickWindow();
        if (!window) {
            passTime();
            return;
        }
        QWidget* target = pickWidget(window);
        const QPoint inTarget(below(target->width()), below(target->height()));
        // Inside the window, also where a control reaches past its edge.
        const QPoint inWindow = target->mapTo(window, inTarget);
        const QPoint at(std::clamp(inWindow.x(), 0, window->width() - 1),
                        std::clamp(inWindow.y(), 0, window->height() - 1));
        const bool takesInput = !blocked(window);
        log(QStringLiteral("%1 %2 in %3 at (%4,%5)%6")
                .arg(QLatin1String(action.name), describe(target), describe(window))
                .arg(at.x())
                .arg(at.y())
                .arg(takesInput ? "" : " (blocked)"));
        QWindow* handle = window->windowHandle();
        if (takesInput) {
            pointerWindow_ = window;
            pointerAt_ = at;
            keyRest_ = PointerRests;
        }
        if (action.button == Qt::NoButton)
            QTest::mouseMove(handle, at);
        else if (action.twice)
            QTest::mouseDClick(handle, action.button, {}, at);
        else
            QTest::mouseClick(handle, action.button, {}, at);
    }

    void key() {
        QWindow* handle = QGuiApplication::focusWindow();
        QWidget* owner = nullptr;
        for (QWidget* w : shownWindows())
            if (w->windowHandle() == handle)
                owner = w;
        if (!owner || blocked(owner)) {
            owner = pickWindow();
            if (!owner) {
                passTime();
                return;
            }
            handle = owner->windowHandle();
        }
        Key pressed;
        QString text;
        if (chance(0.6)) {
            const int letter = below(26);
            const bool capital = chance(0.2);
            pressed = {Qt::Key(Qt::Key_A + letter), "",
                       capital ? Qt::ShiftModifier : Qt::NoModifier};
            text = QChar((capital ? 'A' : 'a') + letter);
        } else {
            pressed = otherKeys[below(int(std::size(otherKeys)))];
            text = QString::fromUtf8(pressed.text);
        }
        const bool printable = !text.isEmpty() && text[0].isPrint() && !text[0].isSpace();
        log(QStringLiteral("key %1 in %2")
                .arg(printable ? text : QKeySequence(pressed.key).toString(), describe(owner)));
        const QPointer<QWidget> before = owner->focusWidget();
        QTest::sendKeyEvent(QTest::Click, handle, pressed.key, text, pressed.modifiers);
        noteKeyboardRest(owner, before, pressed.key);
    }

    // A key that moves the focus onto a scene object rests there as the pointer would; one
    // that moves it off the objects leaves the scene as the pointer would.
    // A click from the keyboard on a focused object rests there too. (Keys reach a window
    // that is not active here, as no window manager would let them.)
    void noteKeyboardRest(QWidget* owner, const QPointer<QWidget>& before, Qt::Key key) {
        TopicScreen* screen = run_->topicScreen();
        const bool clicks = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
        if (!screen || owner != screen)
            return;
        const bool moved = screen->focusWidget() != before;
        // In a window that is not the active one the focus moves without a word to anyone.
        if ((!moved && !clicks) || (moved && !screen->isActiveWindow()))
            return;
        const QList<ClickLabel*>& frames = screen->marks().clickFrames();
        const qsizetype now = frames.indexOf(qobject_cast<ClickLabel*>(screen->focusWidget()));
        if (now >= 0)
            keyRest_ = screen->scene().regions[now].index;
        else if (frames.contains(qobject_cast<ClickLabel*>(before.data())))
            keyRest_ = OffTheObjects;
    }

    // The window manager's close box (or Alt+F4) on any window; a window that a modal dialog
    // blocks does not get it.
    void closeWindow() {
        const QList<QWidget*> all = shownWindows();
        if (all.isEmpty()) {
            passTime();
            return;
        }
        QWidget* window = all[below(int(all.size()))];
        if (blocked(window)) {
            log(QStringLiteral("close %1: blocked").arg(describe(window)));
            return;
        }
        log(QStringLiteral("window manager closes %1").arg(describe(window)));
        window->windowHandle()->close();
    }

    void switchMode() {
        TopicScreen* screen = run_->topicScreen();
        if (!screen || !screen->isVisible()) {
            passTime();
            return;
        }
        const int mode = below(ModeButtonCount);
        log(QStringLiteral("mode switch to %1").arg(mode));
        screen->modeSwitch(mode);
    }

    void passTime() {
        const int roll = below(100);
        const int ms = roll < 40   ? 1 + below(40)
                       : roll < 75 ? 40 + below(700)
                       : roll < 95 ? 700 + below(2500)
                                   : 3000 + below(40000);
        log(QStringLiteral("%1 ms pass").arg(ms));
        run_->time.advance(ms);
    }

    void afterStep() {
        // Painting is the slowest part of a step; the windows are painted every few steps.
        ProgramRun::settle(result_.steps % 16 == 0);
        if (TopicScreen* screen = run_->topicScreen())
            if (screen->screenMode() > NoMode)
                modesSeen_.insert({screen->topicIndex(), screen->screenMode()});
        checkTimers();
        checkProgress();
        checkDialogs();
        checkWordLabel();
        checkSomethingTakesInput();
    }

    // Why a timer of this owner must not be running now; empty when it may.
    QString timerMisplaced(const WatchedClock::Owner& owner, int intervalMs) {
        TopicScreen* screen = run_->topicScreen();
        if (owner.screen != screen)
            return QStringLiteral("a %1 ms timer of a topic screen that has closed")
                .arg(intervalMs);
        if (owner.mode == NoMode)
            return {};
        ModeController* mine = screen->controller(owner.mode);
        if (!mine || screen->runningController() != mine)
            return QStringLiteral("a %1 ms timer of mode %2, which has ended (mode %3 runs)")
                .arg(intervalMs)
                .arg(owner.mode)
                .arg(screen->screenMode());
        return {};
    }

    void checkTimers() {
        run_->clock.forEachRunning([this](const WatchedClock::Owner& owner, int intervalMs) {
            if (const QString why = timerMisplaced(owner, intervalMs); !why.isEmpty())
                fail(QStringLiteral("a timer is running: ") + why);
        });
    }

    // Scores stay in their range; a best score never falls, and nothing earned is forgotten,
    // unless the whole record is cleared (a new pupil).
    void checkProgress() {
        const ProgressRecord& now = run_->app.progress;
        bool cleared = true;
        for (int t = 0; t < TopicCount; ++t) {
            cleared = cleared && !now.visited[t] && !now.listenedToWords[t] &&
                      !now.sentencesDone[t] && now.quizBest[t] < 0 && now.writingBest[t] < 0 &&
                      now.testBest[t] < 0;
            const auto inRange = [](int score, int most) { return score >= -1 && score <= most; };
            if (!inRange(now.quizBest[t], MaxRunScore) ||
                !inRange(now.writingBest[t], MaxRunScore) ||
                !inRange(now.testBest[t], testLength(t)))
                fail(QStringLiteral("topic %1: a best score out of range (quiz %2, writing %3, "
                                    "test %4 of %5)")
                         .arg(t)
                         .arg(now.quizBest[t])
                         .arg(now.writingBest[t])
                         .arg(now.testBest[t])
                         .arg(testLength(t)));
        }
        if (!cleared) {
            for (int t = 0; t < TopicCount; ++t) {
                const bool fell = now.quizBest[t] < best_.quizBest[t] ||
                                  now.writingBest[t] < best_.writingBest[t] ||
                                  now.testBest[t] < best_.testBest[t];
                const bool forgot = (best_.visited[t] && !now.visited[t]) ||
                                    (best_.listenedToWords[t] && !now.listenedToWords[t]) ||
                                    (best_.sentencesDone[t] && !now.sentencesDone[t]);
                if (fell || forgot)
                    fail(QStringLiteral("topic %1: a best score fell or progress was forgotten")
                             .arg(t));
            }
        }
        best_ = now;
    }

    // One question at a time; the help screen alone asks one over itself (the language).
    void checkDialogs() {
        QList<QWidget*> dialogs;
        for (QWidget* w : shownWindows())
            if (w->windowType() == Qt::Dialog)
                dialogs << w;
        if (dialogs.size() <= 1)
            return;
        const bool helpAsksLanguage =
            dialogs.size() == 2 &&
            std::any_of(dialogs.begin(), dialogs.end(),
                        [](QWidget* w) { return qobject_cast<Help*>(w); }) &&
            std::any_of(dialogs.begin(), dialogs.end(),
                        [](QWidget* w) { return qobject_cast<LingoSelector*>(w); });
        if (helpAsksLanguage)
            return;
        QStringList names;
        for (QWidget* w : dialogs)
            names << describe(w);
        fail(QStringLiteral("%1 dialogs open: %2").arg(dialogs.size()).arg(names.join(", ")));
    }

    // The region under the pointer in a topic screen, the floating label aside; -1 for none.
    static int regionAt(TopicScreen& screen, QPoint inWindow) {
        QWidget* picture = screen.picture1();
        const QPoint at = picture->mapFrom(&screen, inWindow);
        const QObjectList& children = picture->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            auto* w = qobject_cast<QWidget*>(*it);
            if (!w || w->isWindow() || w == screen.label() || w->isHidden() ||
                w->testAttribute(Qt::WA_TransparentForMouseEvents) || !w->geometry().contains(at))
                continue;
            // A region with an outline takes the pointer only inside it, as Qt does.
            if (!w->mask().isEmpty() && !w->mask().contains(at - w->pos()))
                continue;
            const qsizetype k = screen.marks().clickFrames().indexOf(qobject_cast<ClickLabel*>(w));
            return k >= 0 ? screen.scene().regions[k].index : -1;
        }
        return -1;
    }

    // In Words mode the label shows the word of the region under the pointer, and only then.
    void checkWordLabel() {
        TopicScreen* screen = run_->topicScreen();
        if (!screen || !screen->isVisible() || screen->screenMode() != WordsMode ||
            screen->label()->isHidden())
            return;
        if (keyRest_ == PointerRests && pointerWindow_ != screen)
            return;
        const int region = keyRest_ == PointerRests ? regionAt(*screen, pointerAt_) : keyRest_;
        const QString shown = screen->label()->text().trimmed();
        if (region < 0) {
            fail(QStringLiteral("the word \"%1\" shows while the pointer is on no region")
                     .arg(shown));
            return;
        }
        const std::optional<QString> word =
            wordTable(screen->topicIndex()).entry(screen->words().wordIndexFor(region));
        if (word && !shown.startsWith(word->trimmed()))
            fail(QStringLiteral("the label shows \"%1\" while the pointer is on region %2 (\"%3\")")
                     .arg(shown)
                     .arg(region)
                     .arg(*word));
    }

    // Until the run has ended, the pupil can always act on some window.
    void checkSomethingTakesInput() {
        if (run_->endings)
            return;
        for (QWidget* w : shownWindows())
            if (!blocked(w))
                return;
        fail(QStringLiteral("no window takes input, and the run has not ended"));
    }

    // The pupil can always leave: closing the window on top again and again ends the run.
    void wayOut() {
        for (int attempt = 0; attempt < 12 && !run_->endings && result_.failure.isEmpty();
             ++attempt) {
            QWidget* target = QApplication::activePopupWidget();
            if (!target)
                target = QApplication::activeModalWidget();
            // The index page last: the run ends there.
            const QWidget* indexPage =
                run_->main.hasIndexPage() ? &run_->main.indexPage() : nullptr;
            for (QWidget* w : shownWindows())
                if (!target || target == indexPage)
                    target = w;
            if (!target) {
                fail(QStringLiteral("no window is left, and the run has not ended"));
                return;
            }
            log(QStringLiteral("on the way out, the window manager closes %1")
                    .arg(describe(target)));
            target->windowHandle()->close();
            ++result_.steps;
            afterStep();
            run_->time.advance(100);
            afterStep();
        }
        if (!run_->endings)
            fail(QStringLiteral("closing every window does not end the run"));
    }

    std::mt19937_64 random_;
    const bool trace_ = qEnvironmentVariableIsSet("WORTBLICK_MONKEY_TRACE");
    MonkeyResult result_;
    QStringList steps_;
    std::unique_ptr<ProgramRun> run_;
    long runLength_ = 0;
    long stepsInRun_ = 0;
    QPointer<QWidget> pointerWindow_;
    QPoint pointerAt_;
    // Where the keyboard's focus rests in the scene since the pointer last moved: a region,
    // off the objects, or nowhere (the pointer's place counts).
    static constexpr int PointerRests = -2;
    static constexpr int OffTheObjects = -1;
    int keyRest_ = PointerRests;
    ProgressRecord best_;
    std::set<std::pair<int, int>> modesSeen_;
};

} // namespace

MonkeyResult runMonkey(quint64 seed, long steps) {
    return Monkey(seed).run(steps);
}

} // namespace wortblick::test
