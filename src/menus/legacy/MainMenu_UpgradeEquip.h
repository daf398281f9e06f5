#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "menus/legacy/MainMenu_Submenu.h"

namespace engine {
class DraggablePanel;
class Label;
}  // namespace engine
class EquipmentPiece;
class MainMenu_Controller;
class MainMenu_MarketplaceButton;

// The legacy part list (menu code 9): every catalogue piece of the kind chosen on the weapon screen as a
// row with price and availability, the soldier's own piece marked; equipping swaps it into his slot. The
// rows are made once and reused by later lists; a list switches on every row it uses.
class MainMenu_UpgradeEquip : public MainMenu_Submenu {
public:
    static constexpr float kRowStep = 115;

    engine::Ref<engine::Object> button;  // the first row, the template of the others
    std::vector<engine::Ref<MainMenu_MarketplaceButton>> buttonElements;
    engine::Ref<MainMenu_Controller> mainScript;
    bool initialized = false;
    std::string curSelected;
    int32_t lastSelected = 0;
    std::vector<engine::Ref<engine::Object>> buttons;
    std::vector<EquipmentPiece*> pieces;
    engine::Ref<engine::DraggablePanel> dragPanel;
    engine::Ref<engine::Label> header;

    void additionalInit() override;
    void setList();
    void setButton(int32_t x);
    void deactivateButtons();
    void setCurEquipped();
    void setSelected(int32_t x);
    void setNewUpgrade(const std::string& newItem);
    void ButtonPressed(const std::string& bN);
};
