/*
 * Gives the index page its print hook. The work record's result is stored in AppState's
 * dialogResult before the page's completion runs.
 */
#include "ReportButton.h"

#include "PrintWorkRecord.h"
#include "app/AppState.h"
#include "app/IndexPage.h"

namespace wortblick {

void connectWorkRecord(IndexPage& page, WorkRecordPrinting& printing, AppState& app) {
    page.printWorkRecord = [&page, &printing, &app](std::function<void()> done) {
        printing.printWorkRecord(&page, [&app, done = std::move(done)](int result) {
            app.dialogResult = result;
            done();
        });
    };
}

} // namespace wortblick
