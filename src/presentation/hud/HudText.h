#pragma once
#include <string>

#include "engine/math/Numbers.h"
#include "shell/LocStrings.h"

// The HUD's texts: localised by key and shown in capitals, and the colour tags of its captions.
namespace HudText {

inline std::string Caps(const std::string& key) {
    return engine::Numbers::ToUpperInvariant(LocStrings::strings[key]);
}

// "<color=#rrggbbaa>text</color>" with the colour written as eight lower-case hexadecimal digits.
inline std::string Tagged(const char* rrggbbaa, const std::string& text) {
    return std::string("<color=#") + rrggbbaa + ">" + text + "</color>";
}

// The two oranges of the command panel and the title colour of the popups.
inline constexpr const char* kOrange = "fbad08ff";
inline constexpr const char* kDarkOrange = "f16e20ff";
inline constexpr const char* kTitle = "fe9600ff";

}  // namespace HudText
