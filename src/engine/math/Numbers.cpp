/*
 * Turns floats and 64-bit integers into text, reads ints and floats back, and upper-cases and
 * orders UTF-8 text. Formatting first splits a value into DecimalDigits, rounds those in decimal,
 * and then lays them out in fixed or general notation with the culture's separators. Parsing goes
 * the other way: it rebuilds the user's text in one plain form and leaves the conversion to
 * from_chars, which does not depend on the C locale. The public methods are thin entries to these
 * helpers, and no state is kept between calls.
 */
#include "engine/math/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <type_traits>

#include "engine/log/Log.h"

namespace engine {
namespace {

// A finite number as decimal digits: |value| = 0.d1 d2 d3 ... x 10^scale. The digits carry no leading or
// trailing zero; no digits at all means zero.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    // Position of the decimal point relative to the digits: 12.5 is "125" with scale 2, 0.05 is
    // "5" with scale -1.
    int scale = 0;
};

// Significant digits a float keeps before fixed-decimal rounding.
constexpr int kFloatFixedDigits = 7;
// Shortest floats switch to exponent notation from this decimal exponent on (or from their digit count).
constexpr int kFloatGeneralDigits = 9;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view TrimSpace(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] + 32) : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] + 32) : b[i];
        if (x != y) return false;
    }
    return true;
}

// Restores the DecimalDigits invariant after digits are filled in or rounded. Dropping a trailing
// zero leaves the value alone, but each leading zero dropped must lower the scale by one: "0050"
// with scale 3 becomes "5" with scale 1, still 5.
void TrimDigits(DecimalDigits& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
    d.digits.erase(0, lead);
    d.scale -= static_cast<int>(lead);
    if (d.digits.empty()) d.scale = 0;
}

// `significant` digits, correctly rounded from the exact value; 0 asks for the shortest round-trip digits.
DecimalDigits FloatDigits(float value, int significant) {
    // ParseStandard caps precision at 99, so the longest text is a sign, 99 digits, a point and a
    // four-character exponent, 105 in all.
    char buf[160];
    std::to_chars_result r =
        significant > 0
            ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, significant - 1)
            : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view text(buf, static_cast<size_t>(r.ptr - buf));  // "-d.ddde+XX"
    DecimalDigits d;
    // Reads the sign bit rather than comparing with zero, so a negative zero also counts as
    // negative and the loop below skips its '-'.
    d.negative = std::signbit(value);
    size_t e = text.find('e');
    for (size_t i = d.negative ? 1 : 0; i < e; ++i) {
        if (text[i] != '.') d.digits += text[i];
    }
    // from_chars accepts a '-' but not a '+', so only the plus is stepped over.
    size_t expStart = e + 1 + (text[e + 1] == '+' ? 1 : 0);
    int exponent = 0;
    std::from_chars(text.data() + expStart, text.data() + text.size(), exponent);
    // Scientific text has one digit before the point while DecimalDigits has none, hence the extra
    // one: 1.25e+01 becomes "125" with scale 2.
    d.scale = exponent + 1;
    TrimDigits(d);
    return d;
}

DecimalDigits IntegerDigits(int64_t value) {
    DecimalDigits d;
    d.negative = value < 0;
    // Negates in unsigned arithmetic, since the smallest int64_t has no positive counterpart and
    // negating it as signed would overflow.
    uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char buf[24];
    std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, magnitude);
    d.digits.assign(buf, r.ptr);
    // Set before trimming, so it still counts the trailing zeros that TrimDigits removes: 1200
    // ends as "12" with scale 4.
    d.scale = static_cast<int>(d.digits.size());
    TrimDigits(d);
    return d;
}

