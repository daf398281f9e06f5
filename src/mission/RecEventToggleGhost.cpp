#include "mission/RecEventToggleGhost.h"

#include "combat/PlayerCharacter.h"
#include "mission/PlaybackShow.h"

RecEventToggleGhost::RecEventToggleGhost(PlayerCharacter& character, bool enable)
    : character(&character), enable(enable) {}

void RecEventToggleGhost::execute() {
    PlayerCharacter* soldier = character.get();
    if (!soldier) return;
    PlaybackShow::lookOf(*soldier).ghost = enable;
    soldier->toggleGhostMode(enable);
}
