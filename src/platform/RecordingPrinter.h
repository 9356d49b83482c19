#pragma once

#include "Printer.h"

#include <vector>

namespace wortblick {

// For tests: answers the print dialog as told and keeps what was printed.
class RecordingPrinter : public Printer {
  public:
    void showPrintDialog(QWidget* owner, std::function<void(bool accepted)> done) override {
        ++dialogsShown;
        lastOwner = owner;
        done(acceptDialog);
    }
    bool print(const PrintDocument& document) override {
        if (failPrinting)
            return false;
        printed.push_back(document);
        return true;
    }

    bool acceptDialog = true;
    bool failPrinting = false;
    int dialogsShown = 0;
    QWidget* lastOwner = nullptr;
    std::vector<PrintDocument> printed;
};

} // namespace wortblick
