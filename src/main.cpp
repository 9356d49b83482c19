#include "Program.h"
#include "platform/ContentFolder.h"

#include <QApplication>

using namespace wortblick;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wortblick"));
    QApplication::setOrganizationName(QStringLiteral("Wortblick"));
    // The run ends from the index page only, never because a window closed.
    QApplication::setQuitOnLastWindowClosed(false);

    Program program(contentFolder(QCoreApplication::applicationDirPath()));
    // exit(), not quit(): quit() first asks every window to close, and the index page keeps
    // its window while the run ends.
    program.app().endProgram = [] { QCoreApplication::exit(0); };
    program.start();
    return QApplication::exec();
}
