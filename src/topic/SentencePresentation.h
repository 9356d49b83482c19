#pragma once

#include "TopicRoles.h"

namespace wortblick {

class SceneMarks;
class Stage;

// How a sentence shows on the common topic screen: with its frame (and the overlays shown with
// it) or its picture in the sentence panel, and written in the floating label: the common
// sentence role. A topic with a presentation of its own may build on it.
class SentencePresentation : public SentenceRole {
  public:
    SentencePresentation(Stage& stage, SceneMarks& marks);

    // The frame (and the overlays shown with it) or the picture of sentence n.
    void present(int n) override;
    // The sentence in the label, placed by its frame or under the panel.
    void showLabel(int n) override;
    // Hides what sentence n showed; at the end of the chain also the panel.
    void withdraw(int n, bool ending) override;

  private:
    void placeByFrame(int n, int width);
    void placeUnderPanel(int width);

    Stage& stage_;
    SceneMarks& marks_;
};

} // namespace wortblick
