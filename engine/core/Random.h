#pragma once
// Seedable random numbers. A source gives the same sequence for the same seed on every
// platform: the engine is std::mt19937 (defined bit for bit by the standard) and the draws
// are made here rather than by the standard distributions, whose results differ between
// standard libraries.
#include <cstdint>
#include <random>

namespace engine {

class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed) { Reseed(seed); }

    void Reseed(std::uint32_t seed);
    std::uint32_t Seed() const { return seed_; }

    // Uniform in [min, max), max excluded. Unless min < max, returns min without drawing.
    int Range(int min, int max);
    // Uniform in [0, 1).
    float Value();
    // Uniform in [min, max). Unless min < max, returns min without drawing.
    float Range(float min, float max);
    std::uint32_t NextBits() { return static_cast<std::uint32_t>(engine_()); }

private:
    std::mt19937 engine_;
    std::uint32_t seed_ = 0;
};

// The program's default source. Seeded from the clock on first use unless Seed was called
// first (the --seed option); the clock seed is logged so that a run can be repeated.
class Random {
public:
    static void Seed(std::uint32_t seed);
    // Picks, applies, logs and returns a seed from the clock.
    static std::uint32_t SeedFromClock();
    static std::uint32_t CurrentSeed() { return Source().Seed(); }

    static int Range(int min, int max) { return Source().Range(min, max); }
    static float Value() { return Source().Value(); }
    static float Range(float min, float max) { return Source().Range(min, max); }

    static RandomSource& Source();
};

}  // namespace engine
