/*
 * A click finds the loadout page through the side menu list, hands it the soldier index and
 * activates it.
 */
#include "menus/desktop/PCGoToLoadout.h"

#include "engine/ui/UiMessages.h"
#include "menus/desktop/PCMarketplacePage.h"
#include "menus/desktop/PCMenuListManager.h"
#include "menus/desktop/PCMenuManager.h"

void PCGoToLoadout::Register() {
    engine::UiMessages::RegisterClick<PCGoToLoadout>(&PCGoToLoadout::OnClick);
}

void PCGoToLoadout::OnClick() {
    PCMenuListManager* list = PCMenuListManager::instance();
    auto* page = list ? dynamic_cast<PCMarketplacePage*>(list->loadoutScreen.get()) : nullptr;
    if (!page) return;
    // Set before activation, so the page already has its soldier when it opens.
    page->currentSoldier = soldierIndex;
    PCMenuManager::activateMenu(page, 666, "");
}
