/*
 * Drives an event through its three states: waiting, running and done. Each tick either polls the
 * trigger or runs the started event, and eventStarted and eventEnded set the flags that decide
 * which. Zone triggers depend on resolve having turned the stored paths into zones first; until
 * then the zone list gives no soldier and the event keeps waiting.
 */
#include "mission/MissionEvent.h"

#include <algorithm>

#include "combat/PlayerCharacter.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/Zone.h"

void MissionEvent::runFrameTick(GameManager& battle) {
    if (isDone) return;
    // A tick does one or the other: an event that starts in this tick gets its first running tick
    // in the next one.
    if (isRunning) {
        eventRunningFrameTick(battle);
        return;
    }
    if (howTriggered != TriggerType::noSelfTrigger && isEventTriggered(battle)) eventStarted(battle);
}

bool MissionEvent::checkEventTriggered(GameManager& battle) {
    if (isDone || isRunning || howTriggered == TriggerType::noSelfTrigger || !isEventTriggered(battle))
        return false;
    eventStarted(battle);
    return true;
}

// Asking is not free of effect for a timed event: each call takes one recording step off
// timeToTrigger. With 1 second left and a step of 0.25 the fourth call returns true, so a second
// poll in the same tick would make the event start early.
bool MissionEvent::isEventTriggered(const GameManager& battle) {
    switch (howTriggered) {
        case TriggerType::time:
            timeToTrigger -= GameRecording::recordingDeltaTime;
            return timeToTrigger <= 0;
        case TriggerType::playerEntersZone:
            return !soldiersInTriggerZones(battle).empty();
        case TriggerType::noSelfTrigger:
            return false;
    }
    return false;
}

std::vector<PlayerCharacter*> MissionEvent::soldiersInTriggerZones(const GameManager& battle) const {
    std::vector<PlayerCharacter*> out;
    for (const engine::Ref<PlayerCharacter>& ref : battle.playerCharacters) {
        PlayerCharacter* pc = ref.get();
        if (!pc || pc->isOutOfTheGame()) continue;
        // any_of stops at the first zone holding the soldier, so one standing in two overlapping
        // zones is still listed once. Empty zone references are passed over.
        const bool inside =
            std::any_of(zonesThatTrigger.begin(), zonesThatTrigger.end(),
                        [&](const engine::Ref<Zone>& z) { return z && z->IsCharacterInZone(*pc); });
        if (inside) out.push_back(pc);
    }
    return out;
}

std::vector<engine::Ref<Zone>> MissionEvent::resolveZones(const engine::Object& root,
                                                          const std::vector<std::string>& names,
                                                          const char* field) {
    std::vector<engine::Ref<Zone>> out;
    for (const std::string& name : names) {
        // A missing object and an object without a Zone end in the same warning, and the result is
        // then shorter than the list of names, so the two must not be matched by index.
        engine::Object* holder = root.FindDescendant(name);
        Zone* zone = holder ? holder->GetComponent<Zone>() : nullptr;
        if (zone)
            out.emplace_back(zone);
        else
            engine::Log::Warning(std::string("mission event: ") + field + " \"" + name +
                                 "\" names no zone; left out");
    }
    return out;
}

void MissionEvent::resolve(const engine::Object& root) {
    zonesThatTrigger = resolveZones(root, zonesThatTriggerNames, "zonesThatTrigger");
}
