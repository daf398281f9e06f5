/*
 * Switches the recorded soldier's ghost mode on or off, doing nothing once that soldier no longer
 * exists.
 */
#include "mission/RecEventToggleGhost.h"

#include "combat/PlayerCharacter.h"

RecEventToggleGhost::RecEventToggleGhost(PlayerCharacter& character, bool enable)
    : character(&character), enable(enable) {}

void RecEventToggleGhost::execute() {
    PlayerCharacter* soldier = character.get();
    if (!soldier) return;
    soldier->toggleGhostMode(enable);
}
