/*
 * Resizes the platform's overlay icon as pages come and go.
 */
#include "menus/desktop/PCMenu.h"

#include "platform_sdk/Hublane.h"

void PCMenu::deactivateMenu() {
    Hublane::SetIconSize(Hublane::IconSize::Small);
}

void PCMenu::activateMenu(int /*num*/) {
    Hublane::SetIconSize(Hublane::IconSize::Large);
}
