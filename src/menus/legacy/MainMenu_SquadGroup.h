#pragma once
#include <array>
#include <string>

#include "engine/core/Handle.h"
#include "menus/legacy/MainMenu_Submenu.h"

namespace engine {
class Label;
}
class MainMenu_Controller;
class PlayerCharacter;

// The legacy menu's squad view (menu code 2): the selected squad's name and soldiers, whose 3D models stand
// in the viewport's man slots; choosing a soldier opens his page. The models are made on the first opening
// and kept for the scene's life (they are figures built in code, as the menus' soldier models are).
class MainMenu_SquadGroup : public MainMenu_Submenu {
public:
    engine::Ref<engine::Label> squadName;
    std::array<engine::Ref<engine::Label>, 4> soldierNames;
    std::array<engine::Ref<PlayerCharacter>, 4> squadMembers;
    engine::Ref<MainMenu_Controller> mainScript;

    void ButtonPressed(const std::string& buttonName);
    void additionalInit() override;

private:
    bool ModelsMade() const;
    void MakeModels();
};
