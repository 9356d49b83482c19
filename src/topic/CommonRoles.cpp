/*
 * Supplies the shared topic roles: the word shows on the stage's one floating label, answers come
 * through the scene marks' click frames, and the Words and Sentences controllers are built on the
 * stage.
 */
#include "CommonRoles.h"

#include "ModeBar.h"
#include "SceneMarks.h"
#include "SentencesController.h"
#include "Stage.h"
#include "WordsController.h"
#include "widgets/Widgets.h"

#include <QLabel>

namespace wortblick {

// The region is unused: one label serves all regions.
bool FloatingWord::wordShows(int) const {
    return !stage_.label()->isHidden();
}

void FloatingWord::showWord(int region, QPoint at, const QString& word) {
    showFloatingWord(stage_, region, at, word);
}

void FloatingWord::hideWord() {
    stage_.hideLabel();
}

QWidget* ClickFrameAnswers::answerControl(int index) const {
    return marks_.clickFrame(index);
}

std::unique_ptr<ModeController> makeWordsOrSentences(int mode, Stage& stage) {
    switch (mode) {
    case WordsMode:
        return std::make_unique<WordsController>(stage);
    case SentencesMode:
        return std::make_unique<SentencesController>(stage);
    default:
        return nullptr;
    }
}

} // namespace wortblick
