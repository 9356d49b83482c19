/*
 * Hides the swimming trunks' answer control when the quiz starts, shows it while the back's answer
 * is revealed, and hides it again when that question closes. It shows the trunks once more when
 * the quiz ends or another mode takes over.
 */
#include "BodyScreen.h"

#include "topic/ModeBar.h"

namespace wortblick {

BodyScreen::BodyScreen(AppState& app, TopicHost& host, int topicIndex,
                       std::optional<SceneLayout> scene)
    : CommonTopicScreen(app, host, topicIndex, std::move(scene)), ClickFrameAnswers(marks()) {
    supplyRoles({.answers = this, .controls = this});
}

void BodyScreen::showTrunks(bool shown) const {
    // answerControl gives null when the scene has no trunks region, and then nothing is shown or
    // hidden.
    if (QWidget* trunks = ClickFrameAnswers::answerControl(Trunks))
        trunks->setVisible(shown);
}

void BodyScreen::modeStarted(int mode) {
    if (mode == QuizMode)
        showTrunks(false);
}

void BodyScreen::answerRevealed(int index) {
    if (screenMode() == QuizMode && index == Back)
        showTrunks(true);
}

void BodyScreen::questionClosed(int index) {
    if (screenMode() == QuizMode && index == Back)
        showTrunks(false);
}

// The quiz ended by itself ("Beenden" on its last dialog)...
void BodyScreen::modeEnded(int mode) {
    if (mode == QuizMode)
        showTrunks(true);
}

// ...or another mode takes over.
void BodyScreen::hideOwnControls() {
    showTrunks(true);
}

} // namespace wortblick
