/*
 * Checks Color conversions to and from HSV, Color32 and packed integers, plus the arithmetic
 * operators. Float channels may leave the range 0 to 1 during arithmetic and are clamped only when
 * converted to bytes.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"

using engine::Color;
using engine::Color32;

namespace {
// The tolerance is far below one 8-bit step, which is about 0.0039.
void ExpectNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}
}  // namespace

TEST(MathColor, HsvConversionBothWays) {
    // Hue is a fraction of a full turn, so 1/3 is green. For 0.9, 0.25, 0.4: hue times 6 is 5.4,
    // red is the value 0.4, green is 0.4 * (1 - 0.25) = 0.3, and blue is 0.4 * (1 - 0.25 * 0.4) =
    // 0.36.
    struct {
        float h, s, v;
        Color rgb;
    } cases[] = {{0, 1, 1, {1, 0, 0}},
                 {1.0f / 3, 1, 1, {0, 1, 0}},
                 {2.0f / 3, 1, 1, {0, 0, 1}},
                 {1.0f / 6, 1, 1, {1, 1, 0}},
                 {0.5f, 0.5f, 0.8f, {0.4f, 0.8f, 0.8f}},
                 {0.9f, 0.25f, 0.4f, {0.4f, 0.3f, 0.36f}}};
    for (auto c : cases) {
        ExpectNear(Color::HSVToRGB(c.h, c.s, c.v), c.rgb);
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
    }
    ExpectNear(Color::HSVToRGB(1, 1, 1), Color::red());  // a full turn is red again
    // Without saturation the hue has no effect.
    ExpectNear(Color::HSVToRGB(0.7f, 0, 0.3f), {0.3f, 0.3f, 0.3f});
    // Starting at -1 reveals an output that was never written.
    float h = -1, s = -1, v = -1;
    Color::RGBToHSV({0.3f, 0.3f, 0.3f, 0.5f}, h, s, v);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(s, 0);
    EXPECT_FLOAT_EQ(v, 0.3f);
}

TEST(MathColor, Color32Conversion) {
    // Rounds to nearest: 127.5 becomes 128, whereas ToInt below cuts it to 127.
    EXPECT_EQ(Color(1, 0.5f, 0, 0.2f).ToColor32(), Color32(255, 128, 0, 51));
    EXPECT_EQ(Color(-1, 2, 0.999f, 1).ToColor32(), Color32(0, 255, 255, 255));
    EXPECT_EQ(Color32(255, 0, 51, 255).ToColor(), Color(1, 0, 0.2f, 1));
    for (int i = 0; i < 256; ++i) {
        auto byte = static_cast<uint8_t>(i);
        ASSERT_EQ(Color32(byte, byte, byte, byte).ToColor().ToColor32(), Color32(byte, byte, byte, byte));
    }
}

TEST(MathColor, Operators) {
    Color a(0.5f, 0.25f, 1, 1), b(0.25f, 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(a + b, Color(0.75f, 0.75f, 1.5f, 1.5f));
    EXPECT_EQ(a - b, Color(0.25f, -0.25f, 0.5f, 0.5f));
    EXPECT_EQ(a * b, Color(0.125f, 0.125f, 0.5f, 0.5f));
    EXPECT_EQ(a * 2.0f, Color(1, 0.5f, 2, 2));
    EXPECT_EQ(2.0f * a, a * 2.0f);
    EXPECT_EQ(a / 2.0f, Color(0.25f, 0.125f, 0.5f, 0.5f));
}

TEST(MathColor, PackedIntegers) {
    EXPECT_EQ(Color::ToInt({1, 0.5f, 0, 0.3f}), 0xFF7F00);  // 127.5 is rounded down
    EXPECT_EQ(Color::ToInt({2, -1, 0.2f}), 0xFF0033);       // channels are clamped first
    ExpectNear(Color::FromInt(0xFF4500), {1, 69 / 255.0f, 0, 1});
    // Bits above the lowest 24 are ignored.
    EXPECT_EQ(Color::FromInt(0x7F123456), Color::FromInt(0x123456));
    // Reading and writing a packed colour back must not drift by a step.
    for (int i = 0; i < 256; ++i) {
        // Each channel passes through all 256 values in a different order; i = 1 gives 0x01FE07.
        // Since ToInt rounds down, a channel landing just under a whole number would lose a step.
        int packed = i * 65536 + (255 - i) * 256 + (i * 7) % 256;
        ASSERT_EQ(Color::ToInt(Color::FromInt(packed)), packed) << i;
    }
}
