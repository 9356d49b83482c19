#pragma once

#include "platform/Printer.h"
#include "state/ProgressRecord.h"

#include <QDate>
#include <QLocale>

namespace wortblick {

// The printed work record of a run: the heading, the date and the pupil's name, then for every
// opened topic (in TopicIndex order) its title and what was done, with the best scores.
PrintDocument workRecord(const ProgressRecord& progress, const QString& pupilName,
                         const QDate& date, const QLocale& locale = QLocale::system());

} // namespace wortblick
