/*
 * Passes the button's direction to whichever pages are set, the loadout page first, then plays the
 * swoosh, which sounds even when neither is set.
 */
#include "menus/desktop/PCCycleSquadMember.h"

#include "engine/audio/AudioController.h"
#include "engine/ui/UiMessages.h"
#include "menus/desktop/PCMarketplacePage.h"
#include "menus/desktop/PCSoldierStatsPage.h"

void PCCycleSquadMember::Register() {
    engine::UiMessages::RegisterClick<PCCycleSquadMember>(&PCCycleSquadMember::OnClick);
}

void PCCycleSquadMember::OnClick() {
    if (PCMarketplacePage* page = marketplace.get()) page->cycleSquadMembers(forward);
    if (PCSoldierStatsPage* page = statsPage.get()) page->cycleSquadMembers(forward);
    engine::AudioController::Play("UI_Swoosh");
}
