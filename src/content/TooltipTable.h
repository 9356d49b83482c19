#pragma once

#include "platform/Language.h"

#include <QString>
#include <array>
#include <optional>

namespace wortblick {

// One tooltip in the five instruction languages (English, French,
// German, Spanish, Polish). An empty text clears the tooltip. A text may hold %1 (the score)
// and %2 (the number of questions).
struct TooltipRow {
    std::array<const char*, LanguageCount> texts;
    // With no language chosen yet (-1): true takes the English text, false leaves the tooltip
    // as it was.
    bool englishWithoutLanguage = false;

    // nullopt: leave the tooltip as it is.
    std::optional<QString> text(int languageIndex, int score = 0, int outOf = 0) const {
        if (languageIndex < 0 && !englishWithoutLanguage)
            return std::nullopt;
        QString t = QString::fromUtf8(texts[languageIndex < 0 ? 0 : languageIndex]);
        if (t.contains(QLatin1String("%1")))
            t = t.arg(score);
        if (t.contains(QLatin1String("%2")))
            t = t.arg(outOf);
        return t;
    }
};

// The controls of the shell and its dialogs whose tooltips follow the instruction language.
enum class ShellControl {
    MusicButton,
    ReportButton,
    NotesButton,
    ExitButton,
    GetNameLabel,
    GetNameOk,
    GetNameCancel,
    HelpBack,
    HelpNext,
    HelpClose,
    QuizFormNext,
    QuizFormEnd,
    WriterHelp,
    WriterEnd,
    WriterFormNext,
    WriterFormEnd,
};

// The tooltip of a control in one language (0 English ... 4 Polish); German empties them all.
QString shellTooltip(ShellControl control, int languageIndex);
// The tooltip of a topic's title on the index page.
QString topicTitleTooltip(int topicIndex, int languageIndex);

} // namespace wortblick
