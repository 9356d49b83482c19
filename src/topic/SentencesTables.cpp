/*
 * Per-topic tables for the Sentences mode, each read by a lookup that scans its rows in order and
 * falls back to a common value for topics not listed. Frame topics get a label rule, a few fixed
 * label Tops and their overlays; picture topics get a sentence panel; two small lists set the
 * sound delay and which topics keep Menu usable.
 */
#include "SentencesTables.h"

#include "widgets/ScreenPlacement.h"

#include "content/Topic.h"

#include <algorithm>
#include <iterator>

namespace wortblick {

namespace {

struct FrameLabelRow {
    Topic topic;
    FrameLabelRule rule;
};
// Rules as {rightEdge, aboveFrame} in twips; all other topics use the defaults 13890 and 420.
const FrameLabelRow frameLabelRows[] = {
    {Shops, {13905, 420}},
    {Town, {13905, 420}},
    {House, {13890, 480}},
    {DepStore, {13890, 480}},
};

struct FixedTop {
    Topic topic;
    int sentence;
    int top;
};
// Rows are {topic, sentence, Top}; all three Tops are at least 290, so placeByFrame never moves
// these labels under their frame.
const FixedTop fixedTops[] = {{Shops, 1, 3600}, {Shops, 2, 1200}, {Town, 5, 660}};

// The panel sizes come in a few families; the label rows and centring differ per topic.
const QSize tallPanel(4350, 3210);
const QRect tallPicture(120, 120, 4080, 2940);
const QSize smallPanel(3615, 2655);
const QRect smallPicture(360, 240, 2880, 2100);

// Rows are {size, left, picture, labelTop, labelCentredOnWindow, labelRightEdgeHeld}; only Farm
// sets a left, and only Numbers holds the label's right edge.
struct PanelRow {
    Topic topic;
    SentencePanel panel;
};
// clang-format off
const PanelRow panelRows[] = {
    {Pets,        {QSize(4020, 2970), -1, QRect(120, 120, 3750, 2700), 5700, true, false}},
    {Jobs1,       {tallPanel, -1, tallPicture, 6000, false, false}},
    {Subjects,    {tallPanel, -1, tallPicture, 6000, false, false}},
    {Leisure,     {tallPanel, -1, tallPicture, 6000, false, false}},
    {Jobs2,       {tallPanel, -1, tallPicture, 6000, true, false}},
    {Jobs3,       {tallPanel, -1, tallPicture, 6000, true, false}},
    {Numbers,     {smallPanel, -1, smallPicture, 5600, false, true}},
    {Shape,       {smallPanel, -1, smallPicture, 5600, false, false}},
    {Time,        {smallPanel, -1, smallPicture, 5600, false, false}},
    {Seasons,     {smallPanel, -1, smallPicture, 5600, false, false}},
    {Zoo,         {smallPanel, -1, smallPicture, 5600, false, false}},
    {FruitAndVeg, {smallPanel, -1, smallPicture, 5600, false, false}},
    {Farm,        {smallPanel, 5190, smallPicture, 5600, false, false}},
    {Body,        {smallPanel, -1, smallPicture, 6000, false, false}},
    {Europe,      {smallPanel, -1, smallPicture, 6000, false, false}},
    {World,       {smallPanel, -1, smallPicture, 6000, false, false}},
    {Musical,     {smallPanel, -1, smallPicture, 6000, false, false}},
    {Sport,       {smallPanel, -1, smallPicture, 6000, false, false}},
    {Clothes,     {smallPanel, -1, smallPicture, 6000, false, false}},
    {Transport,   {smallPanel, -1, smallPicture, 5760, false, false}},
    {Station,     {smallPanel, -1, smallPicture, 5760, false, false}},
    {FoodAndDrink,{smallPanel, -1, QRect(360, 240, 2850, 2100), 5760, false, false}},
};
// clang-format on

struct OverlayRow {
    Topic topic;
    SentenceOverlay overlay;
};
using Shown = SentenceOverlay::ShownBy;
// Rows are {sentence, control, shownBy, replacesFrame}; Town's sentence 7 shows Picture2 with its
// label and keeps its frame hidden.
const OverlayRow overlayRows[] = {
    {House, {0, "Picture2", Shown::Presentation, false}},
    {House, {1, "Picture3", Shown::Presentation, false}},
    {House, {3, "Picture4", Shown::Presentation, false}},
    {Town, {0, "Picture3", Shown::Presentation, false}},
    {Town, {1, "Picture4", Shown::LabelStep, false}},
    {Town, {7, "Picture2", Shown::LabelStep, true}},
};

struct SoundDelay {
    Topic topic;
    int ms;
};
// House speaks its sentences right after showing them.
const SoundDelay soundDelays[] = {{House, 20}};

// World keeps its Menu button usable while the Sentences dialog is up.
const Topic menuUsable[] = {World};

} // namespace

const FrameLabelRule& frameLabelRule(int topicIndex) {
    // A static default, so the returned reference stays valid for topics without a row.
    static const FrameLabelRule common;
    for (const FrameLabelRow& row : frameLabelRows)
        if (row.topic == topicIndex)
            return row.rule;
    return common;
}

// Only the first matching row counts; a sentence with no row yields nullopt, and the caller then
// places the label above its frame.
std::optional<int> fixedSentenceLabelTop(int topicIndex, int sentence) {
    for (const FixedTop& f : fixedTops)
        if (f.topic == topicIndex && f.sentence == sentence)
            return f.top;
    return std::nullopt;
}

int SentencePanel::leftInScene() const {
    // With left -1 the panel is centred, at (NormalWidth - 3615) / 2 for a small panel; Farm's
    // 5190 is used as it stands.
    return left >= 0 ? left : (placement::NormalWidth - size.width()) / 2;
}

std::optional<SentencePanel> sentencePanel(int topicIndex) {
    for (const PanelRow& row : panelRows)
        if (row.topic == topicIndex)
            return row.panel;
    return std::nullopt;
}

// A new list on each call, in table order; it is empty for topics without overlays.
QList<SentenceOverlay> sentenceOverlays(int topicIndex) {
    QList<SentenceOverlay> out;
    for (const OverlayRow& row : overlayRows)
        if (row.topic == topicIndex)
            out.append(row.overlay);
    return out;
}

int sentenceSoundDelayMs(int topicIndex) {
    for (const SoundDelay& d : soundDelays)
        if (d.topic == topicIndex)
            return d.ms;
    // Every topic but House waits 500 ms.
    return 500;
}

// A linear search; true only for World.
bool menuStaysEnabledDuringDialog(int topicIndex) {
    return std::find(std::begin(menuUsable), std::end(menuUsable), topicIndex) !=
           std::end(menuUsable);
}

} // namespace wortblick
