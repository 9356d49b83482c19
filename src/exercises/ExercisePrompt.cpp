/*
 * Puts the written prompt into the stage's label and speaks the prompt. SpokenPrompt keeps the
 * word and the callback from speak until its timer fires. A second speak before then replaces both
 * and restarts the timer with the new pause.
 */
#include "ExercisePrompt.h"

#include "QuizTables.h"
#include "platform/Twips.h"
#include "state/AppState.h"
#include "topic/Stage.h"
#include "topic/TopicTables.h"
#include "widgets/PageScale.h"
#include "widgets/Widgets.h"

#include <QLabel>

namespace wortblick {

void showPromptLabel(Stage& stage, const QString& text) {
    QLabel* label = stage.label();
    label->setText(text);
    // A prompt that is only spoken shows no label (an empty one would be a bare sliver).
    if (text.isEmpty()) {
        label->hide();
        return;
    }
    // The label's natural size is measured unscaled and converted to twips. The topic then chooses
    // the left edge for that width, and the label keeps its base top.
    const int width = twips(PageScale::unscaled(label, label->sizeHint()).width());
    placeTwips(label, promptLabelLeft(stage.topicIndex(), width),
               twips(PageScale::baseGeometry(label).y()), width, LabelHeight);
    label->show();
    label->raise();
}

// The 800 ms given here is never what a prompt waits, because speak sets the interval from the
// speech's pause before each start.
SpokenPrompt::SpokenPrompt(AppState& app) : soundTimer7(app.platform.clock, 800), app_(app) {
    soundTimer7.onTimeout([this] {
        // Stopping first makes the timer fire once per speak. The word then plays before the
        // callback runs.
        soundTimer7.stop();
        app_.playSoundFile(word_);
        if (spoken_)
            spoken_();
    });
}

void SpokenPrompt::speak(const PromptSpeech& speech, std::function<void()> spoken) {
    spoken_ = std::move(spoken);
    app_.playSoundFile(speech.first);
    // Without a word the callback runs inside speak, just after the first sound is started.
    if (speech.word.isEmpty()) {
        if (spoken_)
            spoken_();
        return;
    }
    word_ = speech.word;
    soundTimer7.setInterval(speech.wordPauseMs);
    soundTimer7.start();
}

} // namespace wortblick
