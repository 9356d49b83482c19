#pragma once

#include "topic/CommonRoles.h"
#include "topics/CommonTopicScreen.h"

#include <QMap>

namespace wortblick {

class ClickLabel;

// The shopping street: a shop is named by its sign over the shop front instead of the word
// label, when the pupil points at it, when a sentence is about it, when it is clicked in the
// quiz and when the quiz or the writing exercise shows the answer. A click on a sign is a
// click on its shop.
//
// It supplies its own word role (the signs), sentence role (the sign of the shop a sentence is
// about), answer role (the signs of the shops clicked and shown) and controls role.
class ShopsScreen : public CommonTopicScreen,
                    private WordRole,
                    private SentenceRole,
                    private ClickFrameAnswers,
                    private ControlsRole {
    Q_OBJECT
  public:
    ShopsScreen(AppState& app, TopicHost& host, int topicIndex,
                std::optional<SceneLayout> scene = std::nullopt);

    // The sign (Label1) of a shop, or nullptr for an index without a shop.
    ClickLabel* sign(int shop) const { return signs_.value(shop); }
    void hideAllSigns();

  private:
    // WordRole
    bool wordShows(int region) const override;
    void showWord(int region, QPoint at, const QString& word) override;
    void hideWord() override;
    // SentenceRole
    void present(int n) override;
    void showLabel(int n) override;
    void withdraw(int n, bool ending) override;
    // AnswerRole
    void answerClicked(int region) override;
    void answerRevealed(int index) override;
    void questionClosed(int index) override;
    // ControlsRole
    void hideOwnControls() override;

    void showSign(int shop);

    QMap<int, ClickLabel*> signs_;
};

} // namespace wortblick
