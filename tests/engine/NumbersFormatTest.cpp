/*
 * Pins down the text that Numbers produces for floats and integers, in the invariant culture and
 * in one with a decimal comma. Most tests walk a table whose rows hold a value, a format and both
 * expected texts, and format each row once per culture. The rest check that round-trip text parses
 * back to the same bits, that composite strings place and format their argument, and that the
 * current culture can be changed and put back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/log/Log.h"
#include "engine/math/Numbers.h"
#include "engine/random/MersenneTwister.h"

using engine::Culture;
using engine::Numbers;

namespace {
// The second argument is the decimal separator and the third the group separator, so 1234.5 under
// "N1" reads 1.234,5 here.
const Culture kComma("de-DE", ",", ".");

// One row of a float table: invariant is the text expected when no culture is passed, comma the
// text expected with kComma.
struct FloatCase {
    float value;
    const char* format;
    const char* invariant;
    const char* comma;
};

struct IntCase {
    int64_t value;
    const char* format;
    const char* invariant;
    const char* comma;
};
}  // namespace

TEST(NumbersFormat, FixedAndCustomPatterns) {
    // Floats are first taken to seven significant digits and then rounded to the pattern, halves
    // going away from zero. So 16777216 turns into 1.677722E+07 and prints as 16777220.0. The
    // minus sign goes in front of literal text as well: -1.5 with "x0.0" gives -x1.5.
    const FloatCase cases[] = {
        {1.25f, "0.0", "1.3", "1,3"},  // exactly 1.25: the half goes away from zero
        {-1.25f, "0.0", "-1.3", "-1,3"},
        {0.35f, "0.0", "0.4", "0,4"},  // 0.3499999940 is 0.3500000 at seven digits
        {2.25f, "0.0", "2.3", "2,3"},
        {9.96f, "0.0", "10.0", "10,0"},
        {-0.04f, "0.0", "0.0", "0,0"},  // rounds to zero: no minus sign
        {3.0f, "0.0", "3.0", "3,0"},
        {5.0f, "00.0", "05.0", "05,0"},
        {123.44f, "00.0", "123.4", "123,4"},
        {3.14159f, "00.00", "03.14", "03,14"},
        {16777216.0f, "0.0", "16777220.0", "16777220,0"},  // seven significant digits
        {12.5f, "0", "13", "13"},
        {1234.5f, "0,0", "1,235", "1.235"},
        {0.5f, "#.##", ".5", ",5"},
        {1.5f, "x0.0s", "x1.5s", "x1,5s"},
        {-1.5f, "x0.0", "-x1.5", "-x1,5"},
        {2.5f, "F0", "3", "3"},
        {2.0f, "F", "2.00", "2,00"},
        {1234.5f, "N1", "1,234.5", "1.234,5"},
        {7.0f, "hits", "hits", "hits"},  // no digit placeholder: the pattern is the text
        {NAN, "0.0", "NaN", "NaN"},
        {-INFINITY, "0.0", "-Infinity", "-Infinity"},
    };
    for (const FloatCase& c : cases) {
        // The checks do not stop the loop, so one run reports every failing row.
        EXPECT_EQ(Numbers::Format(c.value, c.format), c.invariant) << c.value << " " << c.format;
        EXPECT_EQ(Numbers::Format(c.value, c.format, kComma), c.comma) << c.value << " " << c.format;
    }
}

TEST(NumbersFormat, Integers) {
    // "0,0" asks for at least two digits as well as grouping, hence 05 and 00. INT64_MIN is here
    // because its magnitude does not fit in int64_t, so plain negation would overflow.
    const IntCase cases[] = {
        {1234567, "0,0", "1,234,567", "1.234.567"},
        {5, "0,0", "05", "05"},
        {0, "0,0", "00", "00"},
        {-1234, "0,0", "-1,234", "-1.234"},
        {7, "0.0", "7.0", "7,0"},
        {42, "", "42", "42"},
        {-9000, "G", "-9000", "-9000"},
        {12345, "G2", "1.2E+04", "1,2E+04"},
        {INT64_MIN, "", "-9223372036854775808", "-9223372036854775808"},
        {1234567, "N0", "1,234,567", "1.234.567"},
    };
    for (const IntCase& c : cases) {
        EXPECT_EQ(Numbers::Format(c.value, c.format), c.invariant) << c.value << " " << c.format;
        EXPECT_EQ(Numbers::Format(c.value, c.format, kComma), c.comma) << c.value << " " << c.format;
    }
}

TEST(NumbersFormat, GeneralAndRoundTrip) {
    // "R" gives the shortest digits that read back as the same float. It stays plain at 0.0001 and
    // 1e8 and turns to an exponent at 1E-05 and 1E+09. With "G3" the precision sets the upper
    // limit: 123.456 has exponent 2 and stays plain, while 1234.5 has exponent 3 and becomes
    // 1.23E+03. Negative zero keeps its sign here, unlike under the custom pattern "0.0".
    const FloatCase cases[] = {
        {0.1f, "R", "0.1", "0,1"},
        {1e-5f, "R", "1E-05", "1E-05"},
        {1e-4f, "R", "0.0001", "0,0001"},
        {1.0f / 3, "R", "0.33333334", "0,33333334"},
        {-123.456f, "", "-123.456", "-123,456"},
        {100.0f, "G", "100", "100"},
        {1e8f, "R", "100000000", "100000000"},
        {1e9f, "R", "1E+09", "1E+09"},
        {16777216.0f, "R", "16777216", "16777216"},
        {3.4028235e38f, "R", "3.4028235E+38", "3,4028235E+38"},
        {1e-45f, "R", "1E-45", "1E-45"},
        {-0.0f, "R", "-0", "-0"},
        {NAN, "R", "NaN", "NaN"},
        {INFINITY, "G", "Infinity", "Infinity"},
        {123.456f, "G3", "123", "123"},
        {1234.5f, "G3", "1.23E+03", "1,23E+03"},
        {0.0001234f, "G3", "0.000123", "0,000123"},
        {2.5f, "G100", "2.5", "2,5"},  // precision is capped, trailing zeros dropped
    };
    for (const FloatCase& c : cases) {
        EXPECT_EQ(Numbers::Format(c.value, c.format), c.invariant) << c.value << " " << c.format;
        EXPECT_EQ(Numbers::Format(c.value, c.format, kComma), c.comma) << c.value << " " << c.format;
    }
}

TEST(NumbersFormat, RoundTripTextReadsBackBitForBit) {
    // A fixed seed makes each run try the same bit patterns, so a failure can be repeated.
    engine::MersenneTwister bits(2024);
    for (int i = 0; i < 20000; ++i) {
        uint32_t pattern = bits.genrand_int32();
        float value;
        std::memcpy(&value, &pattern, sizeof value);
        // Infinities and NaNs are skipped; the many NaN bit patterns share one text, so their bits
        // could not be recovered.
        if (!std::isfinite(value)) continue;
        for (const Culture* culture : {&Culture::Invariant(), &kComma}) {
            std::string text = Numbers::RoundTrip(value, *culture);
            float back = 0;
            ASSERT_TRUE(Numbers::TryParseFloat(text, back, *culture)) << text;
            // Bits are compared instead of floats because 0.0f == -0.0f would hide a lost sign.
            uint32_t backBits;
            std::memcpy(&backBits, &back, sizeof back);
            ASSERT_EQ(backBits, pattern) << text;
        }
    }
}

TEST(NumbersFormat, CompositeFormats) {
    // What follows the first colon is the pattern, so "{0:0,0}" formats argument 0 with "0,0".
    EXPECT_EQ(Numbers::Composite("{0:0,0}", 1234567), "1,234,567");
    EXPECT_EQ(Numbers::Composite("{0:0,0}", 1234567, kComma), "1.234.567");
    EXPECT_EQ(Numbers::Composite("{0:00.00}", 3.14159f), "03.14");
    EXPECT_EQ(Numbers::Composite("Time {0:0.0} s", 12.25f, kComma), "Time 12,3 s");
    EXPECT_EQ(Numbers::Composite("{{0}} = {0}", 5), "{0} = 5");
    EXPECT_EQ(Numbers::Composite("{0}", 0.1f), "0.1");

    // Bad input gives usable text plus a log message, so capture has to start before these calls.
    engine::Log::StartCapture();
    EXPECT_EQ(Numbers::Composite("a {1} b", 5), "a {1} b");
    EXPECT_EQ(Numbers::Composite("open {0", 5), "open {0");
    EXPECT_EQ(Numbers::Format(5.5f, "X"), "5.5");  // unsupported standard formats fall back to "G"
    std::string log = engine::Log::TakeCapture();
    EXPECT_NE(log.find("{1}"), std::string::npos);
    EXPECT_NE(log.find("\"X\""), std::string::npos);
}

TEST(NumbersFormat, CurrentCultureIsSettable) {
    // The current culture is shared state that outlives the test. It is put back at the end, or
    // later tests would start with kComma.
    Culture saved = Culture::Current();
    EXPECT_EQ(Culture::Current(), Culture::Invariant());
    Culture::SetCurrent(kComma);
    EXPECT_EQ(Numbers::Format(1.5f, "0.0", Culture::Current()), "1,5");
    EXPECT_EQ(Numbers::Format(1.5f, "0.0"), "1.5");  // the default is always the invariant form
    Culture::SetCurrent(saved);
}
