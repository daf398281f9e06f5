#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Label;
class Sprite;
class UiTexture;
}  // namespace engine

// An inventory thumbnail: its background, the item's name, how many the player owns and the item's icon.
// Its widgets are its object's children by name, so a copy of the thumbnail finds its own.
class MenuInventoryItem : public engine::Component {
public:
    static constexpr const char* kNameLabel = "ItemName";
    static constexpr const char* kOwnedLabel = "ItemOwned";
    static constexpr const char* kIcon = "ItemIcon";

    engine::Ref<engine::Sprite> background;
    engine::Ref<engine::Label> nameLabel, ownedLabel;
    engine::Ref<engine::UiTexture> itemIcon;

    // Finds the thumbnail's widgets among its children.
    void Bind();
};
