/*
 * Checks that SystemRandom repeats for equal seeds, differs between clock-seeded generators and
 * keeps its draws within their bounds.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/random/SystemRandom.h"

using engine::SystemRandom;

TEST(RandomSystem, SeededGeneratorsRepeat) {
    SystemRandom a(12345), b(12345), c(12346);
    bool differs = false;
    for (int i = 0; i < 50; ++i) {
        int x = a.Next();
        ASSERT_EQ(x, b.Next());
        differs = differs || x != c.Next();
    }
    // One differing pair is enough, as different streams may agree on single draws.
    EXPECT_TRUE(differs);
}

TEST(RandomSystem, ClockSeededGeneratorsDiffer) {
    SystemRandom a, b;  // even when made within one clock tick
    EXPECT_NE(a.NextUInt64(), b.NextUInt64());
}

TEST(RandomSystem, Ranges) {
    SystemRandom r(7);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        int any = r.Next();
        ASSERT_GE(any, 0);
        ASSERT_LT(any, INT_MAX);
        int below = r.Next(4);
        ASSERT_GE(below, 0);
        ASSERT_LT(below, 4);
        // With reversed bounds the first is still included and the second excluded: 10, 9 or 8.
        int mirrored = r.Next(10, 7);
        ASSERT_GT(mirrored, 7);
        ASSERT_LE(mirrored, 10);
        seen.insert(r.Next(-3, 0));
        // This span does not fit in an int.
        ASSERT_LT(r.Next(INT_MIN, INT_MAX), INT_MAX);
    }
    EXPECT_EQ(seen, (std::set<int>{-3, -2, -1}));
    EXPECT_EQ(r.Next(0), 0);
    EXPECT_EQ(r.Next(-5), 0);
    EXPECT_EQ(r.Next(9, 9), 9);
}
