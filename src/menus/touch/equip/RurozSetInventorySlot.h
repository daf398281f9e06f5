#pragma once
#include "engine/core/Component.h"

// Marks which item slot the next consumable choice is for.
class RurozSetInventorySlot : public engine::Component {
public:
    int inventorySlot = 1;

    void OnClick();

protected:
    void Awake() override;
};
