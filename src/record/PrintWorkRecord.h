#pragma once

#include <QDate>
#include <functional>
#include <memory>

class QWidget;

namespace wortblick {

class AppState;
class GetName;
class Printer;

// "Bericht": asks the pupil's name, shows the print dialog over the owner window and prints
// the work record. Nothing blocks; `done` runs at the end with 1 when the name was given and
// the print dialog accepted, 2 when either was cancelled or no print dialog could be shown.
// A completed printout clears reportPending; a printer that fails leaves it set (and still
// answers 1, so the "New user?" question comes as after a printout).
class WorkRecordPrinting {
  public:
    WorkRecordPrinting(AppState& app, Printer& printer);
    ~WorkRecordPrinting();

    void printWorkRecord(QWidget* owner, std::function<void(int dialogResult)> done);

    GetName& getName() { return *getName_; }
    // Today, for the record's date (tests fix it).
    std::function<QDate()> today = [] { return QDate::currentDate(); };

  private:
    void askPrinter(QWidget* owner, std::function<void(int)> done);

    AppState& app_;
    Printer& printer_;
    std::unique_ptr<GetName> getName_;
};

} // namespace wortblick
