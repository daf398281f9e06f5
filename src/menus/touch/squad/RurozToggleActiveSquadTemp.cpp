/*
 * Flips one of two static flags at a tap and writes its new state on the label.
 */
#include "menus/touch/squad/RurozToggleActiveSquadTemp.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "menus/DebugSoldiers.h"
#include "mission/GameManager.h"

void RurozToggleActiveSquadTemp::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<RurozToggleActiveSquadTemp>(this)](engine::Button&) {
            if (self) self->OnPress();
        });
}

void RurozToggleActiveSquadTemp::OnPress() {
    // Stays null for a value outside the two cases, and the label then keeps its text.
    const char* shown = nullptr;
    switch (togType) {
        case TogType::Uav:
            // The flag is static, so buttons of the same type share it; a label changes only when
            // its own button is pressed.
            GameManager::useUav = !GameManager::useUav;
            shown = GameManager::useUav ? "HELL YEAH!" : "NO WAY!";
            break;
        case TogType::SwapSquad:
            DebugSoldiers::currDebugMans = !DebugSoldiers::currDebugMans;
            shown = DebugSoldiers::currDebugMans ? "Navy SEALs" : "JTF2";
            break;
    }
    if (shown && currentSquadText) currentSquadText->text = shown;
}
