#pragma once

#include "ExerciseHooks.h"
#include "platform/Timer.h"

#include <functional>

namespace wortblick {

class AppState;
class Stage;

// Shows the written prompt of the quiz and the test in the screen's label, centred over the
// scene (or where the topic centres it) at the label's prompt height; a prompt without text
// shows no label.
void showPromptLabel(Stage& stage, const QString& text);

// Speaks a prompt: its first sound at once and, where the prompt is a lead-in and the word's
// own sound, the word after its pause (SoundTimer7); then calls back.
class SpokenPrompt {
  public:
    explicit SpokenPrompt(AppState& app);

    void speak(const PromptSpeech& speech, std::function<void()> spoken);
    void stop() { soundTimer7.stop(); }

    Timer soundTimer7;

  private:
    AppState& app_;
    QString word_;
    std::function<void()> spoken_;
};

} // namespace wortblick
