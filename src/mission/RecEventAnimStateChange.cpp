#include "mission/RecEventAnimStateChange.h"

#include "combat/Character.h"
#include "mission/PlaybackShow.h"

RecEventAnimStateChange::RecEventAnimStateChange(int32_t overrideMode, int32_t crouchMode, Character& myChar)
    : overrideMode(overrideMode), crouchMode(crouchMode), myChar(&myChar) {}

void RecEventAnimStateChange::execute() {
    Character* c = myChar.get();
    if (!c) return;
    PlaybackShow::Look& look = PlaybackShow::lookOf(*c);
    // Override modes 1 to 4 are poses that must play out; a late reset would cut them short.
    if (look.overrideMode >= 1 && look.overrideMode <= 4) return;
    if (overrideMode != -1) look.overrideMode = overrideMode;
    if (crouchMode != -1) look.crouchMode = crouchMode;
}