// Rounds half away from zero so that at most `decimals` digits follow the decimal point.
void RoundToDecimals(DecimalDigits& d, int decimals) {
    // The number of leading digits that survive. For 12.345 to 2 decimals it is 2 + 2 = 4, the
    // next digit is '5', and "1234" rounds up to "1235". A negative `decimals` rounds to the left
    // of the point, which FormatNumber uses for integers with a precision.
    long keep = static_cast<long>(d.scale) + decimals;
    if (keep >= static_cast<long>(d.digits.size())) return;
    // The first digit lies at least one place beyond the one that decides the rounding, so the
    // result is zero. A `keep` of exactly 0 must go on, as it can still round up: 0.06 to one
    // decimal becomes 0.1.
    if (keep < 0) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        long i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
        // The carry ran through every kept digit, or none was kept. 9.99 to one decimal turns "99"
        // into "00", then "100" with scale 2, which trims to "1" and reads as 10.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.scale += 1;
        } else {
            d.digits[static_cast<size_t>(i)] += 1;
        }
    }
    TrimDigits(d);
}

char DigitAt(const DecimalDigits& d, long index) {
    // Positions outside the stored digits read as zero, which supplies the zeros that trimming
    // removed and those just after the decimal point.
    return index >= 0 && index < static_cast<long>(d.digits.size()) ? d.digits[static_cast<size_t>(index)]
                                                                    : '0';
}

std::string Grouped(const std::string& integerDigits, const std::string& separator) {
    std::string out;
    size_t n = integerDigits.size();
    for (size_t i = 0; i < n; ++i) {
        // Counts from the right, by the digits still to come: in "1234567" separators go in where
        // 6 and 3 remain.
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += integerDigits[i];
    }
    return out;
}

// The number part of a fixed or custom format.
struct FixedLayout {
    // Shorter integer parts are padded with zeros up to this width. With 0, a value below one has
    // no integer digit at all, so 0.5 under "#.##" gives ".5".
    int minInteger = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouping = false;
};

// Lays out digits already rounded to layout.maxDecimals.
std::string LayOutFixed(const DecimalDigits& d, const FixedLayout& layout, const Culture& culture) {
    std::string integer;
    for (long i = 0; i < d.scale; ++i) integer += DigitAt(d, i);
    if (static_cast<int>(integer.size()) < layout.minInteger) {
        integer.insert(0, static_cast<size_t>(layout.minInteger) - integer.size(), '0');
    }
    if (layout.grouping) integer = Grouped(integer, culture.groupSeparator());
    std::string fraction;
    // For 0.05 the scale is -1, so the first index is -1 and gives '0', and the second is 0 and
    // gives '5'.
    for (long k = 0; k < layout.maxDecimals; ++k) fraction += DigitAt(d, d.scale + k);
    while (static_cast<int>(fraction.size()) > layout.minDecimals && fraction.back() == '0')
        fraction.pop_back();
    // A value rounded to zero loses its sign, so -0.001 with two decimals reads "0.00", not
    // "-0.00".
    std::string out = d.negative && !d.digits.empty() ? "-" : "";
    out += integer;
    if (!fraction.empty()) out += culture.decimalSeparator() + fraction;
    return out;
}

// Plain notation while the decimal exponent lies in [-4, maxDigits), exponent notation ("1.5E+10") outside.
std::string LayOutGeneral(const DecimalDigits& d, int maxDigits, const Culture& culture) {
    // Unlike the fixed layout, this keeps the sign of a negative zero and gives "-0".
    std::string out = d.negative ? "-" : "";
    if (d.digits.empty()) return out + "0";
    const std::string& sep = culture.decimalSeparator();
    int length = static_cast<int>(d.digits.size());
    // The exponent shown is scale - 1, so these bounds are one higher than those for the exponent:
    // 0.0001 has scale -3 and stays plain, while 0.00001 has scale -4 and becomes "1E-05".
    if (d.scale > maxDigits || d.scale < -3) {
        out += d.digits[0];
        if (length > 1) out += sep + d.digits.substr(1);
        int exponent = d.scale - 1;
        out += exponent < 0 ? "E-" : "E+";
        int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) out += '0';
        char buf[12];
        out.append(buf, std::to_chars(buf, buf + sizeof buf, magnitude).ptr);
    } else if (d.scale <= 0) {
        out += "0" + sep + std::string(static_cast<size_t>(-d.scale), '0') + d.digits;
    } else {
        for (long i = 0; i < d.scale; ++i) out += DigitAt(d, i);
        if (length > d.scale) out += sep + d.digits.substr(static_cast<size_t>(d.scale));
    }
    return out;
}

