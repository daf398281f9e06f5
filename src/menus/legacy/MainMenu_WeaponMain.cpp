/*
 * Shows the chosen soldier's gun on the weapon screen and leads on to the part list. Opening loads
 * a gun only when the soldier has changed or none is held, then hands it to the stats box for its
 * numbers. A part button stores its kind in MainMenu_Controller::upgradeType before the menu
 * changes, because the part list reads the kind from there when it opens.
 */
#include "menus/legacy/MainMenu_WeaponMain.h"

#include <array>
#include <utility>

#include "combat/TeamInfo.h"
#include "combat/equipment/Gun.h"
#include "combat/equipment/GunLoading.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "menus/legacy/MainMenu_Controller.h"
#include "menus/legacy/MainMenu_GunStatsBox.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"

namespace {
using Type = EquipmentPiece::EquipmentType;
// Ties each button's object name to the kind it opens. The names must match the ids passed to
// ButtonPressed exactly.
constexpr std::array<std::pair<const char*, Type>, 9> kPartButtons = {
    {{"Button_Stocks", Type::Stock},
     {"Button_Triggers", Type::Trigger},
     {"Button_Grips", Type::Grip},
     {"Button_Optics", Type::SightsOptics},
     {"Button_UpperRails", Type::UpperRail},
     {"Button_RailsBarrels", Type::RailSystem},
     {"Button_Magazines", Type::Magazine},
     {"Button_Suppressors", Type::Muzzle},
     {"Button_SideRails", Type::SideRail}}};
}  // namespace

void MainMenu_WeaponMain::additionalInit() {
    const int32_t soldier = MainMenu_Controller::currentlySelectedSoldier;
    // An empty curGun also leads here, so a gun that failed to load is tried again at the next
    // opening, even for the same soldier.
    if (soldier != lastSoldier || !curGun) {
        if (MainMenu_GunStatsBox* box = gunBox.get())
            if (Gun* previous = box->gunToAnimate.get())
                engine::Object::DestroyImmediate(previous->gameObject());
        // Cleared before loading, so a failed load does not leave the previous soldier's gun on
        // show.
        curGun = {};
        std::shared_ptr<TeamInfo> team = PlayerValues::currSquadInfo();
        // Without a squad, or with an index outside its members, there is no member and the id
        // below stays empty.
        CharacterInfo* member = team && soldier >= 0 && size_t(soldier) < team->teamMembers.size()
                                    ? team->teamMembers[size_t(soldier)].get()
                                    : nullptr;
        const EquipmentPiece* piece = member ? member->getGun() : nullptr;
        // The gun piece is preferred; the loadout's gun id serves a member who has no such piece.
        const std::string id = piece ? piece->equipmentId : (member ? member->loadout.gunId : "");
        LocStrings::Init();
        if (rifleName) rifleName->text = LocStrings::strings[id];
        if (Gun* gun = GunLoading::LoadGun(id, nullptr, nullptr, nullptr).gun) {
            // Only its numbers are shown: the model itself stays out of sight.
            gun->gameObject()->SetActive(false);
            curGun = gun;
        }
    }
    // Runs on each opening, with the held gun when the soldier is unchanged and with null when
    // none could be loaded.
    if (MainMenu_GunStatsBox* box = gunBox.get()) box->Animate(curGun.get(), 0.8f);
    lastSoldier = soldier;
}

void MainMenu_WeaponMain::additionalDeactivate() {
    if (MainMenu_GunStatsBox* box = gunBox.get()) box->isLiveUpdating = false;
}

void MainMenu_WeaponMain::ButtonPressed(const std::string& id) {
    MainMenu_Controller* controller = mainScript.get();
    if (!controller) return;
    if (id == "Button_Cancel") {
        controller->TransitionMenu(3);
        return;
    }
    for (const auto& [name, type] : kPartButtons)
        if (id == name) {
            MainMenu_Controller::upgradeType = type;
            // Must follow the assignment of upgradeType, or the list could open for the kind
            // chosen before.
            controller->TransitionMenu(9);
            return;
        }
}
