#pragma once
#include <array>
#include <cstdint>

namespace engine {

// MT19937, the 32-bit Mersenne Twister, with the initialisations and real conversions of its authors'
// reference code. A copy of the object is a copy of the stream, so saving and restoring it is an assignment.
class MersenneTwister {
public:
    // Seeded with init_genrand(5489), the reference default.
    MersenneTwister() { init_genrand(5489u); }
    explicit MersenneTwister(uint32_t seed) { init_genrand(seed); }

    void init_genrand(uint32_t seed);
    // The array initialisation; any key length works (16 words is usual). An empty key counts as one zero
    // word.
    void init_by_array(const uint32_t* key, int length);
    // The same for keys held as signed words (their bits are used as they are).
    void init_by_array(const int32_t* key, int length);

    // The next 32-bit output.
    uint32_t genrand_int32();
    // A real in [0, 1) with 53-bit resolution from two outputs a, b: ((a >> 5) * 2^26 + (b >> 6)) / 2^53.
    double genrand_res53();
    // A real in [0, 1) with 32-bit resolution from one output.
    double genrand_real2() { return genrand_int32() * (1.0 / 4294967296.0); }
    // genrand_res53() rounded to a float (so 1 itself can come out for reals just below 1).
    float NextSingle() { return static_cast<float>(genrand_res53()); }

private:
    static constexpr int N = 624;
    static constexpr int M = 397;

    void Regenerate();

    std::array<uint32_t, N> mt_{};
    int index_ = N;
};

}  // namespace engine
