#pragma once
#include <string>
#include <utility>

namespace engine {
class UiAtlas;
}

// The display record of one card of a data-fed card list, made by the screen that feeds the list.
struct RurozCardDisplayData {
    std::string iconName;
    engine::UiAtlas* atlas = nullptr;
    std::string name;
    // The line in the card's "Count" label.
    std::string subText;
    std::string shortDescription;
    // Empty for an available item; otherwise the text shown over the darkened card.
    std::string unavailableString;
    int silverCost = 0;
    bool showWrench = false;

    RurozCardDisplayData() = default;
    RurozCardDisplayData(std::string aName, engine::UiAtlas* aAtlas, std::string aIconName,
                         std::string aSubText, bool aShowWrench, std::string aShortDescription,
                         int aSilverCost, std::string aUnavailableString)
        : iconName(std::move(aIconName)),
          atlas(aAtlas),
          name(std::move(aName)),
          subText(std::move(aSubText)),
          shortDescription(std::move(aShortDescription)),
          unavailableString(std::move(aUnavailableString)),
          silverCost(aSilverCost),
          showWrench(aShowWrench) {}
};