// A custom pattern split into literal text around its number part.
struct CustomPattern {
    std::string_view prefix;
    std::string_view suffix;
    FixedLayout layout;
    bool hasDigits = false;
};

// For "#,##0.00 pts" the number part is "#,##0.00" and the suffix " pts"; it groups, with at least
// one integer digit and exactly two decimals. The prefix and suffix are views into `format`, so
// the result must not outlive that text.
CustomPattern ParseCustom(std::string_view format) {
    CustomPattern p;
    size_t start = format.find_first_of("0#.");
    if (start == std::string_view::npos) return p;
    // The number part is the first unbroken run of these characters; placeholders after it count
    // as literal suffix. A comma can continue the run but not begin it, so one in the text before
    // stays text.
    size_t end = format.find_first_not_of("0#.,", start);
    if (end == std::string_view::npos) end = format.size();
    std::string_view number = format.substr(start, end - start);
    p.prefix = format.substr(0, start);
    p.suffix = format.substr(end);
    size_t point = number.find('.');
    std::string_view integer = number.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : number.substr(point + 1);
    p.layout.grouping = integer.find(',') != std::string_view::npos;
    // Minimum integer digits: the placeholders from the leftmost '0' up to the decimal point.
    p.layout.minInteger = 0;
    bool zeroSeen = false;
    for (char c : integer) {
        zeroSeen = zeroSeen || c == '0';
        // A '#' to the right of a '0' counts as required too: "0##" pads to three digits, "##0" to
        // one.
        if (zeroSeen && (c == '0' || c == '#')) ++p.layout.minInteger;
    }
    for (char c : fraction) {
        if (c != '0' && c != '#') continue;
        ++p.layout.maxDecimals;
        // The last '0' sets the minimum, so any '#' before it is also always shown: "0.#0" demands
        // two decimals.
        if (c == '0') p.layout.minDecimals = p.layout.maxDecimals;
    }
    p.hasDigits = number.find_first_of("0#") != std::string_view::npos;
    return p;
}

// A standard format: one letter and an optional precision (capped at 99); -1 when none is given.
struct StandardFormat {
    char letter = 'G';
    int precision = -1;
};

// Returns false when the text is not a letter followed only by digits; the caller then reads it as
// a custom pattern. An empty format counts as standard and leaves `out` at its defaults, plain
// "G". An unsupported letter still returns true, so "D3" logs a warning and formats as "G" instead
// of printing its own characters.
bool ParseStandard(std::string_view format, StandardFormat& out) {
    if (format.empty()) return true;
    char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    std::string_view digits = format.substr(1);
    for (char d : digits) {
        if (!IsDigit(d)) return false;
    }
    out.letter = c >= 'a' ? static_cast<char>(c - 32) : c;
    if (!digits.empty()) {
        out.precision = 0;
        // Capping at every step also keeps a long run of digits from overflowing the int.
        for (char d : digits) out.precision = std::min(99, out.precision * 10 + (d - '0'));
    }
    if (out.letter != 'G' && out.letter != 'R' && out.letter != 'F' && out.letter != 'N') {
        Log::Warning("Numbers: unsupported number format \"" + std::string(format) + "\", using \"G\"");
        out = StandardFormat{};
    }
    return true;
}

// Digits of the value for a fixed layout, rounded to the decimals it shows.
template <typename Value>
DecimalDigits FixedDigits(Value value, int decimals) {
    DecimalDigits d;
    if constexpr (std::is_same_v<Value, float>) {
        // Floats are rounded twice, first to seven significant digits and then to the decimals.
        // Digits past the seventh therefore show as zeros: 123456792 with "F2" gives
        // "123456800.00". Integers keep all their digits.
        d = FloatDigits(value, kFloatFixedDigits);
    } else {
        d = IntegerDigits(value);
    }
    RoundToDecimals(d, decimals);
    return d;
}

