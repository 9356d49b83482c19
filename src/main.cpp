#include "app/Main.h"
#include "app/IndexPage.h"
#include "app/ReportButton.h"
#include "help/Help.h"
#include "platform/QtPrinter.h"
#include "platform/ContentFolder.h"
#include "platform/RealPlatform.h"
#include "record/PrintWorkRecord.h"
#include "state/AppState.h"
#include "topics/TopicScreenFactory.h"

#include <QApplication>

using namespace wortblick;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wortblick"));
    QApplication::setOrganizationName(QStringLiteral("Wortblick"));
    // The run ends from the index page only, never because a window closed.
    QApplication::setQuitOnLastWindowClosed(false);

    const QString appDir = contentFolder(QCoreApplication::applicationDirPath());
    RealPlatform machine(appDir);
    AppState app(machine.platform);
    // exit(), not quit(): quit() first asks every window to close, and the index page keeps
    // its window while the run ends.
    app.endProgram = [] { QCoreApplication::exit(0); };
    Main start(app, appDir, [&app](int topicIndex, TopicHost& host) {
        return makeTopicScreen(app, topicIndex, host);
    });
    // "Bericht" and the exit question print the work record; "Notizen" opens the help.
    QtPrinter printer;
    WorkRecordPrinting workRecord(app, printer);
    Help help(app);
    start.onIndexPageMade = [&](IndexPage& page) {
        connectWorkRecord(page, workRecord);
        page.showHelp = [&help] { help.open([] {}); };
    };
    start.start();
    return QApplication::exec();
}
