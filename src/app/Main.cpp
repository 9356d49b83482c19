/*
 * Sets up a run: the constructor installs the dialogs filter on the application, start resets the
 * shared state and shows the title screen, and indexPage builds the page on its first call and
 * then runs onIndexPageMade, which must therefore be set before that call.
 */
#include "Main.h"

#include "IndexPage.h"
#include "Titles.h"
#include "state/AppState.h"

#include <QCoreApplication>

namespace wortblick {

Main::Main(AppState& app, QString appDir, TopicScreenFactory makeTopicScreen)
    : app_(app), appDir_(std::move(appDir)), makeTopicScreen_(std::move(makeTopicScreen)) {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(&dialogsOffTaskbar_);
}

Main::~Main() = default;

IndexPage& Main::indexPage() {
    if (!indexPage_) {
        indexPage_ = std::make_unique<IndexPage>(app_, makeTopicScreen_);
        if (onIndexPageMade)
            onIndexPageMade(*indexPage_);
    }
    return *indexPage_;
}

void Main::start() {
    app_.windowMaximised = false;
    // A trailing slash is added only when missing, so "/wb" becomes "/wb/" and the subfolders join
    // cleanly.
    app_.appDir = appDir_.endsWith('/') ? appDir_ : appDir_ + '/';
    app_.soundsDir = app_.appDir + "Sounds/";
    app_.picturesDir = app_.appDir + "Pictures/";
    app_.applyLanguage(0);
    app_.languageIndex = -1;
    app_.currentTopic = -1;
    app_.reportPending = false;

    app_.languageIndex = app_.platform.languageStore.read();
    // A stored 0 or lower keeps the language 0 applied above.
    if (app_.languageIndex >= 1)
        app_.applyLanguage(app_.languageIndex);

    app_.progress.clear();

    titles_ = std::make_unique<Titles>(app_, [this]() -> IndexPage& { return indexPage(); });
    titles_->timerSetup.start();
    titles_->show();
}

} // namespace wortblick
