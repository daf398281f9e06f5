#pragma once
#include <string>

#include "engine/math/Color.h"

// The texts the mission screens show: localised lookups, their upper-cased forms, and the coloured
// form of a caption.
namespace MissionMenuText {

// The localised text of `key` (the string tables are loaded on first use).
std::string Localized(const std::string& key);
std::string Upper(std::string text);
// "<color='#rrggbbaa'>" + text + "</color>".
std::string Colored(engine::Color color, const std::string& text);
// Whether the current press is a tap and not a slide of the menu root; without a root every press is a tap.
bool IsTap();

}  // namespace MissionMenuText
