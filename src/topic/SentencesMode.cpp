/*
 * Drives the Sentences mode on the topic screen's own timers and keeps the current sentence and
 * its sound name in AppState: start() presents the first sentence, labelTimer2 writes its label,
 * soundTimer2 plays its sound and timerContinue opens the dialog, whose result in AppState picks
 * the next step. It also holds the common presentation (frame or panel picture, label placement,
 * withdrawal) that the screen uses for each sentence. cancel() takes the dialog down and gives
 * back a greyed Menu button.
 */
#include "SentencesMode.h"

#include "SceneMarks.h"
#include "SentencesDialog.h"
#include "SentencesTables.h"
#include "TopicScreen.h"
#include "app/AppState.h"
#include "app/Widgets.h"
#include "content/SceneLayout.h"
#include "content/Vocabulary.h"
#include "platform/PictureLoader.h"
#include "platform/Twips.h"

#include <QLabel>

namespace wortblick {

namespace {
// Values of AppState's dialog result; any other value ends the mode.
enum DialogAnswer { Next = 1, Again = 2 };
const int labelHeight = 420;
// Below this Top a label above its frame would leave the scene: it goes under the frame.
const int lowestTopAboveFrame = 290;
const int gapBelowFrame = 30;
const int labelLeftMin = 30;
const int panelLabelRightEdge = 13890;
} // namespace

SentencesModeHandlers::SentencesModeHandlers(TopicScreen& screen, SceneMarks& marks)
    : screen_(screen), marks_(marks),
      dialog_(new SentencesDialog(screen.app(), &screen, screen.picture1())) {
    // The sound delay comes from the topic table: 20 ms for House, 500 ms for every other topic.
    screen_.soundTimer2.setInterval(sentenceSoundDelayMs(screen_.topicIndex()));
    screen_.labelTimer2.onTimeout([this] { labelStep(); });
    screen_.soundTimer2.onTimeout([this] { soundStep(); });
    screen_.timerContinue.onTimeout([this] { pauseStep(); });
}

void SentencesModeHandlers::start() {
    const IndexSet& sentences = screen_.topic().sentences;
    if (sentences.isEmpty())
        return;
    screen_.app().sentenceIndex = sentences.indices().first();
    screen_.presentSentence(screen_.app().sentenceIndex);
    screen_.labelTimer2.start();
}

void SentencesModeHandlers::presentFrameOrPicture(int n) {
    const TopicInfo& topic = screen_.topic();
    // The picture route needs both a picture-style topic and a Picture2 in the scene; otherwise
    // the frame route runs.
    if (topic.sentenceStyle == SentenceStyle::Picture && marks_.picture2()) {
        marks_.picture3()->setPicture(
            screen_.app().platform.pictures.load(topic.sentencePicture(n)));
        marks_.picture2()->show();
        return;
    }
    bool frameReplaced = false;
    for (const SentenceOverlay& o : sentenceOverlays(topic.topicIndex)) {
        if (o.sentence != n)
            continue;
        // Any overlay of n that replaces the frame keeps it hidden, even one shown only at the
        // label step.
        frameReplaced = frameReplaced || o.replacesFrame;
        if (QWidget* overlay = marks_.overlay(o.control);
            overlay && o.shownBy == SentenceOverlay::ShownBy::Presentation)
            overlay->show();
    }
    if (QWidget* frame = marks_.shape1(n); frame && !frameReplaced)
        frame->show();
}

void SentencesModeHandlers::labelStep() {
    screen_.labelTimer2.stop();
    screen_.showSentenceLabel(screen_.app().sentenceIndex);
    screen_.soundTimer2.start();
}

void SentencesModeHandlers::showLabel(int n) {
    QLabel* label = screen_.label();
    // A two-line sentence gets its blanks before the first and after the second line.
    label->setText(QLatin1Char(' ') + sentenceList(screen_.topicIndex()).value(n) +
                   QLatin1Char(' '));
    const QSize hint = label->sizeHint();
    label->resize(hint.width(), qMax(hint.height(), px(labelHeight)));
    // Width in twips, to match the twip values the placement uses.
    const int width = twips(label->width());
    if (screen_.topic().sentenceStyle == SentenceStyle::Picture && marks_.picture2())
        placeUnderPanel(width);
    else
        placeByFrame(n, width);
    for (const SentenceOverlay& o : sentenceOverlays(screen_.topicIndex()))
        if (QWidget* overlay = marks_.overlay(o.control);
            overlay && o.sentence == n && o.shownBy == SentenceOverlay::ShownBy::LabelStep)
            overlay->show();
    label->show();
    label->raise();
}

void SentencesModeHandlers::placeByFrame(int n, int width) {
    const int topic = screen_.topicIndex();
    const SceneFrame* frame = screen_.scene().sentenceFrame(n);
    // A topic without its scene yet has no frames: the label then stands centred at the top.
    const QRect f =
        frame ? frame->rect : QRect(0, lowestTopAboveFrame + labelHeight, NormalWindowWidth, 1);
    const FrameLabelRule& rule = frameLabelRule(topic);
    // Centred on the frame, then clamped: a frame at 12000 and 2000 wide with a 2400-wide label
    // gives 11800, pulled back to 13890 - 2400 = 11490.
    int left = f.left() + f.width() / 2 - width / 2;
    if (left > rule.rightEdge - width)
        left = rule.rightEdge - width;
    if (left < labelLeftMin)
        left = labelLeftMin;
    int top = fixedSentenceLabelTop(topic, n).value_or(f.top() - rule.aboveFrame);
    if (top < lowestTopAboveFrame)
        top = f.top() + f.height() + gapBelowFrame;
    screen_.label()->move(px(QPoint(left, top)));
}

void SentencesModeHandlers::placeUnderPanel(int width) {
    // Needs a panel row for the topic; only picture-style topics with Picture2 come here.
    const SentencePanel panel = *sentencePanel(screen_.topicIndex());
    int left = 0;
    if (panel.labelCentredOnWindow) {
        left = (NormalWindowWidth - width) / 2;
    } else {
        left = panel.leftInScene() + panel.size.width() / 2 - width / 2;
    }
    // Only rows that set labelRightEdgeHeld clamp the right edge; other labels may run past 13890.
    if (panel.labelRightEdgeHeld && left > panelLabelRightEdge - width)
        left = panelLabelRightEdge - width;
    screen_.label()->move(px(QPoint(left, panel.labelTop)));
}

void SentencesModeHandlers::soundStep() {
    screen_.soundTimer2.stop();
    AppState& app = screen_.app();
    // The name is stored in AppState before it is played.
    app.soundName = sentenceSoundName(screen_.topic().soundStem, app.sentenceIndex);
    app.playSoundFile(app.soundName);
    screen_.timerContinue.start();
}

void SentencesModeHandlers::pauseStep() {
    screen_.timerContinue.stop();
    const int topic = screen_.topicIndex();
    if (!menuStaysEnabledDuringDialog(topic)) {
        screen_.button(0)->setEnabled(false);
        menuGreyed_ = true;
    }
    // After the last sentence there is no "Weiter", and the topic's sentences count as done
    // whatever the pupil answers.
    const bool last = screen_.app().sentenceIndex >= screen_.topic().sentences.last();
    dialog_->command1()->setEnabled(!last);
    if (last)
        screen_.app().progress.sentencesDone[topic] = true;
    dialog_->open([this] { dialogClosed(); });
}

void SentencesModeHandlers::dialogClosed() {
    if (std::exchange(menuGreyed_, false))
        screen_.button(0)->setEnabled(true);
    AppState& app = screen_.app();
    // The sentence is read before the switch, so end() withdraws the one that was showing.
    const int n = app.sentenceIndex;
    switch (app.dialogResult) {
    case Next: {
        screen_.withdrawSentence(n, false);
        screen_.label()->hide();
        screen_.label()->setText({});
        // The next sentence that exists: House has no sentence 2, School no sentence 5.
        const QList<int>& numbers = screen_.topic().sentences.indices();
        // upper_bound on ascending indices: from 1 in {1, 3, 4} it gives 3.
        const auto next = std::upper_bound(numbers.begin(), numbers.end(), n);
        if (next == numbers.end()) {
            end(n);
            return;
        }
        app.sentenceIndex = *next;
        screen_.presentSentence(*next);
        screen_.labelTimer2.start();
        return;
    }
    case Again:
        // The label stays; sound, pause and dialog repeat.
        screen_.soundTimer2.start();
        return;
    default:
        end(n);
        return;
    }
}

void SentencesModeHandlers::end(int n) {
    screen_.withdrawSentence(n, true);
    screen_.label()->hide();
    screen_.label()->setText({});
    screen_.endMode();
}

void SentencesModeHandlers::withdraw(int n, bool ending) {
    if (QWidget* frame = marks_.shape1(n))
        frame->hide();
    for (const SentenceOverlay& o : sentenceOverlays(screen_.topicIndex()))
        if (QWidget* overlay = marks_.overlay(o.control); overlay && o.sentence == n)
            overlay->hide();
    // The panel stays up between sentences and goes only when the chain ends.
    if (ending && marks_.picture2())
        marks_.picture2()->hide();
}

void SentencesModeHandlers::cancel() {
    dialog_->cancel();
    // The same guard as in dialogClosed: the button is re-enabled only if this mode greyed it.
    if (std::exchange(menuGreyed_, false))
        screen_.button(0)->setEnabled(true);
}

} // namespace wortblick
