#pragma once

#include "TestPlatform.h"
#include "content/SceneLayout.h"
#include "platform/AssetFinder.h"
#include "platform/LanguageStore.h"
#include "platform/PictureLoader.h"
#include "platform/RecordingSoundPlayer.h"
#include "platform/Twips.h"
#include "platform/VirtualClock.h"
#include "state/AppState.h"
#include "topic/CommonRoles.h"
#include "topic/ModeController.h"
#include "topic/SceneMarks.h"
#include "topic/SentencesController.h"
#include "topic/SentencesDialog.h"
#include "topic/TopicScreen.h"
#include "topic/WordsController.h"
#include "topics/TopicScreenFactory.h"
#include "widgets/Widgets.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

namespace wortblick::test {

// The mode controllers of a screen, made when first asked for.
inline WordsController& wordsOf(TopicScreen& s) {
    return dynamic_cast<WordsController&>(*s.controller(WordsMode));
}
inline SentencesController& sentencesOf(TopicScreen& s) {
    return dynamic_cast<SentencesController&>(*s.controller(SentencesMode));
}

// What shows over the scene besides the mode bar and the click regions: labels, marks,
// frames, pictures.
inline QList<QWidget*> visibleMarks(TopicScreen& s) {
    QList<QWidget*> out;
    for (QWidget* w : s.picture1()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool modeBar = qobject_cast<FaceButton*>(w) || w == s.shape3();
        const QList<ClickLabel*>& frames = s.marks().clickFrames();
        const bool region = std::any_of(frames.begin(), frames.end(),
                                        [w](const ClickLabel* frame) { return frame == w; });
        if (!modeBar && !region && w->isVisibleTo(&s))
            out << w;
    }
    return out;
}

// A mode of a test's own for the modes that have no controller yet: counts what reaches it.
struct ProbeController : ModeController {
    int starts = 0;
    int stops = 0;
    int labelClicks = 0;
    void start() override { ++starts; }
    void stop() override { ++stops; }
    void labelClicked() override { ++labelClicks; }
};

// The common topic screen with one probe shared by the modes that have no controller yet.
class ProbeScreen : public TopicScreen, private ModesRole {
  public:
    ProbeScreen(AppState& app, TopicHost& host, int topicIndex,
                std::optional<SceneLayout> scene = std::nullopt)
        : TopicScreen(app, host, topicIndex, std::move(scene)) {
        supplyRoles({.modes = this});
    }
    ProbeController probe;

  private:
    std::unique_ptr<ModeController> makeController(int mode) override {
        if (auto common = makeWordsOrSentences(mode, *this))
            return common;
        struct Forward : ModeController {
            ModeController& to;
            explicit Forward(ModeController& to) : to(to) {}
            void start() override { to.start(); }
            void stop() override { to.stop(); }
            void labelClicked() override { to.labelClicked(); }
        };
        return std::make_unique<Forward>(probe);
    }
};

// One topic screen on its own, on the virtual clock with the recording sound player, with a
// scene handed in by the test (or none). The index page is not needed: the host does nothing.
struct ScreenFixture : TestPlatform, TopicHost {
    std::unique_ptr<TopicScreen> screen;
    // Controls that a mode shows by itself as it starts (the restaurant's empty dish frame in
    // Words mode): not left over from the mode before.
    QList<QWidget*> standingControls;

    void startTimerSetup() override {}
    void restartMusic() override {}
    void topicClosed() override {}

    // Opens the topic with the scene of that JSON text and lets it enter Words mode.
    TopicScreen& open(int topic, const QByteArray& sceneJson, int language = 0) {
        std::optional<SceneLayout> scene;
        if (!sceneJson.isEmpty()) {
            QString error;
            scene = parseSceneLayout(sceneJson, &error);
            if (!scene)
                qFatal("fixture scene: %s", qPrintable(error));
        }
        return openWith(topic, std::move(scene), language);
    }

    TopicScreen& openWith(int topic, std::optional<SceneLayout> scene, int language = 0) {
        return openScreen(topic, language, [&] {
            TopicWindow* window = makeTopicScreen(app, topic, *this, std::move(scene));
            return static_cast<TopicScreen*>(&window->window());
        });
    }

    // Opens a screen of a class of the test's own, with the scene of that JSON text.
    template <class Screen>
    Screen& openAs(int topic, const QByteArray& sceneJson, int language = 0) {
        QString error;
        std::optional<SceneLayout> scene = parseSceneLayout(sceneJson, &error);
        if (!scene)
            qFatal("fixture scene: %s", qPrintable(error));
        return static_cast<Screen&>(openScreen(
            topic, language, [&] { return new Screen(app, *this, topic, std::move(scene)); }));
    }

    template <class Make> TopicScreen& openScreen(int topic, int language, Make make) {
        app.languageIndex = language;
        app.currentTopic = topic;
        screen.reset(make());
        screen->setMaximised(false);
        screen->show();
        if (!QTest::qWaitForWindowExposed(screen.get()))
            qFatal("topic screen not exposed");
        // Qt drops a pointer movement to where the pointer already is; the screens of earlier
        // tests stood at the same place, so the pointer starts in the scene's far corner.
        QTest::mouseMove(screen->windowHandle(), QPoint(screen->width() - 1, screen->height() - 1));
        screen->startOpeningTimers();
        clock.advance(20);
        return *screen;
    }

    ClickLabel* region(int index) const { return screen->marks().clickFrame(index); }

    // The pointer moves to a place given in pixels (15 twips each) inside a widget of the
    // screen. It moves through the window, as a real pointer does, so that the widget on top
    // at that place gets it and Qt knows where the pointer is when a button goes down.
    void moveTo(QWidget* widget, QPoint pixels) {
        QTest::mouseMove(screen->windowHandle(), widget->mapTo(screen.get(), pixels));
    }
    void moveOver(int index, QPoint pixels) { moveTo(region(index), pixels); }
    void clickOn(int index, QPoint pixels, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(screen->windowHandle(), button, {},
                          region(index)->mapTo(screen.get(), pixels));
    }
    // The pointer moves over the scene where there is no region.
    void moveOverBackground(QPoint pixels) { moveTo(screen->picture1(), pixels); }

    // Switches the mode and checks that nothing of the old one still runs, sounds later or
    // shows over the scene.
    void switchLeavesNothing(int mode) {
        screen->modeSwitch(mode);
        QCOMPARE(clock.runningTimers(), 0);
        const qsizetype heard = sound.played.size();
        clock.advance(60000);
        QCOMPARE(sound.played.size(), heard);
        QVERIFY(!labelShows());
        QList<QWidget*> left = visibleMarks(*screen);
        left.removeIf([this](QWidget* w) { return standingControls.contains(w); });
        QCOMPARE(left, QList<QWidget*>());
    }

    bool labelShows() const { return !screen->label()->isHidden(); }
    QPoint labelAtTwips() const { return twips(screen->label()->pos()); }
    QList<RecordingSoundPlayer::Played> soundsFrom(qint64 ms) const {
        QList<RecordingSoundPlayer::Played> out;
        for (const auto& p : sound.played)
            if (p.atMs >= ms)
                out.append(p);
        return out;
    }
};

} // namespace wortblick::test
