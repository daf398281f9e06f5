/*
 * Counts an effect's seconds down tick by tick and ends it through the virtual effectComplete,
 * where a kind undoes its change.
 */
#include "combat/StatusEffect.h"

#include "combat/Character.h"
#include "mission/GameRecording.h"

StatusEffect::StatusEffect(Character& guy, float lastsFor) : affectedGuy(&guy), duration(lastsFor) {}

void StatusEffect::runFrameTick() {
    // Without the isComplete test, a spent effect would complete again on the next tick.
    if (neverEnds || isComplete) return;
    duration -= GameRecording::recordingDeltaTime;
    if (duration <= 0) effectComplete();
}
