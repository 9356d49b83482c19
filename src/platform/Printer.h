#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace wortblick {

// One printed line: its text in a font, starting at a print column. Columns count in average
// character widths of the line's font from the left edge of the printable area; column 1 is
// the edge. An empty text is an empty line of that font's height.
struct PrintLine {
    QString family;
    int pointSize = 12;
    bool bold = false;
    int column = 1;
    QString text;
    bool operator==(const PrintLine&) const = default;
};

// A document of lines, printed from a vertical position down; a long document runs on over
// as many pages as it needs.
struct PrintDocument {
    int topTwips = 0; // where the first line starts, below the top of the printable area
    std::vector<PrintLine> lines;
};

// The printer of the machine, as the program sees it.
class Printer {
  public:
    virtual ~Printer() = default;
    // Shows the print dialog over the owner window and returns at once; `done` runs with true
    // when the user accepted it (the chosen printer and its settings are then the ones used),
    // with false when the user cancelled or no dialog could be shown.
    virtual void showPrintDialog(QWidget* owner, std::function<void(bool accepted)> done) = 0;
    // Prints the document on the chosen printer; false when printing failed (it then stops
    // where it failed).
    virtual bool print(const PrintDocument& document) = 0;
};

} // namespace wortblick
