#pragma once

#include "TopicRoles.h"

namespace wortblick {

class SceneMarks;
class Stage;

// The common word role: the floating label just above and right of the pointer.
class FloatingWord : public WordRole {
  public:
    explicit FloatingWord(Stage& stage) : stage_(stage) {}

    bool wordShows(int region) const override;
    void showWord(int region, QPoint at, const QString& word) override;
    void hideWord() override;

  private:
    Stage& stage_;
};

// The common answer role: a pupil answers by clicking the region's click frame.
class ClickFrameAnswers : public AnswerRole {
  public:
    explicit ClickFrameAnswers(const SceneMarks& marks) : marks_(marks) {}

    QWidget* answerControl(int index) const override;

  private:
    const SceneMarks& marks_;
};

// The Words and the Sentences mode, as every topic with words and sentences runs them.
std::unique_ptr<ModeController> makeWordsOrSentences(int mode, Stage& stage);

// The common modes role of the bare topic screen: the Words and the Sentences mode, and no
// controller for the exercises.
class WordsAndSentences : public ModesRole {
  public:
    explicit WordsAndSentences(Stage& stage) : stage_(stage) {}

    std::unique_ptr<ModeController> makeController(int mode) override {
        return makeWordsOrSentences(mode, stage_);
    }

  private:
    Stage& stage_;
};

} // namespace wortblick
