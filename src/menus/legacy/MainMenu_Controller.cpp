/*
 * Drives the menu as a state machine over ten menu codes, which index the submenu objects and
 * scripts and which StateOf maps to a MenuState. Start opens the first screen directly;
 * SquadMemberChosen, ButtonPressed and StartLoad go through TransitionMenu, which activates the
 * target, deactivates the screen being left and records the new state last. The index of the
 * chosen soldier is static, so other screens reach him through ChosenSoldier without holding the
 * controller.
 */
#include "menus/legacy/MainMenu_Controller.h"

#include "combat/TeamInfo.h"
#include "engine/audio/AudioController.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "menus/DebugSoldiers.h"
#include "menus/legacy/Hud_MainMenuButton.h"
#include "menus/legacy/MainMenu_3DCamera.h"
#include "menus/legacy/MainMenu_Submenu.h"
#include "shell/LoadScreen.h"
#include "shell/PlayerValues.h"
#include "shell/SaveGame.h"
#include "shell/ZiruvOrava.h"

engine::Ref<engine::Object> MainMenu_Controller::sidebar;
int32_t MainMenu_Controller::currentlySelectedSoldier = 0;
EquipmentPiece::EquipmentType MainMenu_Controller::upgradeType = EquipmentPiece::EquipmentType::Uniform;
std::shared_ptr<TeamInfo> MainMenu_Controller::teamInProgress;

