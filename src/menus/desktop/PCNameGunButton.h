#pragma once
#include "engine/core/Handle.h"
#include "menus/desktop/PCNameField.h"

class PCMarketplacePage;

// The soldier's gun's name on the loadout page.
class PCNameGunButton : public PCNameField {
public:
    engine::Ref<PCMarketplacePage> loadoutMenu;
    std::string gunName;

protected:
    std::string& name() override { return gunName; }
    void Deliver(const std::string& name) override;
};
