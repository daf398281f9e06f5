/*
 * Holds the two ends of a recorded turn's use: copying the battle's state as the turn begins, and
 * reading character samples back at fractional times. The capture sizes the path lists to the
 * battle's character lists, and the tween later looks a path up there by side and index. Playback
 * times count ticks here, so the whole part picks a sample and the fraction blends it with the
 * next.
 */
#include "mission/RecTurn.h"

#include <cmath>

#include "ai/EnemyCharacter.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/Assert.h"
#include "engine/math/Mathf.h"
#include "mission/Bomb.h"
#include "mission/GameManager.h"
#include "planning/WorldDoor.h"

// Paths are replaced, but soldier, enemy and door records are appended, so a second call on the
// same turn would double them.
void RecTurn::captureStartState(const GameManager& gm) {
    playerPaths.assign(gm.playerCharacters.size(), RecWaypointPath{});
    enemyPaths.assign(gm.enemyCharacters.size(), RecWaypointPath{});
    if (GameManager::doingBombDefusal()) {
        bombsStartState.emplace();
        for (const engine::Ref<Bomb>& bomb : gm.bombs)
            if (bomb) bombsStartState->emplace_back(bomb->timeLeftToDefuse, bomb->myState, bomb->isHidden);
    }
    startingTimeLeftForBombsToGoOff = gm.timeForBombsToGoOff;
    for (const engine::Ref<PlayerCharacter>& ref : gm.playerCharacters) {
        const PlayerCharacter* pc = ref.get();
        STACKUP_ASSERT(pc, "a destroyed soldier is still listed in the battle");
        // A missing soldier still gets an entry, so that later records keep the same index as in
        // the battle's list.
        if (pc)
            playerCharactersStartState.emplace_back(pc->life.health, pc->isExtracted, pc->isDbno());
        else
            playerCharactersStartState.emplace_back(0, false, false);
    }
    for (const engine::Ref<EnemyCharacter>& ref : gm.enemyCharacters) {
        const EnemyCharacter* e = ref.get();
        STACKUP_ASSERT(e, "a destroyed enemy is still listed in the battle");
        if (e)
            enemyCharactersStartState.emplace_back(e->life.health, e->look.isHidden, e->body.isFlashed);
        else
            enemyCharactersStartState.emplace_back(0, true, false);
    }
    if (WorldDoor::worldDoors)
        for (const engine::Ref<WorldDoor>& door : *WorldDoor::worldDoors)
            if (const WorldDoor* d = door.get()) doorsStartState.emplace_back(d->myDoorState, d->secondary);
}

std::optional<RecWaypoint> RecTurn::TweenWaypoint(Character::alignment myAlignment, int32_t charIndex,
                                                  float playbackTime) const {
    const RecWaypointPath* p = path(myAlignment, charIndex);
    if (!p || p->waypoints.empty()) return std::nullopt;
    const auto& samples = p->waypoints;
    // Returning here guarantees that samples[i + 1] exists below, even when a path is shorter than
    // the turn.
    if (playbackTime >= float(totalFramesRecorded - 1) || playbackTime >= float(samples.size() - 1))
        return samples.back();
    if (playbackTime <= 0) return samples.front();
    // With four samples, time 2.25 gives i = 2 and f = 0.25, a blend of samples 2 and 3.
    const size_t i = size_t(playbackTime);
    const float f = playbackTime - float(i);
    const RecWaypoint& a = samples[i];
    const RecWaypoint& b = samples[i + 1];
    // The cell and animation flags can't be blended, so they stay those of the earlier tick.
    RecWaypoint s = a;
    s.locX = a.locX + (b.locX - a.locX) * f;
    s.locZ = a.locZ + (b.locZ - a.locZ) * f;
    // From 350 to 10 degrees at f = 0.75 the blend reaches 365, which Repeat brings back to 5.
    s.directionOfMove =
        engine::Mathf::Repeat(engine::Mathf::LerpAngle(a.directionOfMove, b.directionOfMove, f), 360);
    s.directionOfView =
        engine::Mathf::Repeat(engine::Mathf::LerpAngle(a.directionOfView, b.directionOfView, f), 360);
    return s;
}
