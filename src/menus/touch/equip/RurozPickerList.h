#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {
class UiAtlas;
}
class RurozListDataItem;

// One card a picker offers: what the data-fed card list shows for an entry (none for the "None" card).
struct RurozPickerCard {
    std::string name;
    engine::UiAtlas* atlas = nullptr;
    std::string iconName;
    std::string shortDescription;
    int silverCost = 0;
    // Empty for a card that can be picked; otherwise the text over the darkened card.
    std::string unavailableString;
};

// The shared card list the item-slot and patch pickers fill: the list screens install, once at start-up,
// how a picker's cards reach the list object of that name and how its taps come back.
class RurozPickerList {
public:
    RurozPickerList() = delete;
    using Data = std::function<void(std::vector<RurozListDataItem*>& entries, std::vector<RurozPickerCard>& cards)>;
    using Select = std::function<void(RurozListDataItem* entry)>;
    using Show_ = std::function<void(const std::string& listName, Data data, Select select)>;

    // Wiring, kept for the process like registered types.
    static void Install(Show_ show);
    // Hands the list the picker's callbacks and rebuilds it; false when no list screen is installed.
    static bool Show(const std::string& listName, Data data, Select select);
};
