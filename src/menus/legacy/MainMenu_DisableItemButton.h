#pragma once
#include "engine/core/Component.h"

// Hides its object, when it is switched on, for a chosen soldier without a second item slot: the button of
// that slot.
class MainMenu_DisableItemButton : public engine::Component {
protected:
    void OnEnable() override;
};
