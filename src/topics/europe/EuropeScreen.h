#pragma once

#include "topics/CommonTopicScreen.h"

#include <memory>

namespace wortblick {

// Where Europe's dialogs stand, in twips on the screen.
namespace europe {
// While its mode runs, the dialog of the Sentences, the quiz's dialog and the writing dialog
// stand this far left of the screen's centre (the Sentences dialog until it places itself).
inline constexpr int DialogShiftLeft = 600;
// The left edge of a dialog `dialogWidth` wide standing so on a screen `screenWidth` wide.
int dialogLeft(int screenWidth, int dialogWidth);
// The top the writing dialog is given at every mode switch: 7110 below the top of the scene
// picture, or 1980 above the screen's bottom when the picture's top + 8760 lies below it.
// (Each word then places the dialog below the scene again.)
int writerTopAtModeSwitch(int screenHeight, int pictureTop);
} // namespace europe

// The map of Europe: its mode bar stands at the right edge, and its dialogs are moved across
// the screen by the mode switch: centred again at every switch, then the running mode's
// dialog stands left of the centre.
class EuropeScreen : public CommonTopicScreen {
    Q_OBJECT
  public:
    EuropeScreen(AppState& app, TopicHost& host, int topicIndex,
                 std::optional<SceneLayout> scene = std::nullopt);
    ~EuropeScreen() override;

  private:
    class DialogPlaces;
    std::unique_ptr<DialogPlaces> dialogPlaces_;
};

} // namespace wortblick
