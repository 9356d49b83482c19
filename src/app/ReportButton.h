#pragma once

#include <functional>

namespace wortblick {

class IndexPage;
class WorkRecordPrinting;

// Lets the index page's "Bericht" button and its exit question print the work record over
// the page; the page learns whether it was printed (false when the name or the print dialog
// was cancelled). `printing` is asked for when the record is first printed, so that it may be
// made then.
void connectWorkRecord(IndexPage& page, std::function<WorkRecordPrinting&()> printing);

} // namespace wortblick
