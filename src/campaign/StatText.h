#pragma once
#include <string>

// Number texts of the catalogue's stat rows, in the user's culture.
class StatText {
public:
    // The value in the default number format (no trailing zeros: 12, 0.35).
    static std::string Number(float value);
    // The value rounded to two decimals, halves to the even digit, in the default number format.
    static std::string Rounded(float value);
    // "+" and the value when it is 0 or more, else "-" and its absolute value.
    static std::string Signed(float value);
};
