#pragma once

#include <QList>

namespace wortblick {

// The state that the running exercise (quiz, writing exercise or test) shares with the topic
// screen: one copy, used by whichever exercise runs and left as it is when the exercise ends.
struct ExerciseState {
    int score = 0;
    // True while a click on the scene counts as an answer.
    bool answerAllowed = false;
    // Answers given to the current quiz question, checks made of the current written word.
    int attemptCount = 0;
    int questionIndex = 0;
    // Region indices (in Family word indices) of the questions: ten in the quiz and the writing
    // exercise, the whole test.
    QList<int> questionList;
    // Test: one entry per question, true when it was answered right.
    QList<bool> testAnswerRight;

    int currentQuestion() const { return questionList.value(questionIndex, -1); }
};

} // namespace wortblick
