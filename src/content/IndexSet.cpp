/*
 * Parses content-table text into an ascending list of indices without repeats. The text is
 * comma-separated parts, each a number or an inclusive range "a-b"; "-" or blank text means none.
 */
#include "IndexSet.h"

#include <QStringList>
#include <algorithm>

namespace wortblick {

IndexSet IndexSet::parse(const char* text) {
    IndexSet set;
    const QString all = QString::fromLatin1(text).trimmed();
    if (all == QLatin1String("-") || all.isEmpty())
        return set;
    for (const QString& part : all.split(',')) {
        const QStringList ends = part.trimmed().split('-');
        // okLast starts true, so a part with a single number passes the assert without a second
        // value.
        bool okFirst = false, okLast = true;
        const int first = ends.value(0).toInt(&okFirst);
        const int last = ends.size() > 1 ? ends.value(1).toInt(&okLast) : first;
        Q_ASSERT(okFirst && okLast && ends.size() <= 2 && first <= last);
        // "3-4, 12" adds 3, 4 and 12; overlapping parts such as "1-3, 2" are reduced to one copy
        // each by the sort and unique below.
        for (int i = first; i <= last; ++i)
            set.indices_.append(i);
    }
    std::sort(set.indices_.begin(), set.indices_.end());
    set.indices_.erase(std::unique(set.indices_.begin(), set.indices_.end()), set.indices_.end());
    return set;
}

} // namespace wortblick
