#pragma once

#include <QString>

namespace wortblick {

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
