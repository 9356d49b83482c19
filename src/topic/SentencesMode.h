#pragma once

namespace wortblick {

class SceneMarks;
class SentencesDialog;
class TopicScreen;

// The Sentences mode: each sentence of the topic shows with its frame or its picture, is
// written in the label 20 ms later (LabelTimer2), spoken 500 ms after that (SoundTimer2), and
// after the topic's sentence pause (TimerContinue) the Sentences dialog asks whether to go on,
// hear it again or stop. The chain runs on the screen's timers and the dialog's completion, so
// that the mode switch ends it at any step by stopping the timers and cancelling the dialog.
class SentencesModeHandlers {
  public:
    SentencesModeHandlers(TopicScreen& screen, SceneMarks& marks);

    void start();
    // The mode switch ends the chain: the dialog goes without an answer.
    void cancel();

    // The common presentation, which the screen's hooks use by default.
    // The frame (and the overlays shown with it) or the picture of sentence n.
    void presentFrameOrPicture(int n);
    // The sentence in the label, placed by its frame or under the panel.
    void showLabel(int n);
    // Hides what sentence n showed; at the end of the chain also the panel.
    void withdraw(int n, bool ending);

    SentencesDialog& dialog() const { return *dialog_; }

  private:
    void labelStep();
    void soundStep();
    void pauseStep();
    void dialogClosed();
    void end(int n);
    void placeByFrame(int n, int width);
    void placeUnderPanel(int width);

    TopicScreen& screen_;
    SceneMarks& marks_;
    SentencesDialog* dialog_; // a child window of the screen
    bool menuGreyed_ = false;
};

} // namespace wortblick
