#pragma once

#include <QWidget>
#include <array>

class QPushButton;

namespace wortblick {

class AppState;
class ClickLabel;

// The five flag buttons with their names under them ("English" ... "Polski"), on a white box.
// A flag or the name under it chooses that language.
class LanguageBox : public QWidget {
    Q_OBJECT
  public:
    LanguageBox(QWidget* parent, int heightTwips);

    QPushButton* flag(int languageIndex) const { return flags_[languageIndex]; }
    ClickLabel* languageLabel(int languageIndex) const { return labels_[languageIndex]; }

  signals:
    void chosen(int languageIndex);

  private:
    std::array<QPushButton*, 5> flags_{};
    std::array<ClickLabel*, 5> labels_{};
};

// Makes language n the instruction language: remembers it for the next start (a store that
// cannot be written is no hindrance: the choice holds for the run, and languageSaved says so)
// and sets every tooltip of the shell, with the hourglass
// pointer on `busy` meanwhile.
void chooseLanguage(AppState& app, int languageIndex, QWidget* busy);

} // namespace wortblick
