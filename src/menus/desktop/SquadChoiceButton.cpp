/*
 * Guards the squad type choice twice: SetAvailable turns off the button, and OnCreation still
 * refuses a click that arrives while unavailable.
 */
#include "menus/desktop/SquadChoiceButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "menus/desktop/SquadCreationPage.h"

void SquadChoiceButton::SetAvailable(bool isAvailable) {
    available = isAvailable;
    if (auto* button = gameObject()->GetComponent<engine::Button>()) button->setIsEnabled(isAvailable);
}

bool SquadChoiceButton::OnCreation(SquadCreationPage& page) {
    if (!available) return false;
    page.setCurrentSquad(squadType);
    return true;
}
