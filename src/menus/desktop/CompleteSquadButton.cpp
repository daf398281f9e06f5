/*
 * The cancel flag is read only on the creation page; on the replacement page a click saves
 * whatever the flag says.
 */
#include "menus/desktop/CompleteSquadButton.h"

#include "menus/desktop/SquadCreationPage.h"
#include "menus/desktop/SquadReplacementPage.h"

bool CompleteSquadButton::OnCreation(SquadCreationPage& page) {
    if (cancel)
        page.cancelCreation();
    else
        page.createSquad();
    return true;
}

bool CompleteSquadButton::OnReplacement(SquadReplacementPage& page) {
    page.saveReplacements();
    return true;
}
