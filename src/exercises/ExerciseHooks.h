#pragma once

#include "WritingTables.h"

#include <QString>
#include <optional>

namespace wortblick {

// How a prompt is spoken: one sound, or a lead-in and after a pause the word's own sound.
struct PromptSpeech {
    QString first;
    QString word; // empty: the prompt is the first sound alone
    int wordPauseMs = 0;
};

// What the quiz plays after a wrong answer: a sound at once and, after a pause, the word of
// the clicked region (so the pupil hears what was clicked).
struct WrongAnswerSounds {
    QString sound;
    QString clickedWord; // empty: not spoken
    int clickedWordDelayMs = 0;
};

// The points where the exercises of one topic may depart from the common ones. The defaults
// are the common behaviour, taken from the topic's rows of the content and exercise tables; a
// topic with behaviour of its own overrides what differs. The indices are those the topic
// screen passes: region indices, or in Family word indices.
class ExerciseHooks {
  public:
    explicit ExerciseHooks(int topicIndex) : topicIndex_(topicIndex) {}
    virtual ~ExerciseHooks() = default;

    int topicIndex() const { return topicIndex_; }

    // The word of an index; nullopt where the word table has no entry (the word in use stays).
    virtual std::optional<QString> wordOf(int index) const;
    // The written prompt of the quiz and the test, with the label's blanks.
    virtual QString promptText(int index, const QString& word) const;
    virtual PromptSpeech promptSpeech(int index) const;
    virtual WrongAnswerSounds wrongAnswer(int asked, int clicked) const;
    // The word sound of an index, as the words mode plays it.
    virtual QString wordSound(int index) const;
    // The region whose mark flashes for an asked index (the answer after the third miss, the
    // word being written, the error under review).
    virtual int markRegion(int index) const { return index; }
    // The region whose mark flashes while the word of `index` is written (-1: none, where the
    // topic shows the word in a way of its own).
    virtual int writingMarkRegion(int index) const { return markRegion(index); }
    // The label, the part to type and the lead-in sound of the writing exercise.
    virtual WordPresentation presentWord(int index, const QString& word) const;

  private:
    int topicIndex_;
};

} // namespace wortblick
