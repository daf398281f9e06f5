/*
 * Checks upper-casing of UTF-8 text and the ordering of strings without regard to case.
 */
#include <gtest/gtest.h>

#include "engine/math/Numbers.h"

using engine::Numbers;

TEST(NumbersText, ToUpperInvariant) {
    // The result can differ in byte length: the two-byte ı becomes the one-byte I. The
    // invalid-byte literals are split because a hex escape would otherwise take the following b as
    // another digit.
    struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Fireteam leader 7!", "FIRETEAM LEADER 7!"},
        {"straße", "STRAßE"},  // no one-character capital: kept
        {"éàçñöÿ", "ÉÀÇÑÖŸ"},
        {"ĳ ł ĺ ň ŋ ź ž ő", "Ĳ Ł Ĺ Ň Ŋ Ź Ž Ő"},
        {"ÉŁŹ", "ÉŁŹ"},
        {"ı ſ µ", "I S Μ"},
        {"αβγ ς ώ ά", "ΑΒΓ Σ Ώ Ά"},
        {"привет ёж", "ПРИВЕТ ЁЖ"},
        {"日本 ok", "日本 OK"},
        {"a\xFF"
         "b\xC3",
         "A\xFF"
         "B\xC3"},  // invalid bytes pass through
        {"", ""},
    };
    for (auto c : cases) EXPECT_EQ(Numbers::ToUpperInvariant(c.in), c.out) << c.in;
}

TEST(NumbersText, CompareIgnoresCaseThenBreaksTiesOrdinally) {
    // In "Team 2" against "team 10" the digits compare as characters, so '2' sorts after '1'. A
    // text that is a prefix of the other sorts first.
    struct {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"apple", "Banana", -1},  // byte order alone would put 'B' first
        {"Banana", "apple", 1},
        {"abc", "abc", 0},
        {"abc", "ABC", 1},  // equal but for case: 'a' > 'A' in
                            // byte order
        {"ab", "ABC", -1},
        {"", "a", -1},
        {"équipe", "ÉQUIPE", 1},
        {"Team 2", "team 10", 1},
    };
    for (auto c : cases) {
        int r = Numbers::Compare(c.a, c.b);
        // Only the sign of the result counts, so it is reduced to -1, 0 or 1.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
}
