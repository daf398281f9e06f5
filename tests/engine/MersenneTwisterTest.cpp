/*
 * Checks the generator's streams against published values and std::mt19937, then the reals, keys
 * and copies that rest on them. Every draw moves a generator's state on, so the results depend on
 * the exact number and order of calls. ReferenceKeyed hands out a freshly keyed generator each
 * time, which lets several of them walk the same stream side by side.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/random/MersenneTwister.h"

using engine::MersenneTwister;

namespace {
MersenneTwister ReferenceKeyed() {
    const uint32_t key[] = {0x123, 0x234, 0x345, 0x456};
    MersenneTwister mt;
    mt.init_by_array(key, 4);
    return mt;
}
}  // namespace

// The algorithm authors' published outputs for the key {0x123, 0x234, 0x345, 0x456}.
TEST(MersenneTwister, MatchesTheReferenceOutputs) {
    const uint32_t first[] = {1067595299, 955945823,  477289528,  4107218783, 4228976476,
                              3344332714, 3355579695, 227628506,  810200273,  2591290167,
                              2560260675, 3242736208, 646746669,  1479517882, 4245472273,
                              1143372638, 3863670494, 3221021970, 1773610557, 1138697238};
    const uint32_t last[] = {2643151863, 3896204135, 2416995901, 1397735321,
                             3460025646};  // outputs 996 to 1000
    MersenneTwister mt = ReferenceKeyed();
    for (int i = 0; i < 1000; ++i) {
        uint32_t out = mt.genrand_int32();
        if (i < 20) {
            EXPECT_EQ(out, first[i]) << "output " << i + 1;
        }
        // i counts from 0, so i = 995 is output 996 and reads last[0], and i = 999 reads last[4].
        if (i >= 995) {
            EXPECT_EQ(out, last[i - 995]) << "output " << i + 1;
        }
    }
    // The reference then prints genrand_real2 from the same stream, to 8 decimals.
    const double reals[] = {0.76275443, 0.99000644, 0.98670464, 0.10143112, 0.27933125};
    // These draws follow the 1000 integers above, so one integer draw more or less would shift all
    // five. The tolerance is half a unit in the eighth decimal.
    for (double expected : reals) EXPECT_NEAR(mt.genrand_real2(), expected, 5e-9);
}

TEST(MersenneTwister, SingleSeedMatchesStandardLibrary) {
    for (uint32_t seed : {0u, 1u, 5489u, 19650218u, 0xFFFFFFFFu}) {
        MersenneTwister mt(seed);
        std::mt19937 reference(seed);
        // The state holds 624 words, so 2000 outputs cross several regenerations.
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(mt.genrand_int32(), reference()) << "seed " << seed << " #" << i;
    }
    MersenneTwister mt;  // default seed 5489
    uint32_t out = 0;
    for (int i = 0; i < 10000; ++i) out = mt.genrand_int32();
    EXPECT_EQ(out, 4123659995u);
}

TEST(MersenneTwister, RealsAreBuiltFromConsecutiveOutputs) {
    MersenneTwister a = ReferenceKeyed(), b = ReferenceKeyed(), c = ReferenceKeyed();
    for (int i = 0; i < 100; ++i) {
        // hi is drawn before lo, since declarators are evaluated left to right. The shifts leave
        // 27 and 26 bits, and 67108864 is 2^26, so the two join into a 53-bit integer; dividing by
        // 2^53 keeps even the largest one below 1.
        uint32_t hi = b.genrand_int32() >> 5, lo = b.genrand_int32() >> 6;
        double expected = (hi * 67108864.0 + lo) / 9007199254740992.0;
        double real = a.genrand_res53();
        ASSERT_EQ(real, expected);
        ASSERT_LT(real, 1.0);
        ASSERT_EQ(c.NextSingle(), static_cast<float>(expected));
    }
}

TEST(MersenneTwister, KeyVariants) {
    // As unsigned words, -1 is 0xFFFFFFFF and INT32_MIN is 0x80000000, so both keys hold the same
    // bits.
    const int32_t signedKey[] = {-1, 5, INT32_MIN};
    const uint32_t unsignedKey[] = {0xFFFFFFFFu, 5u, 0x80000000u};
    MersenneTwister a, b;
    a.init_by_array(signedKey, 3);
    b.init_by_array(unsignedKey, 3);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(a.genrand_int32(), b.genrand_int32());

    // A sixteen-word key works like any other, and an empty key is read as one zero word.
    uint32_t longKey[16];
    for (uint32_t i = 0; i < 16; ++i) longKey[i] = i * 2654435761u;
    MersenneTwister sixteen;
    sixteen.init_by_array(longKey, 16);
    EXPECT_NE(sixteen.genrand_int32(), ReferenceKeyed().genrand_int32());
    const uint32_t zero[] = {0};
    MersenneTwister empty, oneZero;
    // The cast gives the null pointer an element type, which a bare nullptr lacks, so the unsigned
    // form is chosen.
    empty.init_by_array(static_cast<const uint32_t*>(nullptr), 0);
    oneZero.init_by_array(zero, 1);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(empty.genrand_int32(), oneZero.genrand_int32());
}

TEST(MersenneTwister, CopyingSavesTheStream) {
    MersenneTwister mt = ReferenceKeyed();
    for (int i = 0; i < 700; ++i) mt.genrand_int32();  // past a regeneration
    MersenneTwister saved = mt;
    uint32_t next[5];
    for (uint32_t& v : next) v = mt.genrand_int32();
    for (uint32_t v : next) EXPECT_EQ(saved.genrand_int32(), v);
}
