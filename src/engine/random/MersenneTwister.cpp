/*
 * Fills a block of state words from a seed or a key, then hands them out one by one, scrambled,
 * and rebuilds the block when it is used up. Seeding sets the index to the end, so the first draw
 * after it rebuilds the block before reading.
 */
#include "engine/random/MersenneTwister.h"

namespace engine {
namespace {
constexpr uint32_t kMatrixA = 0x9908b0dfu;
constexpr uint32_t kUpperMask = 0x80000000u;
constexpr uint32_t kLowerMask = 0x7fffffffu;
}  // namespace

void MersenneTwister::init_genrand(uint32_t seed) {
    mt_[0] = seed;
    for (int i = 1; i < N; ++i) {
        mt_[i] = 1812433253u * (mt_[i - 1] ^ (mt_[i - 1] >> 30)) + static_cast<uint32_t>(i);
    }
    index_ = N;
}

void MersenneTwister::init_by_array(const uint32_t* key, int length) {
    static constexpr uint32_t kEmptyKey[] = {0u};
    if (length <= 0) {
        key = kEmptyKey;
        length = 1;
    }
    init_genrand(19650218u);
    int i = 1, j = 0;
    // Runs for the longer of state and key, so each key word is mixed in and each state word is
    // touched. A 4-word key is gone through 156 times in 624 rounds.
    for (int k = N > length ? N : length; k > 0; --k) {
        mt_[i] =
            (mt_[i] ^ ((mt_[i - 1] ^ (mt_[i - 1] >> 30)) * 1664525u)) + key[j] + static_cast<uint32_t>(j);
        ++i;
        ++j;
        if (i >= N) {
            // Word 0 takes the last word, so that the step at i = 1 carries on the chain.
            mt_[0] = mt_[N - 1];
            i = 1;
        }
        if (j >= length) j = 0;
    }
    for (int k = N - 1; k > 0; --k) {
        mt_[i] = (mt_[i] ^ ((mt_[i - 1] ^ (mt_[i - 1] >> 30)) * 1566083941u)) - static_cast<uint32_t>(i);
        ++i;
        if (i >= N) {
            mt_[0] = mt_[N - 1];
            i = 1;
        }
    }
    mt_[0] = 0x80000000u;  // the most significant bit is 1, so the state is never all zero
}

void MersenneTwister::init_by_array(const int32_t* key, int length) {
    // Signed and unsigned variants of one integer type may alias each other.
    init_by_array(reinterpret_cast<const uint32_t*>(key), length);
}

void MersenneTwister::Regenerate() {
    auto twist = [](uint32_t upper, uint32_t lower, uint32_t far) {
        uint32_t y = (upper & kUpperMask) | (lower & kLowerMask);
        return far ^ (y >> 1) ^ ((y & 1u) ? kMatrixA : 0u);
    };
    int k = 0;
    for (; k < N - M; ++k) mt_[k] = twist(mt_[k], mt_[k + 1], mt_[k + M]);
    // The far word now wraps round to one already rebuilt: at k = 227 it is word 0. The loops must
    // therefore run upwards and in place.
    for (; k < N - 1; ++k) mt_[k] = twist(mt_[k], mt_[k + 1], mt_[k + M - N]);
    mt_[N - 1] = twist(mt_[N - 1], mt_[0], mt_[M - 1]);
    index_ = 0;
}

uint32_t MersenneTwister::genrand_int32() {
    if (index_ >= N) Regenerate();
    uint32_t y = mt_[index_++];
    // Tempering.
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}

double MersenneTwister::genrand_res53() {
    // 27 bits and 26 bits make a 53-bit integer. Two statements fix which draw gives the high
    // part.
    uint32_t a = genrand_int32() >> 5;
    uint32_t b = genrand_int32() >> 6;
    return (a * 67108864.0 + b) * (1.0 / 9007199254740992.0);
}

}  // namespace engine
