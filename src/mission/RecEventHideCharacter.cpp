/*
 * Hides the character, marks his look as extracted and then refreshes the health overlays, so the
 * refresh comes after both changes.
 */
#include "mission/RecEventHideCharacter.h"

#include "combat/Character.h"
#include "mission/BattleView.h"
#include "mission/PlaybackShow.h"

RecEventHideCharacter::RecEventHideCharacter(Character& guyToHide) : guyToHide(&guyToHide) {}

void RecEventHideCharacter::execute() {
    Character* c = guyToHide.get();
    if (!c) return;
    c->hideMe();
    PlaybackShow::lookOf(*c).extracted = true;
    BattleView::Get().UpdateSoldierHealthOverlays();
}
