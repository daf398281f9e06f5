/*
 * Both pages are handled through their common SquadEditPage base, so a click acts alike on either;
 * classIndex matters only when confirm is false.
 */
#include "menus/desktop/ClassChoiceButton.h"

#include "menus/desktop/SquadCreationPage.h"
#include "menus/desktop/SquadReplacementPage.h"

namespace {
void Act(SquadEditPage& page, bool confirm, int classIndex) {
    if (confirm)
        page.setCurrentClass();
    else
        page.toggleClassDisplay(classIndex);
}
}  // namespace

bool ClassChoiceButton::OnCreation(SquadCreationPage& page) {
    Act(page, confirm, classIndex);
    return true;
}

bool ClassChoiceButton::OnReplacement(SquadReplacementPage& page) {
    Act(page, confirm, classIndex);
    return true;
}
