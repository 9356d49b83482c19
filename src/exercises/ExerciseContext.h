#pragma once

#include "ExerciseHooks.h"
#include "ExerciseState.h"
#include "QuestionDraw.h"
#include "RandomSource.h"

#include <functional>
#include <memory>

namespace wortblick {

// What the exercise controllers of one topic screen share: the topic's hooks, the state of the
// running exercise, the memories of the regions asked since the screen was loaded, and where
// each exercise takes its chance from (the clock, or a test's script).
struct ExerciseContext {
    explicit ExerciseContext(std::unique_ptr<ExerciseHooks> hooks) : hooks(std::move(hooks)) {}

    std::unique_ptr<ExerciseHooks> hooks;
    ExerciseState state;
    PoolMemory quizMemory;
    PoolMemory writingMemory;
    std::function<std::unique_ptr<RandomSource>()> newRandom = [] {
        return std::make_unique<SeededRandom>(SeededRandom::fromClock());
    };
};

} // namespace wortblick
