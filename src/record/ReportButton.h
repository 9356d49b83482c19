#pragma once

namespace wortblick {

class AppState;
class IndexPage;
class WorkRecordPrinting;

// Lets the index page's "Bericht" button and its exit question print the work record over
// the page; the page reads the outcome (1 printed or failed, 2 cancelled) when it is over.
void connectWorkRecord(IndexPage& page, WorkRecordPrinting& printing, AppState& app);

} // namespace wortblick
