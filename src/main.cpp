#include "app/AppState.h"
#include "app/Main.h"
#include "platform/LanguageStore.h"
#include "platform/PictureLoader.h"
#include "platform/QtSoundPlayer.h"
#include "platform/RealClock.h"
#include "topic/TopicScreenFactory.h"

#include <QApplication>

using namespace wortblick;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wortblick"));
    QApplication::setOrganizationName(QStringLiteral("Wortblick"));
    // The run ends from the index page only, never because a window closed.
    QApplication::setQuitOnLastWindowClosed(false);

    const QString appDir = QCoreApplication::applicationDirPath() + '/';
    RealClock clock;
    QtSoundPlayer sound{AssetFinder(appDir + "Sounds")};
    PictureLoader pictures{AssetFinder(appDir + "Pictures")};
    SettingsLanguageStore languageStore;
    Platform platform{clock, sound, pictures, languageStore};

    AppState app(platform);
    app.endProgram = [] { QCoreApplication::quit(); };
    Main start(app, appDir, [&app](int topicIndex, TopicHost& host) {
        return makeTopicScreen(app, topicIndex, host);
    });
    start.start();
    return QApplication::exec();
}
