#pragma once

#include "topic/CommonRoles.h"
#include "topics/CommonTopicScreen.h"

namespace wortblick {

// The body: the swimming trunks have no word of their own, so the quiz takes their click
// region away while it asks; a click there is no answer. When the pupil has missed "sein
// Rücken" three times, the trunks come back with the flashing arrow until the verdict's dialog
// closes, and the quiz gives them back when it ends, whichever way it ends.
//
// It supplies its answer role (the trunks with the back's answer) and its controls role (the
// trunks as the quiz starts and ends).
class BodyScreen : public CommonTopicScreen, private ClickFrameAnswers, private ControlsRole {
    Q_OBJECT
  public:
    BodyScreen(AppState& app, TopicHost& host, int topicIndex,
               std::optional<SceneLayout> scene = std::nullopt);

    // The region of the swimming trunks, and the one whose third miss shows them.
    static constexpr int Trunks = 32;
    static constexpr int Back = 17;

  private:
    // AnswerRole
    void answerRevealed(int index) override;
    void questionClosed(int index) override;
    // ControlsRole
    void hideOwnControls() override;
    void modeStarted(int mode) override;
    void modeEnded(int mode) override;

    void showTrunks(bool shown) const;
};

} // namespace wortblick
