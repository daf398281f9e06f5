#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Culture.h"

namespace engine {

// Number text: formatting and parsing written on std::to_chars / std::from_chars, so the C locale never
// changes a result. Every function takes the culture whose separators it uses; the default is the invariant
// culture (the form of stored values). Pass Culture::Current() for numbers shown to the user.
//
// Formats (the `format` argument):
//  - "" or "G": the general format. For a float that is the shortest text that reads back as the same float
//    ("0.1", "1E-05"), in plain notation unless its decimal exponent is below -4 or at least
//    max(significant digits, 9); "G<n>" keeps n significant digits, plain up to exponent n - 1. For an
//    integer, its digits.
//  - "R": the shortest round-trip text (the same as "G" for a float).
//  - "F<n>": n decimals (2 when n is left out); "N<n>": the same with group separators.
//  - a custom pattern of '0' (a digit always shown), '#' (a digit shown only when significant), ',' (group
//  the
//    integer digits by thousands) and '.' (the decimal separator): "0.0", "00.0", "00.00", "0,0". Text before
//    and after the number part is copied ("x0.0s" gives "x1.5s"). Quotes, ';' sections and scaling commas
//    are not supported; a pattern without a digit placeholder is copied as it is.
//  Any other single-letter format is logged and treated as "G".
//
// Rounding in F, N and custom patterns: a float is first written with 7 significant digits, correctly
// rounded from its exact value; that decimal text is then rounded half away from zero to the decimals the
// format shows. So 0.35f (exactly 0.34999999...) gives "0.4" with "0.0", and 2.25f gives "2.3". A result that
// rounds to zero has no minus sign. NaN and the infinities are written "NaN", "Infinity" and "-Infinity".
class Numbers {
public:
    Numbers() = delete;

    static std::string Format(float value, std::string_view format = {},
                              const Culture& culture = Culture::Invariant());
    static std::string Format(int64_t value, std::string_view format = {},
                              const Culture& culture = Culture::Invariant());
    static std::string Format(int value, std::string_view format = {},
                              const Culture& culture = Culture::Invariant()) {
        return Format(static_cast<int64_t>(value), format, culture);
    }

    // A composite format with the value as its only argument: "{0:0,0}", "Time {0:00.0} s". "{0}" is the
    // general format; "{{" and "}}" are literal braces. An item other than {0} is logged and copied as text.
    static std::string Composite(std::string_view composite, float value,
                                 const Culture& culture = Culture::Invariant());
    static std::string Composite(std::string_view composite, int64_t value,
                                 const Culture& culture = Culture::Invariant());
    static std::string Composite(std::string_view composite, int value,
                                 const Culture& culture = Culture::Invariant()) {
        return Composite(composite, static_cast<int64_t>(value), culture);
    }

    // The shortest text that parses back to exactly `value`.
    static std::string RoundTrip(float value, const Culture& culture = Culture::Invariant()) {
        return Format(value, "R", culture);
    }

    // Parsing. ASCII white space around the number is allowed, anything else that is not part of it fails;
    // group separators are not accepted. On failure `out` is set to 0.
    //
    // [+|-]digits; fails on an empty text, junk or a value outside the int range.
    static bool TryParseInt(std::string_view text, int& out);
    // [+|-]digits[<decimal separator>digits][e[+|-]digits] (digits may be left out on one side of the
    // separator), or "Infinity" / "NaN" in any case. A value too large for a float fails; one too small
    // reads as zero.
    static bool TryParseFloat(std::string_view text, float& out,
                              const Culture& culture = Culture::Invariant());
    // As TryParseFloat, taking either '.' or ',' as the decimal separator: stored values written by older
    // builds may have used the user's culture.
    static bool TryParseFloatLenient(std::string_view text, float& out);

    // Upper-cases UTF-8 text by the simple one-to-one case mapping of Latin (ASCII, Latin-1, Latin
    // Extended-A), Greek and Cyrillic letters; other characters and invalid bytes are kept as they are.
    static std::string ToUpperInvariant(std::string_view text);
    // The culture-aware text order, reduced to what the game needs in every culture: compare character by
    // character ignoring case (as ToUpperInvariant maps it), and break ties of texts equal but for case by
    // the byte order. Returns a negative number, 0 or a positive number.
    static int Compare(std::string_view a, std::string_view b);
};

}  // namespace engine
