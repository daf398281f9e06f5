/*
 * Hands the finished gun name to the loadout page, if there is one.
 */
#include "menus/desktop/PCNameGunButton.h"

#include "menus/desktop/PCMarketplacePage.h"

void PCNameGunButton::Deliver(const std::string& name) {
    if (PCMarketplacePage* page = loadoutMenu.get()) page->renameCurrentGun(name);
}
