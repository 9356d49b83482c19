/*
 * Builds the running program in member order: platform, run state, then Main with a topic-screen
 * factory. The index page's report and help actions get lazy getters that make their objects on
 * first use.
 */
#include "Program.h"

#include "app/IndexPage.h"
#include "app/ReportButton.h"
#include "help/Help.h"
#include "platform/QtPrinter.h"
#include "record/PrintWorkRecord.h"
#include "topics/TopicScreenFactory.h"

namespace wortblick {

Program::Program(const QString& appDir)
    : machine_(appDir), app_(machine_.platform),
      start_(app_, appDir, [this](int topicIndex, TopicHost& host) {
          return makeTopicScreen(app_, topicIndex, host);
      }) {
    start_.onIndexPageMade = [this](IndexPage& page) {
        connectWorkRecord(page, [this]() -> WorkRecordPrinting& { return workRecord(); });
        page.showHelp = [this] { help().open([] {}); };
    };
}

Program::~Program() = default;

WorkRecordPrinting& Program::workRecord() {
    if (!workRecord_) {
        // The printer is made first because WorkRecordPrinting takes it by reference.
        printer_ = std::make_unique<QtPrinter>();
        workRecord_ = std::make_unique<WorkRecordPrinting>(app_, *printer_);
    }
    return *workRecord_;
}

Help& Program::help() {
    if (!help_)
        help_ = std::make_unique<Help>(app_);
    return *help_;
}

} // namespace wortblick
