/*
 * Puts one sentence on the common topic screen in two stages: present() shows the panel picture or
 * the sentence's frame with its overlays, showLabel() later writes the label and places it, and
 * withdraw() takes both away again. Each of the three takes the picture route only when the topic
 * is picture-style and the scene has Picture2, so all three make the same choice for a sentence.
 */
#include "SentencePresentation.h"

#include "SceneMarks.h"
#include "SentencesTables.h"
#include "Stage.h"
#include "TopicTables.h"
#include "content/SceneLayout.h"
#include "content/Vocabulary.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"
#include "state/AppState.h"
#include "widgets/PageScale.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/Widgets.h"

#include <QLabel>

namespace wortblick {

namespace {
// Below this Top a label above its frame would leave the scene: it goes under the frame.
const int lowestTopAboveFrame = 290;
const int gapBelowFrame = 30;
const int labelLeftMin = 30;
// Twips; with labelRightEdgeHeld a panel label's right edge may not pass this, so a 1200-wide
// label gets a Left of at most 12690.
const int panelLabelRightEdge = 13890;
} // namespace

SentencePresentation::SentencePresentation(Stage& stage, SceneMarks& marks)
    : stage_(stage), marks_(marks) {}

void SentencePresentation::present(int n) {
    const TopicInfo& topic = stage_.topic();
    if (topic.sentenceStyle == SentenceStyle::Picture && marks_.picture2()) {
        marks_.picture3()->setPicture(
            stage_.app().platform.pictures.load(topic.sentencePicture(n)));
        marks_.picture2()->show();
        return;
    }
    bool frameReplaced = false;
    // Every overlay of sentence n is checked: one that replaces the frame keeps the frame hidden,
    // even if that overlay itself only appears at the label step.
    for (const SentenceOverlay& o : stage_.profile().sentenceOverlays) {
        if (o.sentence != n)
            continue;
        frameReplaced = frameReplaced || o.replacesFrame;
        if (QWidget* overlay = marks_.overlay(o.control);
            overlay && o.shownBy == SentenceOverlay::ShownBy::Presentation)
            overlay->show();
    }
    if (QWidget* frame = marks_.shape1(n); frame && !frameReplaced)
        frame->show();
}

void SentencePresentation::showLabel(int n) {
    QLabel* label = stage_.label();
    // A two-line sentence gets its blanks before the first and after the second line.
    label->setText(QLatin1Char(' ') + stage_.profile().sentences.value(n) + QLatin1Char(' '));
    // The hint is taken back to unscaled pixels, so the height compares with px(LabelHeight) and
    // the width converts to twips at the base scale.
    const QSize hint = PageScale::unscaled(label, label->sizeHint());
    label->resize(hint.width(), qMax(hint.height(), px(LabelHeight)));
    const int width = twips(PageScale::baseGeometry(label).width());
    if (stage_.topic().sentenceStyle == SentenceStyle::Picture && marks_.picture2())
        placeUnderPanel(width);
    else
        placeByFrame(n, width);
    // Overlays marked LabelStep appear with the label, after those that present() showed.
    for (const SentenceOverlay& o : stage_.profile().sentenceOverlays)
        if (QWidget* overlay = marks_.overlay(o.control);
            overlay && o.sentence == n && o.shownBy == SentenceOverlay::ShownBy::LabelStep)
            overlay->show();
    label->show();
    label->raise();
}

void SentencePresentation::placeByFrame(int n, int width) {
    const int topic = stage_.topicIndex();
    const SceneFrame* frame = stage_.scene().sentenceFrame(n);
    // A topic without its scene yet has no frames: the label then stands centred at the top.
    const QRect f = frame ? frame->rect
                          : QRect(0, lowestTopAboveFrame + LabelHeight, placement::NormalWidth, 1);
    const FrameLabelRule& rule = stage_.profile().frameLabelRule;
    // Centred on the frame, then pushed left to hold the right edge at rule.rightEdge and right to
    // keep labelLeftMin: a 3000-wide frame at 2000 with a 1200-wide label gives 2000 + 1500 - 600
    // = 2900.
    int left = f.left() + f.width() / 2 - width / 2;
    if (left > rule.rightEdge - width)
        left = rule.rightEdge - width;
    if (left < labelLeftMin)
        left = labelLeftMin;
    // A fixed Top wins over the one above the frame, but both pass the same check: a frame at 600
    // with aboveFrame 420 gives 180, under 290, so the label goes to 600 + frame height + 30.
    int top = fixedSentenceLabelTop(topic, n).value_or(f.top() - rule.aboveFrame);
    if (top < lowestTopAboveFrame)
        top = f.top() + f.height() + gapBelowFrame;
    stage_.label()->move(px(QPoint(left, top)));
}

void SentencePresentation::placeUnderPanel(int width) {
    // Needs the profile to hold a panel; only picture-style topics with Picture2 reach here.
    const SentencePanel panel = *stage_.profile().sentencePanel;
    int left = 0;
    if (panel.labelCentredOnWindow) {
        left = (placement::NormalWidth - width) / 2;
    } else {
        left = panel.leftInScene() + panel.size.width() / 2 - width / 2;
    }
    if (panel.labelRightEdgeHeld && left > panelLabelRightEdge - width)
        left = panelLabelRightEdge - width;
    stage_.label()->move(px(QPoint(left, panel.labelTop)));
}

void SentencePresentation::withdraw(int n, bool ending) {
    // The frame and all of n's overlays are hidden whichever step showed them; the label is left
    // to the caller.
    if (QWidget* frame = marks_.shape1(n))
        frame->hide();
    for (const SentenceOverlay& o : stage_.profile().sentenceOverlays)
        if (QWidget* overlay = marks_.overlay(o.control); overlay && o.sentence == n)
            overlay->hide();
    if (ending && marks_.picture2())
        marks_.picture2()->hide();
}

} // namespace wortblick
