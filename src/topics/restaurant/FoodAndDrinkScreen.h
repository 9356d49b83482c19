#pragma once

#include "MenuCard.h"
#include "topics/CommonTopicScreen.h"
#include "widgets/HoverPicture.h"

#include <array>
#include <memory>

class QLabel;

namespace wortblick {

class ClickLabel;
class PictureBox;

// The restaurant. In Words mode the pupil reads a menu card on a plain page: its entries are
// the click regions, and pointing at a dish shows its picture in the dish frame. The quiz and
// the test are played on the restaurant scene, on quiz regions of their own (QuizFrame), with
// the menu put away; the writing exercise lays each dish on a table set for one.
//
// It supplies its exercise rules, the menu card's word role (MenuWords), its answer role (the
// quiz regions, the dish being written) and its controls role (the card, the quiz regions, the
// dish frame and the Polish headings as the modes start and end).
class FoodAndDrinkScreen : public CommonTopicScreen,
                           public DishFrame,
                           private AnswerRole,
                           private ControlsRole {
    Q_OBJECT
  public:
    FoodAndDrinkScreen(AppState& app, TopicHost& host, int topicIndex,
                       std::optional<SceneLayout> scene = std::nullopt);

    // The picture the scene area shows in a mode: the blank page in Words mode, the laid table
    // in Writing mode, the restaurant otherwise.
    QString scenePictureFor(int mode) const;
    const QString& scenePicture() const { return scenePicture_; }

    ClickLabel* menuEntry(int index) const;
    ClickLabel* quizFrame(int index) const;
    // Picture5, the dish frame, and Picture4 inside it; the dish shown, or -1.
    QWidget* dishFrame() const { return picture5_; }
    PictureBox* dishBox() const { return picture4_; }
    int dishShown() const override { return dish_; }
    // The Polish words of the headings "Frühstück" (36) and "Kleingerichte" (37).
    QLabel* polishHeading(int entry) const;

    void showDish(int dish) override;
    void clearDish() override;
    // Empties the dish frame and hides it.
    void putDishAway();
    bool pointerOnPolishHeading(int entry, QPoint at) override;
    void stopPolishCountdown() override;

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    // AnswerRole
    void questionAsked(int index) override;
    void questionClosed(int index) override;
    QWidget* answerControl(int index) const override;
    // ControlsRole
    void applyOwnTooltips(int languageIndex) override;
    void hideOwnControls() override;
    void modeStarted(int mode) override;
    void modeEnded(int mode) override;
    void pointerOverScene() override;

    void buildMenuCard();
    void buildQuizFrames();
    void buildDishFrame();
    void buildPolishHeadings();
    void loadScenePicture(int mode);
    void placeDishFrame(QPoint at);
    void hidePolishHeadings();

    QString scenePicture_;
    std::array<ClickLabel*, 36> quizFrame_{};
    QWidget* picture5_ = nullptr;
    PictureBox* picture4_ = nullptr;
    int dish_ = -1;
    std::array<QLabel*, 2> polish_{};
    // TimerLabel: the Polish heading 700 ms after the pointer rests on it.
    std::array<std::unique_ptr<HoverPicture>, 2> polishHover_;
    MenuWords menuWords_;
};

} // namespace wortblick
