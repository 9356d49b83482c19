#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace wortblick::test {

// What a monkey run did: the steps taken, and the first broken promise with the steps that
// led to it (empty when every check held).
struct MonkeyResult {
    long steps = 0;
    int runs = 0; // runs of the program, from its title screen to its end
    int topicsOpened = 0;
    int modesStarted = 0;
    QString failure;
    QStringList lastSteps;
};

// Drives whole runs of the program (title screen, index page, topic screens and every mode
// they have, their dialogs, the exit question, the work record and the help screen) with
// seeded random input on the virtual clock, and checks after every step what must always
// hold. The controls are found by walking the widget tree, so screens, modes and dialogs
// added later are driven too. The same seed gives the same run.
MonkeyResult runMonkey(quint64 seed, long steps);

} // namespace wortblick::test
