/*
 * On leaving, switches the quick menu's object on and then opens its submenu, unless it is missing
 * or on already.
 */
#include "menus/legacy/MainMenu_TapToStart.h"

#include "engine/core/Object.h"
#include "menus/legacy/MainMenu_Controller.h"

void MainMenu_TapToStart::additionalDeactivate() {
    MainMenu_Controller* controller = mainScript.get();
    engine::Object* quick = controller ? controller->quickMenu.get() : nullptr;
    if (!quick || quick->activeSelf()) return;
    quick->SetActive(true);
    if (auto* submenu = quick->GetComponent<MainMenu_Submenu>()) submenu->activate();
}
