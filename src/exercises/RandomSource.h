#pragma once

#include <cstdint>
#include <random>

namespace wortblick {

// Where the exercises take their chance from. The program seeds it from the clock; tests seed
// it with a fixed number or script the draws.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // A uniform number in [0, 1).
    virtual double uniform() = 0;
};

class SeededRandom : public RandomSource {
  public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    // Seeded from the time of day, as each exercise seeds its draw.
    static SeededRandom fromClock();

    double uniform() override;

  private:
    std::mt19937 engine_;
};

} // namespace wortblick
