#pragma once

#include "topics/CommonTopicScreen.h"
#include "widgets/HoverPicture.h"

#include <array>
#include <memory>

namespace wortblick {

class ClickLabel;

// Seasons, months, days and dates: four groups of words, each under its heading on the scene.
// The quiz remarks on a click in another group than the asked word's, and the writing exercise
// leads each word in by its group. With Polish the months heading shows its Polish word as a
// picture instead of a tooltip.
// It supplies its exercise rules and the controls role of its headings.
class SeasonsScreen : public CommonTopicScreen, private ControlsRole {
    Q_OBJECT
  public:
    SeasonsScreen(AppState& app, TopicHost& host, int topicIndex,
                  std::optional<SceneLayout> scene = std::nullopt);

    // Label1 "Die Monate:", Label2 "Die Tage:", Label3 "Das Datum:", Label4 "Die  Jahreszeiten:".
    ClickLabel* heading(int n) const { return label_[n - 1]; }
    QWidget* monthsPolish() const { return monthsPolish_; }

  private:
    void applyOwnTooltips(int languageIndex) override;
    void pointerOverScene() override;

    std::array<ClickLabel*, 4> label_{};
    QWidget* monthsPolish_ = nullptr;
    std::unique_ptr<HoverPicture> polishHover_;
};

} // namespace wortblick
