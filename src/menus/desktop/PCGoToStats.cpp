/*
 * A click finds the stats page through the side menu list, gives it a soldier and activates it.
 */
#include "menus/desktop/PCGoToStats.h"

#include "engine/audio/AudioController.h"
#include "engine/ui/UiMessages.h"
#include "menus/desktop/PCMenuListManager.h"
#include "menus/desktop/PCMenuManager.h"
#include "menus/desktop/PCSoldierStatsPage.h"

void PCGoToStats::Register() {
    engine::UiMessages::RegisterClick<PCGoToStats>(&PCGoToStats::OnClick);
}

void PCGoToStats::OnClick() {
    PCMenuListManager* list = PCMenuListManager::instance();
    auto* page = list ? dynamic_cast<PCSoldierStatsPage*>(list->statsScreen.get()) : nullptr;
    // No list, or a screen of another type: nothing opens and no sound plays.
    if (!page) return;
    // Must precede activation, which may read it.
    page->currentSoldier = soldierIndex;
    PCMenuManager::activateMenu(page, 666, "");
    engine::AudioController::Play("UI_Click");
}
