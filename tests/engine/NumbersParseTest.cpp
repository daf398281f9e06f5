/*
 * Checks which texts Numbers accepts as integers and floats, and what the output argument holds
 * afterwards. Each table row first sets the output to a value that no row expects, so a parser
 * that leaves it alone is caught. Success stores the parsed number and failure stores zero.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/math/Numbers.h"

using engine::Culture;
using engine::Numbers;

TEST(NumbersParse, Integers) {
    struct {
        const char* text;
        int expected;
    } good[] = {{"42", 42},     {" -17 ", -17},          {"+8", 8},
                {"\t007\n", 7}, {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},
                {"-0", 0}};
    for (auto c : good) {
        int out = -1;
        EXPECT_TRUE(Numbers::TryParseInt(c.text, out)) << c.text;
        EXPECT_EQ(out, c.expected) << c.text;
    }
    // Values one past either end of the int range fail instead of being clamped. Group separators,
    // fractions, hex prefixes and bytes outside ASCII are refused too.
    const char* bad[] = {"",    "   ", "abc",  "12a", "1 2", "2147483648", "-2147483649", "+-1",
                         "--1", "1.0", "0x10", "+",   "-",   "1,000",      "\xEF\xBC\x91"};
    for (const char* text : bad) {
        int out = 99;
        EXPECT_FALSE(Numbers::TryParseInt(text, out)) << text;
        EXPECT_EQ(out, 0) << text;
    }
}

TEST(NumbersParse, FloatsInvariant) {
    // 16777217 is 2^24 + 1, which a float cannot hold; it lies halfway between two floats and goes
    // to the even one, 16777216. Values too small for a float succeed as zero, and exponents too
    // long for an int must not upset the parser.
    struct {
        const char* text;
        float expected;
    } good[] = {{"1.5", 1.5f},
                {" -2.25 ", -2.25f},
                {"+3", 3.0f},
                {".5", 0.5f},
                {"5.", 5.0f},
                {"1e3", 1000.0f},
                {"1.5E-3", 0.0015f},
                {"0.1", 0.1f},
                {"16777217", 16777216.0f},
                {"3.4028235E+38", 3.4028235e38f},
                {"1E-45", 1e-45f},
                {"1e-50", 0.0f},
                {"0e99999999999", 0.0f},
                {"1e-99999999999", 0.0f}};
    for (auto c : good) {
        float out = -1;
        EXPECT_TRUE(Numbers::TryParseFloat(c.text, out)) << c.text;
        EXPECT_EQ(out, c.expected) << c.text;
    }
    float out = 0;
    ASSERT_TRUE(Numbers::TryParseFloat("-1e-50", out));
    // -0.0f == 0.0f holds, so only signbit shows that the minus survived the underflow.
    EXPECT_TRUE(out == 0.0f && std::signbit(out));
    ASSERT_TRUE(Numbers::TryParseFloat("Infinity", out));
    EXPECT_EQ(out, INFINITY);
    ASSERT_TRUE(Numbers::TryParseFloat("-infinity", out));
    EXPECT_EQ(out, -INFINITY);
    ASSERT_TRUE(Numbers::TryParseFloat("NaN", out));
    EXPECT_TRUE(std::isnan(out));

    // Too large is a failure while too small is not: 1e39 is refused although 1e-50 above gives 0.
    // The word for infinity must be spelled out, so "inf" fails.
    const char* bad[] = {"",  "1,5", "1.2.3", "e5",    "1e",   "1e+",     "abc", "1e39",
                         ".", "-",   "1 .5",  "0x1p3", "1.5f", "1,234.5", "inf", "1e99999999999"};
    for (const char* text : bad) {
        float value = 99;
        EXPECT_FALSE(Numbers::TryParseFloat(text, value)) << text;
        EXPECT_EQ(value, 0.0f) << text;
    }
}

TEST(NumbersParse, FloatsInACultureAndLeniently) {
    const Culture comma("de-DE", ",", ".");
    float out = 0;
    EXPECT_TRUE(Numbers::TryParseFloat("1,5", out, comma));
    EXPECT_EQ(out, 1.5f);
    EXPECT_TRUE(Numbers::TryParseFloat("-0,25e1", out, comma));
    EXPECT_EQ(out, -2.5f);
    // The dot is this culture's group separator, and it is refused instead of being skipped, which
    // would read "1.5" as 15.
    EXPECT_FALSE(Numbers::TryParseFloat("1.5", out, comma));
    EXPECT_FALSE(Numbers::TryParseFloat("1.234,5", out, comma));  // no group separators

    // The lenient form takes no culture and accepts either separator as the decimal point, but not
    // both in one text, as the two failures below show.
    struct {
        const char* text;
        float expected;
    } lenient[] = {{"1.5", 1.5f}, {"1,5", 1.5f}, {" -0,125 ", -0.125f}, {"2", 2.0f}};
    for (auto c : lenient) {
        out = -1;
        EXPECT_TRUE(Numbers::TryParseFloatLenient(c.text, out)) << c.text;
        EXPECT_EQ(out, c.expected) << c.text;
    }
    EXPECT_FALSE(Numbers::TryParseFloatLenient("1,5.2", out));
    EXPECT_FALSE(Numbers::TryParseFloatLenient("1.5,2", out));
}
