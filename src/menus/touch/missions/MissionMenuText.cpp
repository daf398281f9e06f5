/*
 * Small stateless helpers that look up, upper-case and colour the mission screens' texts and tell
 * a tap from a slide.
 */
#include "menus/touch/missions/MissionMenuText.h"

#include <cctype>

#include "menus/touch/RurozUISlider.h"
#include "shell/LocStrings.h"
#include "shell/LocalizedUILabel.h"

namespace MissionMenuText {

std::string Localized(const std::string& key) {
    LocStrings::Init();
    return LocStrings::strings[key];
}

std::string Upper(std::string text) {
    // The cast keeps bytes above 127 from reaching toupper as negative values, which it does not
    // accept.
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Colored(engine::Color color, const std::string& text) {
    return "<color='#" + LocalizedUILabel::ColorToHex(color.ToColor32()) + "'>" + text + "</color>";
}

bool IsTap() {
    RurozUISlider* root = RurozUISlider::Instance();
    return !root || root->NotScrolling();
}

}  // namespace MissionMenuText