template <typename Value>
std::string FormatNumber(Value value, std::string_view format, const Culture& culture) {
    if constexpr (std::is_same_v<Value, float>) {
        // Must come before any digit work, because FloatDigits expects scientific text with an 'e'
        // and these values have none. They ignore the format and the culture.
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    }
    StandardFormat standard;
    if (ParseStandard(format, standard)) {
        if (standard.letter == 'F' || standard.letter == 'N') {
            FixedLayout layout;
            layout.minDecimals = layout.maxDecimals = standard.precision < 0 ? 2 : standard.precision;
            layout.grouping = standard.letter == 'N';
            return LayOutFixed(FixedDigits(value, layout.maxDecimals), layout, culture);
        }
        int precision = standard.letter == 'R' ? 0 : standard.precision;
        if constexpr (std::is_same_v<Value, float>) {
            DecimalDigits d = FloatDigits(value, precision > 0 ? precision : 0);
            int maxDigits =
                precision > 0 ? precision : std::max(static_cast<int>(d.digits.size()), kFloatGeneralDigits);
            return LayOutGeneral(d, maxDigits, culture);
        } else {
            DecimalDigits d = IntegerDigits(value);
            // The scale of an integer is its digit count, so using it as the limit keeps plain
            // integers out of exponent notation.
            if (precision <= 0) return LayOutGeneral(d, std::max(d.scale, 1), culture);
            // Turns significant digits into decimals: 12345 with "G2" has scale 5, so it rounds at
            // -3 decimals to "12" and prints "1.2E+04".
            RoundToDecimals(d, precision - d.scale);
            return LayOutGeneral(d, precision, culture);
        }
    }
    CustomPattern pattern = ParseCustom(format);
    // A pattern without a '0' or '#' has no place for the value, so its text is returned as it
    // stands.
    if (!pattern.hasDigits) return std::string(format);
    std::string number = LayOutFixed(FixedDigits(value, pattern.layout.maxDecimals), pattern.layout, culture);
    // The sign goes in front of the whole text, before any literal prefix.
    bool negative = !number.empty() && number[0] == '-';
    std::string out = negative ? "-" : "";
    out += pattern.prefix;
    out += negative ? number.substr(1) : number;
    out += pattern.suffix;
    return out;
}