namespace {
// The statics outlive any one controller, so they are put back through the reset registry rather
// than by a component's own life cycle.
const engine::ResetRegistration kReset{"MainMenu_Controller", engine::ResetScope::Process,
                                       [] { MainMenu_Controller::ResetStatics(); }};

// Both clamp panels share this local x and z; opening and closing them changes only y.
constexpr float kClampX = -103, kClampZ = -384.0252f;

void Show(const engine::Ref<engine::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

void MainMenu_Controller::ResetStatics() {
    sidebar = {};
    currentlySelectedSoldier = 0;
    upgradeType = EquipmentPiece::EquipmentType::Uniform;
    teamInProgress.reset();
}

// Codes and enum values are numbered differently: code 2 is squad, whose enum value is 1, and code
// 0 is tapToStart, whose value is 3. Never cast one to the other. The table is indexed unchecked,
// so the caller must pass 0 to 9.
MainMenu_Controller::MenuState MainMenu_Controller::StateOf(int32_t code) {
    static constexpr MenuState states[kMenuCodes] = {
        MenuState::tapToStart,  MenuState::mission,           MenuState::squad, MenuState::memberStats,
        MenuState::faction,     MenuState::teamCreate,        MenuState::load,  MenuState::itemEquip,
        MenuState::weaponEquip, MenuState::weaponUpgradeEquip};
    return states[code];
}

// Null for a code outside the list as well as for an entry left unset, so callers test the result
// once.
MainMenu_Submenu* MainMenu_Controller::Script(int32_t code) const {
    if (code < 0 || size_t(code) >= subScripts.size()) return nullptr;
    return subScripts[size_t(code)].get();
}

void MainMenu_Controller::Awake() {
    // The menus run at time scale 1: a battle left in its planning phase keeps its own scale otherwise,
    // and the menu's fades and slides would all but stand still.
    engine::Time::setTimeScale(1);
}

void MainMenu_Controller::Start() {
    SaveGame::Init();
    sidebar = sceneSidebar;
    if (engine::Label* silver = silVal.get()) silver->text = std::to_string(PlayerValues::getSilver());
    // The flag is cleared once it has been read, so the tap screen opens for one arrival from the
    // splash and the next Start goes straight to the mission map.
    if (ZiruvOrava::GetInt(kComingFromSplashKey, 0) == 1) {
        curMenuState = MenuState::tapToStart;
        if (!subMenus.empty()) Show(subMenus[0], true);
        if (MainMenu_Submenu* tap = Script(0)) tap->activate();
        Show(quickMenu, false);
        ZiruvOrava::SetInt(kComingFromSplashKey, 0);
    } else {
        curMenuState = MenuState::mission;
        Show(quickMenu, true);
        if (quickMenu)
            if (auto* quick = quickMenu->GetComponent<MainMenu_Submenu>()) quick->activate();
        if (subMenus.size() > 1) Show(subMenus[1], true);
        if (MainMenu_Submenu* map = Script(1)) map->activate();
    }
    ShowStateOnButtons();
    // The music calls below are static and go to the controller's instance, so one is created
    // first if the scene was entered without it.
    if (!engine::AudioController::DoesInstanceExist()) LoadScreen::CreateAudioManager();
    engine::AudioController::StopMusic();
    engine::AudioController::PlayMusic("MainMenu");
}

void MainMenu_Controller::TransitionMenu(int32_t code) {
    if (code < 0 || code >= kMenuCodes) {
        engine::Log::Warning("legacy menu: no submenu of code " + std::to_string(code));
        return;
    }
    // The two lists are checked separately: a code may have an object without a script, or a
    // script without an object, and the transition still completes.
    if (size_t(code) < subMenus.size()) Show(subMenus[size_t(code)], true);
    MainMenu_Submenu* target = Script(code);
    // A target without a script counts as needing no clamps, so open panels close for it. The
    // panels move only when the need changes between two screens.
    const bool clamps = target && target->requiresPanelClamps;
    if (!clampsOpen && clamps)
        openClamps();
    else if (clampsOpen && !clamps)
        closeClamps();
    if (target) target->activate();
    // getCurMenu works from curMenuState, which still names the old screen here. Recording the new
    // state any earlier would deactivate the screen just activated.
    if (MainMenu_Submenu* leaving = Script(getCurMenu())) leaving->deactivate();
    changeCurMenuState(code);
}

// Open panels both slide to y 195; closeClamps parts them again to 290 and 79.
void MainMenu_Controller::openClamps() {
    clampsOpen = true;
    for (const engine::Ref<engine::Object>& panel : {topPanel, bottomPanel})
        if (panel) engine::Tween::MoveTo(*panel, {kClampX, 195, kClampZ}, {.time = 0.15f, .isLocal = true});
}

void MainMenu_Controller::closeClamps() {
    clampsOpen = false;
    if (topPanel) engine::Tween::MoveTo(*topPanel, {kClampX, 290, kClampZ}, {.time = 0.15f, .isLocal = true});
    if (bottomPanel)
        engine::Tween::MoveTo(*bottomPanel, {kClampX, 79, kClampZ}, {.time = 0.15f, .isLocal = true});
}

// Searches the codes in reverse of StateOf: memberStats gives 3. States without a code, such as
// barracks, fall through to 0, which is also the code of tapToStart.
int32_t MainMenu_Controller::getCurMenu() const {
    for (int32_t code = 0; code < kMenuCodes; ++code)
        if (StateOf(code) == curMenuState) return code;
    return 0;
}

// The pointer is borrowed from the squad, and the local shared_ptr ends with the call, so use it
// at once rather than keep it. The index is checked here because SquadMemberChosen stores it
// unchecked.
CharacterInfo* MainMenu_Controller::ChosenSoldier() {
    std::shared_ptr<TeamInfo> team = PlayerValues::currSquadInfo();
    const int32_t i = currentlySelectedSoldier;
    return team && i >= 0 && size_t(i) < team->teamMembers.size() ? team->teamMembers[size_t(i)].get()
                                                                  : nullptr;
}

void MainMenu_Controller::changeCurMenuState(int32_t code) {
    if (code < 0 || code >= kMenuCodes) return;
    curMenuState = StateOf(code);
    ShowStateOnButtons();
}

// Alpha is set on both buttons every time, so the one dimmed before returns to 1 when the state
// moves on.
void MainMenu_Controller::ShowStateOnButtons() {
    constexpr float kDimmed = 0.4f;
    if (Hud_MainMenuButton* b = missionButton.get())
        b->SetAlphaOnWidgets(curMenuState == MenuState::mission ? kDimmed : 1);
    if (Hud_MainMenuButton* b = squadButton.get())
        b->SetAlphaOnWidgets(curMenuState == MenuState::squad ? kDimmed : 1);
}

void MainMenu_Controller::SquadMemberChosen(int32_t index) {
    if (curMenuState == MenuState::memberStats) return;
    // Stored before the transition, so that whatever the stats screen does on activation already
    // finds the new soldier through ChosenSoldier.
    currentlySelectedSoldier = index;
    if (MainMenu_3DCamera* viewport = MainMenu_3DCamera::camera3d.get()) {
        viewport->FocusOnMan(index);
        // The marker is a corner of the viewport's target rectangle, so it has to be moved before
        // ChangeCameraRect measures it.
        if (engine::Object* marker = viewport->manCameraUpperRight.get())
            marker->transform().setLocalPosition({-451.4061f, 250.3256f, -384.2968f});
        viewport->ChangeCameraRect(0.2f);
    }
    TransitionMenu(3);
}

void MainMenu_Controller::ButtonPressed(const std::string& id) {
    // While a faction is picked or a team is created, all of these buttons are dead, the debug
    // ones included.
    if (curMenuState == MenuState::faction || curMenuState == MenuState::teamCreate) return;
    if (id == "Squad_Button") {
        // A press for the screen already shown is dropped: TransitionMenu would activate its
        // script and then deactivate the same one.
        if (curMenuState != MenuState::squad) TransitionMenu(2);
    } else if (id == "Mission_Button") {
        if (curMenuState != MenuState::mission) TransitionMenu(1);
    } else if (id == "DebugStatsButton") {
        // Steps 50, 75, 100 and back to 50; a value outside these three is left as it is and only
        // shown.
        if (DebugSoldiers::currDebugStats == 50)
            DebugSoldiers::currDebugStats = 75;
        else if (DebugSoldiers::currDebugStats == 75)
            DebugSoldiers::currDebugStats = 100;
        else if (DebugSoldiers::currDebugStats == 100)
            DebugSoldiers::currDebugStats = 50;
        if (debugStatsVal) debugStatsVal->text = std::to_string(DebugSoldiers::currDebugStats) + "\nSTATS";
    } else if (id == "DebugMansButton") {
        DebugSoldiers::currDebugMans = !DebugSoldiers::currDebugMans;
        if (debugMansVal) debugMansVal->text = DebugSoldiers::currDebugMans ? "SEALs\nFACT." : "JTF2\nFACT.";
    }
}

// Code 6 is the load screen. The squad camera's object goes off after the transition, and the
// quick menu is deactivated separately because TransitionMenu handles only the scripts listed by
// code.
void MainMenu_Controller::StartLoad() {
    TransitionMenu(6);
    if (engine::Camera* cam = squadCam.get()) cam->gameObject()->SetActive(false);
    if (quickMenu)
        if (auto* quick = quickMenu->GetComponent<MainMenu_Submenu>()) quick->deactivate();
}
