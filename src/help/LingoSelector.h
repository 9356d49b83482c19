#pragma once

#include "widgets/Dialog.h"

#include <functional>

namespace wortblick {

class AppState;
class FaceButton;
class LanguageBox;

// The language selector, asked for when the help screen opens and no instruction language
// has been chosen yet. Modal but not blocking: ask() returns at once, and `done` runs once
// the selector has hidden itself, with 1 after a language was chosen (and applied and
// remembered) or 2 after "Cancel" (the language stays unchosen).
class LingoSelector : public AnsweredOnce<Dialog, int> {
    Q_OBJECT
  public:
    explicit LingoSelector(AppState& app);

    void ask(std::function<void(int result)> done);

    LanguageBox* languageBox() const { return languageBox_; }
    FaceButton* comCancel() const { return comCancel_; }

  private:
    AppState& app_;
    LanguageBox* languageBox_;
    FaceButton* comCancel_;
};

} // namespace wortblick
