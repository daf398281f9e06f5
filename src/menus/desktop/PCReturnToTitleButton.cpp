/*
 * Sends a click to the menu list manager, which does the actual return; without a manager the
 * click does nothing.
 */
#include "menus/desktop/PCReturnToTitleButton.h"

#include "engine/ui/UiMessages.h"
#include "menus/desktop/PCMenuListManager.h"

void PCReturnToTitleButton::Register() {
    engine::UiMessages::RegisterClick<PCReturnToTitleButton>(&PCReturnToTitleButton::OnClick);
}

void PCReturnToTitleButton::OnClick() {
    if (PCMenuListManager* list = PCMenuListManager::instance()) list->FakeFirstLaunch(false, true);
}
