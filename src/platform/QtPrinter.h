#pragma once

#include "Printer.h"

#include <QPrinter>

namespace wortblick {

// The printer on Qt: the system's print dialog (which also offers printing to a PDF file, the
// record on a machine without a printer) and painting lines at their columns.
class QtPrinter : public Printer {
  public:
    QtPrinter();
    void showPrintDialog(QWidget* owner, std::function<void(bool accepted)> done) override;
    bool print(const PrintDocument& document) override;

    // The printer the dialog chooses and prints on (a test may point it at a PDF file).
    QPrinter& printer() { return printer_; }

  private:
    QPrinter printer_;
};

// Paints a document on any paint device that can start new pages (a printer, a PDF writer).
// Returns false when painting could not start or a new page could not be begun.
bool paintDocument(QPagedPaintDevice& device, const PrintDocument& document);

} // namespace wortblick
