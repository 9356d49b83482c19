#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

namespace wortblick {

// Where the sentence label goes in a topic whose sentences have frames.
struct FrameLabelRule {
    int rightEdge = 13890; // twips: the label's right edge is held here
    int aboveFrame = 420;  // the label's Top is this far above the frame's Top
};
const FrameLabelRule& frameLabelRule(int topicIndex);
// A few sentences keep their label at a fixed Top instead of above their frame.
std::optional<int> fixedSentenceLabelTop(int topicIndex, int sentence);

// The sentence panel (Picture2 holding Picture3) of a topic whose sentences have pictures.
struct SentencePanel {
    QSize size;                        // twips
    int left = -1;                     // inside the scene; -1: centred on the normal window width
    QRect picture;                     // Picture3 inside the panel
    int labelTop = 0;                  // the sentence label's Top
    bool labelCentredOnWindow = false; // else centred under the panel
    bool labelRightEdgeHeld = false;   // the label's right edge is held at 13890

    int leftInScene() const;
};
std::optional<SentencePanel> sentencePanel(int topicIndex);

// An overlay picture that a frame-style topic shows with one sentence. It is a control of the
// topic's scene file (a picture box with its own picture) and is hidden when its sentence goes.
struct SentenceOverlay {
    enum class ShownBy { Presentation, LabelStep };
    int sentence;
    QString control;
    ShownBy shownBy;
    bool replacesFrame; // the sentence's frame stays hidden; the label still follows its measures
};
QList<SentenceOverlay> sentenceOverlays(int topicIndex);

// The delay between the sentence label and its sound.
int sentenceSoundDelayMs(int topicIndex);
// Whether the Menu button stays usable while the Sentences dialog is up.
bool menuStaysEnabledDuringDialog(int topicIndex);

} // namespace wortblick
