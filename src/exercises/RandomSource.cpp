/*
 * Gives SeededRandom its clock seed and scales each Mersenne Twister draw into [0, 1).
 */
#include "RandomSource.h"

#include <chrono>

namespace wortblick {

SeededRandom SeededRandom::fromClock() {
    // The microsecond count is cut to 32 bits for the seed.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return SeededRandom(
        std::uint32_t(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
}

double SeededRandom::uniform() {
    // A 32-bit draw over 2^32 never reaches 1.
    return double(engine_()) / 4294967296.0;
}

} // namespace wortblick
