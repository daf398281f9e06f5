/*
 * Steps a 64-bit counter by a fixed odd amount and scrambles each value; the integer draws reduce
 * that output by a remainder.
 */
#include "engine/random/SystemRandom.h"

#include <atomic>
#include <chrono>

namespace engine {
namespace {
std::atomic<uint64_t> instanceCount{0};
}

SystemRandom::SystemRandom() {
    auto wall = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    auto steady = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // Shifted into the upper half below, the count separates generators whose clock readings are
    // equal.
    uint64_t count = instanceCount.fetch_add(1, std::memory_order_relaxed);
    state_ = wall ^ (steady * 0x9E3779B97F4A7C15ull) ^ (count << 32);
}

uint64_t SystemRandom::NextUInt64() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int SystemRandom::Next() {
    // The remainder runs from 0 to 2147483646.
    return static_cast<int>(NextUInt64() % 2147483647ull);
}

int SystemRandom::Next(int max) {
    return max <= 0 ? 0 : Next(0, max);
}

int SystemRandom::Next(int min, int max) {
    if (min == max) return min;
    // Taken in 64 bits, as max - min can overflow an int. For (5, 2) the span is -3, the offset 0
    // to 2 and the result 5 down to 3.
    int64_t span = static_cast<int64_t>(max) - min;
    uint64_t width = static_cast<uint64_t>(span < 0 ? -span : span);
    auto offset = static_cast<int64_t>(NextUInt64() % width);
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

}  // namespace engine
