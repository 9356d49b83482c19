#pragma once

#include "TestPlatform.h"
#include "app/IndexPage.h"
#include "app/Main.h"
#include "app/Titles.h"
#include "platform/AssetFinder.h"
#include "platform/LanguageStore.h"
#include "platform/PictureLoader.h"
#include "platform/RecordingSoundPlayer.h"
#include "platform/VirtualClock.h"
#include "state/AppState.h"
#include "topic/TopicScreen.h"
#include "topics/TopicScreenFactory.h"
#include "widgets/Widgets.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace wortblick::test {

// A whole run of the program on the virtual clock, with the recording sound player, an
// empty Pictures folder and the remembered language in memory.
struct Harness : TestPlatform {
    int endings = 0;
    Main main{app, dir.path(),
              [this](int topic, TopicHost& host) { return makeTopicScreen(app, topic, host); }};

    explicit Harness(int rememberedLanguage = -1) {
        languageStore.stored = rememberedLanguage;
        app.endProgram = [this] { ++endings; };
    }

    // Starts the run and presses "Beginnen" once it shows.
    IndexPage& startToIndexPage() {
        main.start();
        clock.advance(6810);
        main.titles().command1()->click();
        return main.indexPage();
    }

    TopicScreen* topicScreen() {
        auto* window = main.indexPage().topicScreen();
        return window ? static_cast<TopicScreen*>(&window->window()) : nullptr;
    }

    // Lets Qt delete what was handed to deleteLater.
    static void flushDeletes() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace wortblick::test
