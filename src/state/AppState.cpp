/*
 * Holds each screen's tooltip applier and the current tooltip language, and runs every applier
 * when a valid language is applied.
 */
#include "state/AppState.h"

#include <algorithm>

namespace wortblick {

void AppState::registerTooltips(QObject* owner, TooltipApplier apply) {
    tooltipAppliers_.emplace_back(owner, std::move(apply));
}

void AppState::unregisterTooltips(QObject* owner) {
    std::erase_if(tooltipAppliers_, [owner](const auto& entry) { return entry.first == owner; });
}

void AppState::applyLanguage(int languageIndex) {
    // An index outside 0 to 4 changes neither the language nor any tooltip.
    if (languageIndex < 0 || languageIndex > 4)
        return;
    tooltipLanguage_ = languageIndex;
    for (const auto& entry : tooltipAppliers_)
        entry.second(languageIndex);
}

} // namespace wortblick
