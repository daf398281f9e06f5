/*
 * Checks for a press each frame while the page updates and passes it to the menu list manager;
 * without a manager the press does nothing.
 */
#include "menus/desktop/PCPressToStart.h"

#include "engine/input/Input.h"
#include "menus/desktop/PCMenuListManager.h"

void PCPressToStart::activateMenu(int num) {
    PCMenu::activateMenu(num);
}

void PCPressToStart::Update() {
    const bool pressed = engine::Input::anyKeyDown() || engine::Input::GetMouseButtonDown(0) ||
                         engine::Input::GetMouseButtonDown(1) || engine::Input::GetMouseButtonDown(2);
    if (!pressed) return;
    if (PCMenuListManager* list = PCMenuListManager::instance()) list->PressedToStart();
}
