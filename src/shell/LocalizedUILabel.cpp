#include "shell/LocalizedUILabel.h"

#include <cstdio>

#include "engine/core/Object.h"
#include "engine/math/Numbers.h"
#include "engine/ui/Label.h"
#include "shell/LocStrings.h"

void LocalizedUILabel::Awake() {
    initialize();
}

void LocalizedUILabel::initialize() {
    LocStrings::Init();
    std::optional<std::string> found = LocStrings::strings.Find(stringId);
    if (!found) return;
    std::string value = toUpper ? engine::Numbers::ToUpperInvariant(*found) : *found;
    if (useColor) value = "<color=#" + ColorToHex(htmlColor.ToColor32()) + ">" + value + "</color>";
    text = value;
    hasText = true;
    if (engine::Label* label = gameObject()->GetComponent<engine::Label>()) label->text = text;
}

std::string LocalizedUILabel::ColorToHex(engine::Color32 color) {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%02x%02x%02x%02x", color.r, color.g, color.b, color.a);
    return hex;
}
