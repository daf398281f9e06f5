#pragma once
#include <string>

#include "engine/core/Component.h"

// A jump to the inventory screen. It jumps whatever the player owns: the screen itself says when it
// is empty.
class RurozJumpIfHaveInventory : public engine::Component {
public:
    std::string panelName;
    // Set by the scene for the screen the jump leads to; the jump itself does not test them.
    std::string inventoryCategory;
    int squaddieID = 0;
    void OnClick();

protected:
    void Awake() override;
};
