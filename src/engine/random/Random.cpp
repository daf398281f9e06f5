#include "engine/random/Random.h"

#include "engine/core/ResetRegistry.h"

namespace engine {
namespace {

Random::State SeededState(int32_t seed) {
    uint32_t s[4];
    s[0] = static_cast<uint32_t>(seed);
    for (uint32_t i = 1; i < 4; ++i) s[i] = 1812433253u * (s[i - 1] ^ (s[i - 1] >> 30)) + i;
    return {s[0], s[1], s[2], s[3]};
}

}  // namespace

// A stream is trivially destructible, so code running during process exit may still draw.
Random& Random::Game() {
    static Random stream(0);
    return stream;
}

Random& Random::Cosmetic() {
    static Random stream(CosmeticSeed(0));
    return stream;
}

void Random::SeedBoth(int32_t seed) {
    Game().InitState(seed);
    Cosmetic().InitState(CosmeticSeed(seed));
}

int32_t Random::CosmeticSeed(int32_t seed) {
    uint64_t z = static_cast<uint32_t>(seed) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<int32_t>(static_cast<uint32_t>(z ^ (z >> 31)));
}

void Random::ResetStreams() {
    SeedBoth(0);
}

void Random::InitState(int32_t seed) {
    state_ = SeededState(seed);
}

void Random::SetState(const State& state) {
    state_ = state == State{} ? SeededState(0) : state;
}

uint32_t Random::NextUInt() {
    State& s = state_;
    uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

int Random::Range(int min, int max) {
    if (min == max) return min;
    // The span is computed in 64 bits: Range(INT_MIN, INT_MAX) must not overflow.
    int64_t span = static_cast<int64_t>(max) - min;
    uint32_t width = static_cast<uint32_t>(span < 0 ? -span : span);
    int64_t offset = NextUInt() % width;
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float Random::Range(float min, float max) {
    float t = value();
    // This form gives min exactly at t = 0 and max exactly at t = 1; the clamp absorbs a last-bit excursion.
    float v = max * t + min * (1.0f - t);
    float lo = min < max ? min : max, hi = min < max ? max : min;
    return v < lo ? lo : (v > hi ? hi : v);
}

float Random::value() {
    // 23 random bits over 2^23 - 1 steps, so both 0 and 1 are reachable.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

Vector3 Random::insideUnitSphere() {
    // Rejection sampling from the enclosing cube: uniform in volume and the same draws on every machine.
    // The draws are separate statements: the evaluation order of constructor arguments is unspecified.
    for (;;) {
        float x = Range(-1.0f, 1.0f);
        float y = Range(-1.0f, 1.0f);
        float z = Range(-1.0f, 1.0f);
        Vector3 p(x, y, z);
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 p = insideUnitSphere();
        float m = p.magnitude();
        if (m > 1e-4f) return p / m;
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        float x = Range(-1.0f, 1.0f);
        float y = Range(-1.0f, 1.0f);
        Vector2 p(x, y);
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

namespace {
// Only a full reset starts the streams again: between scenes they carry on from the run's seed.
const ResetRegistration kReset{"Random streams", ResetScope::Process, [] { Random::ResetStreams(); }};
}  // namespace

}  // namespace engine
