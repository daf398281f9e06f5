#pragma once
#include <cstdint>

namespace engine {

// A general-purpose generator seeded from the clocks (or from an explicit seed in tests), used to draw seeds
// such as the battle's. SplitMix64 underneath: fast, with well-mixed output for any seed, including 0.
class SystemRandom {
public:
    // Seeded from the system and steady clocks and a per-process counter, so two generators made in the same
    // clock tick still differ.
    SystemRandom();
    explicit SystemRandom(uint64_t seed) : state_(seed) {}

    // A non-negative int below INT_MAX.
    int Next();
    // An int in [0, max); 0 when max <= 0.
    int Next(int max);
    // An int in [min, max); min when min == max. When min > max the rule is mirrored: a value in (max, min],
    // as in Random::Range.
    int Next(int min, int max);
    uint64_t NextUInt64();

private:
    uint64_t state_;
};

}  // namespace engine
