#pragma once
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The engine's uniform generator: one process-wide xorshift128 stream, the same on every machine for the same
// seed. Not synchronised; the game draws from it on the main thread only.
class Random {
public:
    Random() = delete;

    // The whole generator state; GetState / SetState save and restore the stream exactly.
    struct State {
        uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        constexpr bool operator==(const State&) const = default;
    };

    // s0 = seed, then s[i] = 1812433253 * (s[i-1] ^ (s[i-1] >> 30)) + i.
    static void InitState(int32_t seed);
    static State GetState();
    // An all-zero state would stay zero for ever; it is replaced by the state of InitState(0).
    static void SetState(const State& state);

    // An integer in [min, max): max itself never comes out. min when min == max (nothing is drawn). When
    // min > max the rule is mirrored: a value in (max, min].
    static int Range(int min, int max);
    // A float between min and max, both ends included (in either order).
    static float Range(float min, float max);
    // A float in [0, 1], both ends included.
    static float value();
    // A point inside or on the unit sphere / circle, and a point on the unit sphere.
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Vector2 insideUnitCircle();

    // The next raw 32-bit output.
    static uint32_t NextUInt();
};

}  // namespace engine
