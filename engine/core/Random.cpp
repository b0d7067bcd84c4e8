/*
 * Draws integers and floats from a seedable source and keeps one default source for the whole
 * program. The default is seeded from the clock on first use unless Random::Seed ran earlier, and
 * the clock seed is logged so that a run can be repeated with it.
 */
#include "engine/core/Random.h"

#include <chrono>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::uint32_t ClockSeed() {
    auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // Folds the high half into the low one so that both affect the 32-bit seed.
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

struct DefaultSource {
    RandomSource source{0};
    bool seeded = false;
};

DefaultSource& Default() {
    static DefaultSource state;
    return state;
}

}  // namespace

void RandomSource::Reseed(std::uint32_t seed) {
    seed_ = seed;
    engine_.seed(seed);
}

int RandomSource::Range(int min, int max) {
    if (min >= max) return min;
    // Widened first, since max - min can overflow an int.
    const auto span = static_cast<std::uint32_t>(std::int64_t(max) - std::int64_t(min));
    // Draws below 2^32 mod span would make the low results more likely; they are redrawn.
    const std::uint32_t reject = static_cast<std::uint32_t>(-span) % span;
    std::uint32_t bits = NextBits();
    while (bits < reject) bits = NextBits();
    // For Range(1, 7) span is 6 and reject is 4, so a draw of 10 is accepted and gives 1 + 10 % 6
    // = 5; max is never returned.
    return static_cast<int>(std::int64_t(min) + bits % span);
}

float RandomSource::Value() {
    // The top 24 bits fill a float's mantissa exactly, so 1 is never reached.
    return static_cast<float>(NextBits() >> 8) * (1.0f / 16777216.0f);
}

float RandomSource::Range(float min, float max) {
    // Written as a negation so that a NaN bound also returns here.
    if (!(min < max)) return min;
    const double t = Value();
    auto result = static_cast<float>(double(min) + (double(max) - double(min)) * t);
    // Rounding to float may land on max itself.
    if (result >= max) result = std::nextafter(max, min);
    return result < min ? min : result;
}

RandomSource& Random::Source() {
    auto& state = Default();
    if (!state.seeded) SeedFromClock();
    return state.source;
}

void Random::Seed(std::uint32_t seed) {
    auto& state = Default();
    state.source.Reseed(seed);
    // Stops Source from replacing this seed with one from the clock.
    state.seeded = true;
}

std::uint32_t Random::SeedFromClock() {
    std::uint32_t seed = ClockSeed();
    Seed(seed);
    Log::Info("random: seeded from the clock with " + std::to_string(seed));
    return seed;
}

}  // namespace engine
