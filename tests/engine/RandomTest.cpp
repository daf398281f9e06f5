/*
 * Checks Random both as a plain generator and as the two process-wide streams, Game and Cosmetic.
 * SeedBoth starts both streams from one seed, but each advances only by its own draws, so cosmetic
 * effects cannot shift the game's sequence. The tests of single generators fix exact states,
 * outputs and range ends, so a change to the algorithm shows up here.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/random/Random.h"

using engine::Random;

namespace {
// The process's streams are process-wide: every test of them leaves them as it found them.
class RandomStreamsTest : public testing::Test {
protected:
    void SetUp() override {
        game_ = Random::Game().GetState();
        cosmetic_ = Random::Cosmetic().GetState();
    }
    // Runs even when an ASSERT has ended the test early, so a failure does not leave the streams
    // reseeded for later tests.
    void TearDown() override {
        Random::Game().SetState(game_);
        Random::Cosmetic().SetState(cosmetic_);
    }

private:
    Random::State game_, cosmetic_;
};

std::vector<uint32_t> Draw(Random& stream, int count) {
    std::vector<uint32_t> out;
    for (int i = 0; i < count; ++i) out.push_back(stream.NextUInt());
    return out;
}
}  // namespace

TEST_F(RandomStreamsTest, CosmeticDrawsNeverMoveTheGameStream) {
    Random::SeedBoth(77);
    std::vector<uint32_t> alone = Draw(Random::Game(), 40);

    Random::SeedBoth(77);
    std::vector<uint32_t> interleaved;
    // The number of extra cosmetic draws cycles from 0 to 4, so the game draws are not separated
    // by a constant amount.
    for (int i = 0; i < 40; ++i) {
        // However many particles spawn between two game draws.
        for (int k = 0; k < i % 5; ++k) Random::Cosmetic().insideUnitSphere();
        Random::Cosmetic().Range(0, 10);
        interleaved.push_back(Random::Game().NextUInt());
    }
    EXPECT_EQ(alone, interleaved);
}

TEST_F(RandomStreamsTest, OneSeedRepeatsBothStreamsAndTheyDiffer) {
    Random::SeedBoth(-5);
    std::vector<uint32_t> game = Draw(Random::Game(), 20), cosmetic = Draw(Random::Cosmetic(), 20);
    Random::SeedBoth(-5);
    EXPECT_EQ(Draw(Random::Game(), 20), game);
    EXPECT_EQ(Draw(Random::Cosmetic(), 20), cosmetic);
    EXPECT_NE(game, cosmetic);
    Random plain(-5);  // the game stream is the plain seed's stream
    EXPECT_EQ(Draw(plain, 20), game);
    Random::SeedBoth(-4);
    EXPECT_NE(Draw(Random::Cosmetic(), 20), cosmetic);

    // A fresh process starts both as seed 0 does, and the reset returns there.
    Random::Game().InitState(123);
    Random::Cosmetic().InitState(456);
    Random::ResetStreams();
    EXPECT_EQ(Random::Game().GetState(), Random(0).GetState());
    EXPECT_EQ(Random::Cosmetic().GetState(), Random(Random::CosmeticSeed(0)).GetState());
}

TEST(RandomStream, SeedingAndSequenceAreFixed) {
    Random r;
    r.InitState(1234);
    EXPECT_EQ(r.GetState(), (Random::State{0x4d2u, 0xbc5448dbu, 0xf22bde9fu, 0xebb44f8fu}));
    // xorshift128 outputs for seed 42, computed independently.
    r.InitState(42);
    for (uint32_t expected : {3900408612u, 3041846442u, 3457494728u, 4029378588u, 3296571294u}) {
        EXPECT_EQ(r.NextUInt(), expected);
    }
    r.InitState(-7);
    // The seed is taken as unsigned, so -7 wraps to 2^32 - 7.
    EXPECT_EQ(r.GetState().s0, 0xFFFFFFF9u);
    EXPECT_EQ(r.NextUInt(), 2615619068u);
}

TEST(RandomStream, StateSavesAndRestoresTheStream) {
    Random r;
    r.InitState(99);
    // One draw first, so that the mark lies within the stream and not at its seed.
    r.Range(0, 10);
    Random::State mark = r.GetState();
    int a = r.Range(0, 1000);
    float b = r.Range(0.0f, 1.0f);
    engine::Vector3 c = r.insideUnitSphere();
    // The replay must make the same kinds of draw in the same order. Floats are compared exactly,
    // because an equal state gives equal bits.
    r.SetState(mark);
    EXPECT_EQ(r.Range(0, 1000), a);
    EXPECT_EQ(r.Range(0.0f, 1.0f), b);
    EXPECT_EQ(r.insideUnitSphere(), c);

    r.SetState({});  // all zero would never leave zero
    Random::State zeroSeed = r.GetState();
    r.InitState(0);
    EXPECT_EQ(zeroSeed, r.GetState());
}

TEST(RandomStream, IntegerRangeExcludesTheUpperEnd) {
    Random r;
    // The first bound is included and the second excluded in either direction, so {5, 2} gives 3,
    // 4 and 5.
    struct {
        int min, max, lowest, highest;
    } cases[] = {{0, 3, 0, 2}, {-2, 2, -2, 1}, {5, 2, 3, 5}, {0, 1, 0, 0}, {-1, -4, -3, -1}};
    r.InitState(7);
    for (auto c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = r.Range(c.min, c.max);
            ASSERT_GE(v, c.lowest) << c.min << ", " << c.max;
            ASSERT_LE(v, c.highest) << c.min << ", " << c.max;
            seen.insert(v);
        }
        // Together with the bounds above, the count shows that each value occurs: {-2, 2} must
        // give 1 - (-2) + 1 = 4 different ones.
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.highest - c.lowest + 1)) << c.min << ", " << c.max;
    }
    Random::State before = r.GetState();
    EXPECT_EQ(r.Range(7, 7), 7);
    EXPECT_EQ(r.GetState(), before);  // nothing drawn
    for (int i = 0; i < 100; ++i) ASSERT_LT(r.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomStream, FloatRangeIncludesBothEnds) {
    Random r;
    // These states make the next output's low 23 bits all ones, then all zeros.
    const Random::State nextIsOne{0, 0, 0, 0x007FFFF0u};
    // With the first three words zero, the next output is s3 ^ (s3 >> 19). 0x007FFFF0 shifted
    // gives 0xF, which fills the low four bits to 0x007FFFFF. 0x80001000 shifted gives 0x1000,
    // which cancels bit 12 and leaves 0x80000000. A zero s3 would not do here, since SetState
    // replaces an all-zero state.
    const Random::State nextIsZero{0, 0, 0, 0x80001000u};
    r.SetState(nextIsOne);
    EXPECT_EQ(r.value(), 1.0f);
    r.SetState(nextIsOne);
    // The upper end must come out exactly, without a rounding error from the interpolation.
    EXPECT_EQ(r.Range(0.1f, 0.7f), 0.7f);
    r.SetState(nextIsZero);
    EXPECT_EQ(r.Range(0.1f, 0.7f), 0.1f);
    r.SetState(nextIsZero);
    EXPECT_EQ(r.Range(7.5f, 2.5f), 7.5f);  // reversed ends: t = 0 gives the first

    r.InitState(3);
    for (int i = 0; i < 2000; ++i) {
        float v = r.Range(-2.0f, 3.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 3.0f);
        float u = r.value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
}

TEST(RandomStream, PointsOnAndInsideTheUnitShapes) {
    Random r;
    r.InitState(11);
    float farthest = 0;
    for (int i = 0; i < 500; ++i) {
        engine::Vector3 inside = r.insideUnitSphere();
        ASSERT_LE(inside.sqrMagnitude(), 1.0f);
        farthest = std::max(farthest, inside.magnitude());
        ASSERT_NEAR(r.onUnitSphere().magnitude(), 1.0f, 1e-5f);
        ASSERT_LE(r.insideUnitCircle().sqrMagnitude(), 1.0f);
    }
    EXPECT_GT(farthest, 0.9f);  // the whole ball is used, not a shrunken one
}
