#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/random/Random.h"

using engine::Random;

namespace {
// The generator is process-wide: every test leaves it as it found it.
class RandomTest : public testing::Test {
protected:
    void SetUp() override { saved_ = Random::GetState(); }
    void TearDown() override { Random::SetState(saved_); }

private:
    Random::State saved_;
};
}  // namespace

TEST_F(RandomTest, SeedingAndSequenceAreFixed) {
    Random::InitState(1234);
    EXPECT_EQ(Random::GetState(), (Random::State{0x4d2u, 0xbc5448dbu, 0xf22bde9fu, 0xebb44f8fu}));
    // xorshift128 outputs for seed 42, computed independently.
    Random::InitState(42);
    for (uint32_t expected : {3900408612u, 3041846442u, 3457494728u, 4029378588u, 3296571294u}) {
        EXPECT_EQ(Random::NextUInt(), expected);
    }
    Random::InitState(-7);
    EXPECT_EQ(Random::GetState().s0, 0xFFFFFFF9u);
    EXPECT_EQ(Random::NextUInt(), 2615619068u);
}

TEST_F(RandomTest, StateSavesAndRestoresTheStream) {
    Random::InitState(99);
    Random::Range(0, 10);
    Random::State mark = Random::GetState();
    int a = Random::Range(0, 1000);
    float b = Random::Range(0.0f, 1.0f);
    engine::Vector3 c = Random::insideUnitSphere();
    Random::SetState(mark);
    EXPECT_EQ(Random::Range(0, 1000), a);
    EXPECT_EQ(Random::Range(0.0f, 1.0f), b);
    EXPECT_EQ(Random::insideUnitSphere(), c);

    Random::SetState({});  // all zero would never leave zero
    Random::State zeroSeed = Random::GetState();
    Random::InitState(0);
    EXPECT_EQ(zeroSeed, Random::GetState());
}

TEST_F(RandomTest, IntegerRangeExcludesTheUpperEnd) {
    struct {
        int min, max, lowest, highest;
    } cases[] = {{0, 3, 0, 2}, {-2, 2, -2, 1}, {5, 2, 3, 5}, {0, 1, 0, 0}, {-1, -4, -3, -1}};
    Random::InitState(7);
    for (auto c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.lowest) << c.min << ", " << c.max;
            ASSERT_LE(v, c.highest) << c.min << ", " << c.max;
            seen.insert(v);
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.highest - c.lowest + 1)) << c.min << ", " << c.max;
    }
    Random::State before = Random::GetState();
    EXPECT_EQ(Random::Range(7, 7), 7);
    EXPECT_EQ(Random::GetState(), before);  // nothing drawn
    for (int i = 0; i < 100; ++i) ASSERT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST_F(RandomTest, FloatRangeIncludesBothEnds) {
    // These states make the next output's low 23 bits all ones, then all zeros.
    const Random::State nextIsOne{0, 0, 0, 0x007FFFF0u};
    const Random::State nextIsZero{0, 0, 0, 0x80001000u};
    Random::SetState(nextIsOne);
    EXPECT_EQ(Random::value(), 1.0f);
    Random::SetState(nextIsOne);
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.7f);
    Random::SetState(nextIsZero);
    EXPECT_EQ(Random::Range(0.1f, 0.7f), 0.1f);
    Random::SetState(nextIsZero);
    EXPECT_EQ(Random::Range(7.5f, 2.5f), 7.5f);  // reversed ends: t = 0 gives the first

    Random::InitState(3);
    for (int i = 0; i < 2000; ++i) {
        float v = Random::Range(-2.0f, 3.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 3.0f);
        float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
}

TEST_F(RandomTest, PointsOnAndInsideTheUnitShapes) {
    Random::InitState(11);
    float farthest = 0;
    for (int i = 0; i < 500; ++i) {
        engine::Vector3 inside = Random::insideUnitSphere();
        ASSERT_LE(inside.sqrMagnitude(), 1.0f);
        farthest = std::max(farthest, inside.magnitude());
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
    }
    EXPECT_GT(farthest, 0.9f);  // the whole ball is used, not a shrunken one
}
