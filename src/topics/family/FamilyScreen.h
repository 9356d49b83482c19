#pragma once

#include "topic/CommonRoles.h"
#include "topics/CommonTopicScreen.h"
#include "widgets/HoverPicture.h"

#include <array>

class QLabel;
class QRadioButton;

namespace wortblick {

class ClickLabel;
class PictureBox;

// The family tree, seen from Peter, Birgit or Robert: the same person is "sein Bruder",
// "ihr Neffe" or "sein Enkel". In Words mode a chooser panel picks the point of view; the
// sentences walk through the persons one after another, each with its picture and answer.
//
// It supplies its exercise rules and its own word role (the words read from the chosen person),
// sentence role (the persons and their answers on the tree), answer role (who is asked) and
// controls role (the chooser and the persons' names and pictures).
class FamilyScreen : public CommonTopicScreen,
                     private FloatingWord,
                     private SentenceRole,
                     private ClickFrameAnswers,
                     private ControlsRole {
    Q_OBJECT
  public:
    FamilyScreen(AppState& app, TopicHost& host, int topicIndex,
                 std::optional<SceneLayout> scene = std::nullopt);

    enum Person { Peter = 0, Birgit = 1, Robert = 2, RobertAndBaerbel = 3 };

    // The point of view the words are read from (ChosenPerson).
    int chosenPerson() const { return chosenPerson_; }
    // Picks a point of view as the chooser's option buttons do.
    void choosePerson(int person);

    PictureBox* chooser() const { return picture2_; }
    ClickLabel* chooserLabel() const { return label1_; }
    QRadioButton* option(int person) const { return option1_[person]; }
    QWidget* polishPicture() const;
    HoverPicture* polishHover() const { return polishHover_.get(); }
    QLabel* personLabel(int person) const { return personLabel_[person]; }
    QWidget* personPicture(int person) const;
    QLabel* sentenceLabel(int i) const { return sentenceLabel_[i]; }

  private:
    // WordRole
    int wordIndexFor(int region) const override;
    bool clickIgnored(int index) const override;
    // SentenceRole
    void present(int n) override;
    void showLabel(int n) override;
    void withdraw(int n, bool ending) override;
    // AnswerRole
    void questionAsked(int index) override;
    // ControlsRole
    void pointerOverScene() override;
    void applyOwnTooltips(int languageIndex) override;
    int modeTooltipLanguage(int languageIndex) const override;
    void hideOwnControls() override;
    void modeStarted(int mode) override;
    void modeEnded(int mode) override;

    void buildChooser();
    void buildTreeLabels();
    void hidePolishPicture();
    void hidePersons();
    void showPerson(int person);

    int chosenPerson_ = Peter;
    PictureBox* picture2_ = nullptr;
    ClickLabel* label1_ = nullptr;
    PictureBox* polish_ = nullptr;
    std::array<QRadioButton*, 3> option1_{};
    std::array<QLabel*, 3> personLabel_{};
    std::array<PictureBox*, 4> image1_{};
    std::array<QLabel*, 7> sentenceLabel_{};
    // The Polish caption of the chooser, 700 ms after the pointer rests on its heading.
    std::unique_ptr<HoverPicture> polishHover_;
};

} // namespace wortblick
