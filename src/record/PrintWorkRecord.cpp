/*
 * Chains the name dialog, the print dialog and printing through callbacks, each answer starting
 * the next step. Cancelling either dialog ends the chain early with done. The name is stored in
 * AppState before the print dialog opens, so the record prints it.
 */
#include "PrintWorkRecord.h"

#include "GetName.h"
#include "WorkRecord.h"
#include "content/TooltipTable.h"
#include "platform/Printer.h"
#include "state/AppState.h"
#include "widgets/Widgets.h"

namespace wortblick {

namespace {
// The name question's tooltip, set just before the dialog shows: it says "tu" in Spanish
// where the tooltip table says "su".
void setNameTooltip(GetName& dialog, int languageIndex) {
    // One text per language index, with empty ones for German and Polish. When text() gives no
    // value, the tooltip from the dialog's own table stays.
    static const TooltipRow tip = {
        {" What is your name? ", " Comment t'appelles-tu? ", "", " Cuál es tu nombre? ", ""}};
    if (const std::optional<QString> text = tip.text(languageIndex))
        dialog.label1()->setToolTip(*text);
}
} // namespace

WorkRecordPrinting::WorkRecordPrinting(AppState& app, Printer& printer)
    : app_(app), printer_(printer), getName_(std::make_unique<GetName>(app)) {}

WorkRecordPrinting::~WorkRecordPrinting() = default;

void WorkRecordPrinting::printWorkRecord(QWidget* owner, std::function<void(int)> done) {
    setNameTooltip(*getName_, app_.languageIndex);
    getName_->ask([this, owner, done = std::move(done)](int result, const QString& name) {
        // Any result above 1, which is Cancel or a window close, passes straight through.
        if (result > 1) {
            done(result);
            return;
        }
        app_.pupilName = name;
        askPrinter(owner, done);
    });
}

void WorkRecordPrinting::askPrinter(QWidget* owner, std::function<void(int)> done) {
    printer_.showPrintDialog(owner, [this, done = std::move(done)](bool accepted) {
        if (!accepted) {
            done(2);
            return;
        }
        // done(1) follows whether print() succeeds or not, so reportPending alone records the
        // failure.
        if (printer_.print(workRecord(app_.progress, app_.pupilName, today())))
            app_.reportPending = false;
        done(1);
    });
}

} // namespace wortblick
