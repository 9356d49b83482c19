/*
 * Supplies the common behaviour of the exercise hooks, each a lookup in a per-topic table keyed by
 * the stored topic index. A topic with prompt recordings speaks one recorded sound per index. Any
 * other topic speaks a shared lead-in followed by the word's own sound after the topic's pause.
 */
#include "ExerciseHooks.h"

#include "QuizTables.h"
#include "content/PromptWording.h"
#include "content/SoundNames.h"
#include "content/Vocabulary.h"

namespace wortblick {

std::optional<QString> ExerciseHooks::wordOf(int index) const {
    return wordTable(topicIndex_).entry(index);
}

QString ExerciseHooks::promptText(int index, const QString& word) const {
    return quizPromptText(topicIndex_, index, word);
}

// With recordings, the word is left empty and the pause is 0, so SpokenPrompt plays the recording
// alone and calls back at once.
PromptSpeech ExerciseHooks::promptSpeech(int index) const {
    if (hasPromptRecordings(topicIndex_))
        return {promptSoundName(topicIndex_, index), {}, 0};
    return {QStringLiteral("gen004.wav"), wordSound(index),
            quizReaction(topicIndex_).promptWordPauseMs};
}

// The asked index is not used; only the clicked index chooses the word spoken after the
// wrong-answer sound and its delay.
WrongAnswerSounds ExerciseHooks::wrongAnswer(int, int clicked) const {
    const QuizReaction& reaction = quizReaction(topicIndex_);
    return {reaction.wrongAnswerSound, wordSound(clicked), reaction.clickedWordDelayMs};
}

QString ExerciseHooks::wordSound(int index) const {
    return wordSoundName(topicIndex_, index);
}

WordPresentation ExerciseHooks::presentWord(int index, const QString& word) const {
    return writingPresentation(topicIndex_, index, word);
}

} // namespace wortblick
