#pragma once

#include "content/Topic.h"

#include <array>

namespace wortblick {

// What the pupil did in each topic during this run; printed in the work record.
struct ProgressRecord {
    std::array<bool, TopicCount> visited{};
    std::array<bool, TopicCount> listenedToWords{};
    std::array<bool, TopicCount> sentencesDone{};
    std::array<int, TopicCount> quizBest{};    // -1 until the first right answer
    std::array<int, TopicCount> writingBest{}; // -1 until the writing dialog first closed
    std::array<int, TopicCount> testBest{};    // -1 = never taken
    std::array<int, TopicCount> testLength{};  // questions of the topic's test; never reset

    ProgressRecord() {
        testLength.fill(0);
        clear();
    }

    // Forgets every topic's progress, as at start and for a new pupil; keeps testLength.
    void clear() {
        visited.fill(false);
        listenedToWords.fill(false);
        sentencesDone.fill(false);
        quizBest.fill(-1);
        writingBest.fill(-1);
        testBest.fill(-1);
    }

    // A best score is replaced only by a strictly greater one.
    static void raiseBest(int& best, int score) {
        if (score > best)
            best = score;
    }
};

} // namespace wortblick
