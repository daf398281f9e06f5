#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "menus/legacy/MainMenu_Submenu.h"

namespace engine {
class Label;
}
class Gun;
class MainMenu_Controller;
class MainMenu_GunStatsBox;

// The legacy menu's weapon screen (menu code 8): the chosen soldier's gun with its stat bars, and one
// button per gun-part kind, which opens the part list of that kind.
class MainMenu_WeaponMain : public MainMenu_Submenu {
public:
    engine::Ref<MainMenu_Controller> mainScript;
    engine::Ref<engine::Label> rifleName;
    engine::Ref<MainMenu_GunStatsBox> gunBox;
    engine::Ref<Gun> curGun;
    int32_t lastSoldier = -1;

    void additionalInit() override;
    void additionalDeactivate() override;
    void ButtonPressed(const std::string& bN);
};
