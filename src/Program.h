#pragma once

#include "app/Main.h"
#include "platform/RealPlatform.h"
#include "state/AppState.h"

#include <QString>
#include <memory>

namespace wortblick {

class Help;
class QtPrinter;
class WorkRecordPrinting;

// The whole program as it runs on this machine: the platform, the run's state, the title and
// index page, and what "Bericht" and "Notizen" open. Those are made when first asked for, not
// before the title shows: the printer (the print system takes milliseconds to answer), the
// name dialog and the help screen.
class Program {
  public:
    explicit Program(const QString& appDir);
    ~Program();

    // Shows the title screen.
    void start() { start_.start(); }

    AppState& app() { return app_; }
    Main& main() { return start_; }

  private:
    WorkRecordPrinting& workRecord();
    Help& help();

    RealPlatform machine_;
    AppState app_;
    Main start_;
    std::unique_ptr<QtPrinter> printer_;
    std::unique_ptr<WorkRecordPrinting> workRecord_;
    std::unique_ptr<Help> help_;
};

} // namespace wortblick
