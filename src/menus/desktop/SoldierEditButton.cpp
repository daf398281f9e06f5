/*
 * Passes this button's soldier number to the selectMan of whichever squad page handles the click.
 */
#include "menus/desktop/SoldierEditButton.h"

#include "menus/desktop/SquadCreationPage.h"
#include "menus/desktop/SquadReplacementPage.h"

bool SoldierEditButton::OnCreation(SquadCreationPage& page) {
    page.selectMan(soldierNum);
    return true;
}

bool SoldierEditButton::OnReplacement(SquadReplacementPage& page) {
    page.selectMan(soldierNum);
    return true;
}
