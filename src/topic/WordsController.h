#pragma once

#include "ModeController.h"
#include "platform/Timer.h"

#include <QString>

namespace wortblick {

class Stage;
class WordRole;
struct WordsRules;

// The Words mode: the word of the object under the resting pointer shows, and a left click
// speaks it. The word shows 300 ms after the pointer comes to rest on an object (LabelTimer1);
// a click speaks the word 20 ms later when it shows and 200 ms later when it does not yet
// (SoundTimer1). Leaving the object drops a word sound that has not started. How the word shows,
// and which word a region says, is the topic's word role: the restaurant's menu card shows the
// dish instead of the word.
class WordsController : public ModeController {
  public:
    explicit WordsController(Stage& stage);

    void start() override;
    void stop() override;
    void regionHovered(int region, QPoint at) override;
    void regionClicked(int region, int index) override;
    void pointerLeft() override;

    Timer labelTimer1;
    Timer soundTimer1;

  private:
    void labelStep();
    void soundStep();

    Stage& stage_;
    WordRole& role_;
    const WordsRules& rules_;
    int currentRegion_ = 0;
    int currentWordIndex_ = 0; // the index the word is looked up by (a topic may shift it)
    QPoint hoverAt_;           // twips inside the current region
    QString currentWord_;      // empty for a region without a word entry
    QString soundName_;
};

// The common word label: the floating label just above and right of the pointer, `at` twips
// inside `region`, held inside the scene.
void showFloatingWord(Stage& stage, int region, QPoint at, const QString& word);

} // namespace wortblick
