#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/equipment/EquipmentPiece.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class Label;
}  // namespace engine
class CharacterInfo;
class Hud_MainMenuButton;
class MainMenu_Submenu;
class TeamInfo;

// The legacy touch menu's controller: one submenu per menu code, opened and closed by TransitionMenu,
// the two clamp panels, the side bar every submenu moves, and the controller's own buttons.
class MainMenu_Controller : public engine::Component {
public:
    enum class MenuState : int32_t {
        mission = 0,
        squad = 1,
        memberStats = 2,
        tapToStart = 3,
        barracks = 4,
        settings = 5,
        faction = 6,
        teamCreate = 7,
        load = 8,
        itemEquip = 9,
        weaponEquip = 10,
        weaponUpgradeEquip = 11,
        gearEquip = 12,
        gearPartEquip = 13,
    };
    static constexpr int kMenuCodes = 10;
    static constexpr const char* kComingFromSplashKey = "ComingFromSplash";

    // Process-wide values shared by the screens of this menu.
    static engine::Ref<engine::Object> sidebar;
    static int32_t currentlySelectedSoldier;
    static EquipmentPiece::EquipmentType upgradeType;
    static std::shared_ptr<TeamInfo> teamInProgress;

    engine::Ref<engine::Object> topPanel, bottomPanel;
    engine::Ref<engine::Object> sceneSidebar;
    engine::Ref<engine::Object> quickMenu;
    std::vector<engine::Ref<engine::Object>> subMenus;      // by menu code
    std::vector<engine::Ref<MainMenu_Submenu>> subScripts;  // by menu code
    engine::Ref<engine::Camera> squadCam;
    bool clampsOpen = false;
    engine::Ref<engine::Label> silVal, debugStatsVal, debugMansVal;
    // The side bar's two screen buttons; the one of the screen shown answers nothing there and shows dimmed.
    engine::Ref<Hud_MainMenuButton> missionButton, squadButton;
    MenuState curMenuState = MenuState::tapToStart;

    void TransitionMenu(int32_t menuCode);
    void openClamps();
    void closeClamps();
    // The code of the current state; 0 for a state without one.
    int32_t getCurMenu() const;
    void changeCurMenuState(int32_t menuCode);
    void SquadMemberChosen(int32_t index);
    void ButtonPressed(const std::string& buttonName);
    void StartLoad();

    static MenuState StateOf(int32_t menuCode);
    // The soldier chosen on the squad view (currentlySelectedSoldier of the selected squad); none when the
    // squad has no such member.
    static CharacterInfo* ChosenSoldier();
    static void ResetStatics();

protected:
    void Awake() override;
    void Start() override;

private:
    MainMenu_Submenu* Script(int32_t code) const;
    void ShowStateOnButtons();
};
