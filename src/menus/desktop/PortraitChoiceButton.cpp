/*
 * Passes this button's portrait index to whichever squad page handles the click, for the soldier
 * that page is editing.
 */
#include "menus/desktop/PortraitChoiceButton.h"

#include "menus/desktop/SquadCreationPage.h"
#include "menus/desktop/SquadReplacementPage.h"

bool PortraitChoiceButton::OnCreation(SquadCreationPage& page) {
    page.setCurrentPortrait(portraitIndex);
    return true;
}

bool PortraitChoiceButton::OnReplacement(SquadReplacementPage& page) {
    page.setCurrentPortrait(portraitIndex);
    return true;
}
