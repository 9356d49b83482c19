#pragma once

namespace wortblick {

class IndexPage;
class WorkRecordPrinting;

// Lets the index page's "Bericht" button and its exit question print the work record over
// the page; the page learns whether it was printed (false when the name or the print dialog
// was cancelled).
void connectWorkRecord(IndexPage& page, WorkRecordPrinting& printing);

} // namespace wortblick
