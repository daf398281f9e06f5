/*
 * Resolves a label's string id to its final text on Awake, then passes it to the installed text
 * target, if there is one.
 */
#include "shell/LocalizedUILabel.h"

#include <cstdio>

#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/math/Numbers.h"
#include "shell/LocStrings.h"

void LocalizedUILabel::Awake() {
    initialize();
}

void LocalizedUILabel::initialize() {
    LocStrings::Init();
    std::optional<std::string> found = LocStrings::strings.Find(stringId);
    // An unknown id leaves text and hasText as they were.
    if (!found) return;
    // Upper-casing comes before the colour tag is added, so the markup keeps its lower case.
    std::string value = toUpper ? engine::Numbers::ToUpperInvariant(*found) : *found;
    if (useColor) value = "<color=#" + ColorToHex(htmlColor.ToColor32()) + ">" + value + "</color>";
    text = value;
    hasText = true;
    if (textTarget && gameObject()) textTarget(*gameObject(), text);
}

std::string LocalizedUILabel::ColorToHex(engine::Color32 color) {
    // Eight digits and the terminating zero: 255, 128, 0, 255 gives "ff8000ff".
    char hex[9];
    std::snprintf(hex, sizeof hex, "%02x%02x%02x%02x", color.r, color.g, color.b, color.a);
    return hex;
}

namespace {
const engine::ResetRegistration kReset{"LocalizedUILabel target", engine::ResetScope::Process,
                                       [] { LocalizedUILabel::textTarget = nullptr; }};
}  // namespace
