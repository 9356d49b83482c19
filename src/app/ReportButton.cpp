/*
 * Sets the page's printWorkRecord to fetch the printing object on every call and to pass `done`
 * true only when its integer result is 1.
 */
#include "ReportButton.h"

#include "IndexPage.h"
#include "record/PrintWorkRecord.h"

namespace wortblick {

void connectWorkRecord(IndexPage& page, std::function<WorkRecordPrinting&()> printing) {
    // The page is captured by reference and must outlive the handler stored in it.
    page.printWorkRecord =
        [&page, printing = std::move(printing)](std::function<void(bool printed)> done) {
            printing().printWorkRecord(&page,
                                       [done = std::move(done)](int result) { done(result == 1); });
        };
}

} // namespace wortblick
