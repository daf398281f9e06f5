#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class EquipmentPiece;

// One row of the legacy part list: the piece's name, its price with the gold or silver icon, and how many
// are available. Its widgets are its object's children by name, so a copy of the row finds its own.
class MainMenu_MarketplaceButton : public engine::Component {
public:
    static constexpr const char* kGold = "Gold";
    static constexpr const char* kSilver = "Silver";
    static constexpr const char* kItemName = "ItemName";
    static constexpr const char* kItemPrice = "ItemPrice";
    static constexpr const char* kNumOwned = "NumOwned";

    engine::Ref<engine::Sprite> gold, silver, background;
    engine::Ref<engine::Label> itemName, itemPrice, numOwned;
    EquipmentPiece* myPiece =
        nullptr;  // an entry of the equipment store's catalogue, which outlives the menu

    // Finds the row's widgets among its children.
    void Bind();
};