// Copies the text and replaces each "{0}" or "{0:format}" with the value. Doubled braces are
// checked first, so "{{0}}" gives "{0}" and no number.
template <typename Value>
std::string FormatComposite(std::string_view composite, Value value, const Culture& culture) {
    std::string out;
    for (size_t i = 0; i < composite.size(); ++i) {
        char c = composite[i];
        bool doubled = i + 1 < composite.size() && composite[i + 1] == c;
        if ((c == '{' || c == '}') && doubled) {
            out += c;
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        // An item ends at the first '}' after it opens, so a format inside it cannot contain that
        // character.
        size_t close = composite.find('}', i);
        std::string_view item =
            composite.substr(i + 1, close == std::string_view::npos ? close : close - i - 1);
        if (close != std::string_view::npos && item == "0") {
            out += FormatNumber(value, {}, culture);
        } else if (close != std::string_view::npos && item.substr(0, 2) == "0:") {
            out += FormatNumber(value, item.substr(2), culture);
        } else {
            Log::Warning("Numbers: unsupported format item in \"" + std::string(composite) + "\"");
            // An unsupported item is copied with its braces, so the mistake shows in the text. If
            // it never closes, the rest of the text is copied and the loop ends, as there is no
            // position to resume from.
            out += composite.substr(i, close == std::string_view::npos ? close : close - i + 1);
            if (close == std::string_view::npos) break;
        }
        i = close;
    }
    return out;
}

// Reads an optional sign, digits, at most one separator with digits, and an optional exponent,
// with spaces allowed only around the whole. `separators` are tried in order and the first that
// matches is used. On failure `out` is 0.
bool ParseFloatText(std::string_view text, float& out, std::initializer_list<std::string_view> separators) {
    out = 0.0f;
    text = TrimSpace(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (EqualsIgnoreAsciiCase(text, "infinity")) {
        out = negative ? -INFINITY : INFINITY;
        return true;
    }
    if (EqualsIgnoreAsciiCase(text, "nan")) {
        out = NAN;
        return true;
    }
    // Rebuild the number in the one form from_chars reads: digits, '.', digits, 'e', exponent.
    std::string normal;
    size_t i = 0;
    int integerDigits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++integerDigits) normal += text[i];
    for (std::string_view sep : separators) {
        // The empty check matters because an empty separator would match at any position and end
        // the search.
        if (!sep.empty() && text.substr(i, sep.size()) == sep) {
            normal += '.';
            i += sep.size();
            while (i < text.size() && IsDigit(text[i])) normal += text[i++];
            break;
        }
    }
    // Digits may be missing on one side of the separator, as in ".5" or "5.", but not on both.
    if (normal.empty() || normal == ".") return false;
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        size_t start = i;
        // Saturate: any exponent beyond this under- or overflows a float whatever the digits.
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            if (exponent < 1000000) exponent = exponent * 10 + (text[i] - '0');
        }
        if (i == start) return false;
        if (negativeExponent) exponent = -exponent;
    }
    // Anything left over fails the whole text, including a second separator: "1,234.5" is rejected
    // whichever one was taken first.
    if (i != text.size()) return false;
    char buf[24];
    normal += 'e';
    normal.append(buf, std::to_chars(buf, buf + sizeof buf, exponent).ptr);
    float value = 0.0f;
    std::from_chars_result r = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
        // Tell underflow (reads as zero) from overflow (fails) by the power of ten of the first non-zero
        // digit.
        size_t first = normal.find_first_of("123456789");
        if (first == std::string::npos) return false;
        // Finds the first non-zero digit's power of ten; past the point the index includes the
        // '.', so no extra one is subtracted. "0.0001e-60" gives 1 - 5 = -4, and with the exponent
        // -64, so it reads as zero. "123e40" gives 2 + 40 = 42 and fails.
        long power = static_cast<long>(first) < integerDigits ? integerDigits - 1 - static_cast<long>(first)
                                                              : integerDigits - static_cast<long>(first);
        if (power + exponent >= 0) return false;
        value = 0.0f;
    } else if (r.ec != std::errc{} || r.ptr != normal.data() + normal.size()) {
        return false;
    }
    out = negative ? -value : value;
    return true;
}

// UTF-8 handling for case mapping. Invalid bytes come back as kInvalid + byte, above every code point.
constexpr char32_t kInvalid = 0x110000;

// Decodes the code point at `i`, which must be inside the text, and moves `i` past it. On a
// malformed sequence it consumes just the lead byte, so decoding resumes at the very next byte and
// no valid character after it is swallowed.
char32_t DecodeUtf8(std::string_view text, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    if (length == 1) return text[i++];
    // Smallest code point for each sequence length; a lower one is an overlong encoding and is
    // rejected below, along with surrogates and values past the Unicode range.
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (length == 0 || i + static_cast<size_t>(length) > text.size()) return kInvalid + byte(i++);
    // The shift drops the length marker from the lead byte: for two bytes the mask is 0x1F, for
    // three 0x0F, for four 0x07.
    char32_t cp = lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        unsigned char next = byte(i + static_cast<size_t>(k));
        if ((next & 0xC0) != 0x80) return kInvalid + byte(i++);
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kInvalid + byte(i++);
    i += static_cast<size_t>(length);
    return cp;
}

