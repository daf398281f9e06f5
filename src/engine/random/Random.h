#pragma once
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The engine's uniform generator: an xorshift128 stream, the same on every machine for the same seed.
//
// The process has two streams, so that what only shows can never change what happens:
// - Game(): everything that changes the game's state: team generation, soldier names, the level
//   generator's editor ranges, and later the enemies' choices. Seeded by the battle and by --seed.
// - Cosmetic(): everything that only shows: particles, flickers, random movers, security cameras, load
//   tips and screens, the chance of a tracer or a shot's sound. How many particles spawned or how often a
//   window drew never moves the game stream.
// The battle's shot generator and the level generator keep their own MersenneTwister, outside both.
// Not synchronised; the game draws on the main thread only.
class Random {
public:
    // The whole generator state; GetState / SetState save and restore a stream exactly.
    struct State {
        uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        constexpr bool operator==(const State&) const = default;
    };

    static Random& Game();
    static Random& Cosmetic();
    // Seeds the game stream with `seed` and the cosmetic stream with CosmeticSeed(seed), so one number
    // repeats a whole run.
    static void SeedBoth(int32_t seed);
    // The cosmetic stream's seed for a run seeded with `seed`: a SplitMix64 step of it, so the two streams
    // never start alike.
    static int32_t CosmeticSeed(int32_t seed);
    // Both streams as SeedBoth(0) leaves them, their state at process start; for tests. A running game
    // never calls it: its streams run on across scenes from the run's seed.
    static void ResetStreams();

    // A stream seeded with InitState(seed).
    explicit Random(int32_t seed = 0) { InitState(seed); }

    // s0 = seed, then s[i] = 1812433253 * (s[i-1] ^ (s[i-1] >> 30)) + i.
    void InitState(int32_t seed);
    State GetState() const { return state_; }
    // An all-zero state would stay zero for ever; it is replaced by the state of InitState(0).
    void SetState(const State& state);

    // An integer in [min, max): max itself never comes out. min when min == max (nothing is drawn). When
    // min > max the rule is mirrored: a value in (max, min].
    int Range(int min, int max);
    // A float between min and max, both ends included (in either order).
    float Range(float min, float max);
    // A float in [0, 1], both ends included.
    float value();
    // A point inside or on the unit sphere / circle, and a point on the unit sphere.
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();
    Vector2 insideUnitCircle();

    // The next raw 32-bit output.
    uint32_t NextUInt();

private:
    State state_;
};

}  // namespace engine
