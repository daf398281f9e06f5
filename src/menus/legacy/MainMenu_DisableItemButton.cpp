/*
 * Checks the soldier only at the moment of enabling; with no soldier chosen the object stays on.
 */
#include "menus/legacy/MainMenu_DisableItemButton.h"

#include "combat/CharacterInfo.h"
#include "engine/core/Object.h"
#include "menus/legacy/MainMenu_Controller.h"

void MainMenu_DisableItemButton::OnEnable() {
    const CharacterInfo* soldier = MainMenu_Controller::ChosenSoldier();
    if (soldier && !soldier->hasSecondSlot) gameObject()->SetActive(false);
}