// Expects a real code point; ToUpperInvariant keeps the kInvalid values away from it.
void EncodeUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Simple upper-case mapping of the Latin, Greek and Cyrillic blocks.
char32_t ToUpper(char32_t c) {
    // Each code point maps to exactly one other, so letters whose capital form needs two, such as
    // the German sharp s, stay as they are.
    if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 32 : c;
    if (c == 0xB5) return 0x39C;                             // micro sign -> capital mu
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;  // Latin-1 letters
    if (c == 0xFF) return 0x178;
    if (c == 0x131) return 'I';  // dotless i
    if (c == 0x17F) return 'S';  // long s
    // Latin Extended-A pairs capital/small letters; the small one is odd, except in the two runs below.
    bool evenSmall = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (c >= 0x100 && c <= 0x177 && c != 0x130 && c != 0x138 && c != 0x149) {
        // Subtracts one only from the small letter of a pair: 0x101 is odd and gives 0x100, while
        // 0x13A lies in an even-small run and gives 0x139. 0x149 is kept out above because it is
        // odd but has no partner before it.
        return (c % 2 == 1) != evenSmall ? c - 1 : c;
    }
    if (evenSmall) return c % 2 == 0 ? c - 1 : c;
    // Both small sigmas share one capital, so Compare treats them as the same letter until its
    // final tie-break.
    if (c == 0x3C2) return 0x3A3;  // final sigma
    if ((c >= 0x3B1 && c <= 0x3C1) || (c >= 0x3C3 && c <= 0x3CB)) return c - 32;
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 37;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 63;
    if (c >= 0x430 && c <= 0x44F) return c - 32;  // Cyrillic
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

}  // namespace

std::string Numbers::Format(float value, std::string_view format, const Culture& culture) {
    return FormatNumber(value, format, culture);
}

std::string Numbers::Format(int64_t value, std::string_view format, const Culture& culture) {
    return FormatNumber(value, format, culture);
}

std::string Numbers::Composite(std::string_view composite, float value, const Culture& culture) {
    return FormatComposite(composite, value, culture);
}

std::string Numbers::Composite(std::string_view composite, int64_t value, const Culture& culture) {
    return FormatComposite(composite, value, culture);
}

bool Numbers::TryParseInt(std::string_view text, int& out) {
    out = 0;
    text = TrimSpace(text);
    size_t digits = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    // The digit check also rejects "+-5", which would otherwise pass once the plus is skipped. It
    // returns on empty text, so reading text[0] below is valid.
    if (digits >= text.size() || !IsDigit(text[digits])) return false;
    // from_chars reads a '-' itself (so INT_MIN parses) but not a '+'.
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    int value = 0;
    std::from_chars_result r = std::from_chars(begin, text.data() + text.size(), value);
    // A value beyond the int range or characters after the digits fail the parse, and `out` stays
    // 0.
    if (r.ec != std::errc{} || r.ptr != text.data() + text.size()) return false;
    out = value;
    return true;
}

bool Numbers::TryParseFloat(std::string_view text, float& out, const Culture& culture) {
    // Group separators are not accepted, so "1,234" fails under the invariant culture.
    return ParseFloatText(text, out, {culture.decimalSeparator()});
}

bool Numbers::TryParseFloatLenient(std::string_view text, float& out) {
    // A comma is taken as a decimal separator, not a group one: "1,5" gives 1.5 and "1,234" gives
    // 1.234.
    return ParseFloatText(text, out, {".", ","});
}

std::string Numbers::ToUpperInvariant(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t start = i;
        char32_t c = DecodeUtf8(text, i);
        if (c >= kInvalid) {
            // DecodeUtf8 consumed one byte here, so copying that byte passes malformed text
            // through unchanged.
            out += text[start];
        } else {
            EncodeUtf8(ToUpper(c), out);
        }
    }
    return out;
}

// Orders by upper-cased code points, not by the rules of a language; when one text runs out first,
// it comes first. Malformed bytes sort after every real character.
int Numbers::Compare(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        char32_t x = DecodeUtf8(a, i), y = DecodeUtf8(b, j);
        x = x < kInvalid ? ToUpper(x) : x;
        y = y < kInvalid ? ToUpper(y) : y;
        if (x != y) return x < y ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    // Texts equal apart from case are ordered by their raw bytes, so "A" comes before "a" and 0 is
    // returned only for identical texts. This gives sorting a fixed order.
    int ordinal = a.compare(b);
    return ordinal < 0 ? -1 : (ordinal > 0 ? 1 : 0);
}

}  // namespace engine
