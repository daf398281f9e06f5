#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"

class GameManager;
class PlayerCharacter;
class Zone;

// A scripted happening of a level, run by the battle once per simulation tick: it waits for its trigger
// (a time, or a soldier entering one of its zones), then runs until it ends; it never restarts. Zones are
// stored as object paths under the level manager's object and resolved with the level's data.
class MissionEvent : public engine::Component {
public:
    enum class TriggerType : int32_t { time = 0, playerEntersZone = 1, noSelfTrigger = 2 };

    TriggerType howTriggered = TriggerType::time;
    // Simulated seconds left before a time-triggered event starts.
    float timeToTrigger = 15;
    std::vector<engine::Ref<Zone>> zonesThatTrigger;
    std::vector<std::string> zonesThatTriggerNames;
    bool isRunning = false;
    bool isDone = false;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("howTriggered", s.howTriggered,
              engine::EnumNames<TriggerType, 3>{{"time", "playerEntersZone", "noSelfTrigger"}});
        visit("timeToTrigger", s.timeToTrigger);
        visit("zonesThatTrigger", s.zonesThatTriggerNames);
    }

    // One simulation tick of the battle the event belongs to.
    virtual void runFrameTick(GameManager& battle);
    virtual bool isEventTriggered(const GameManager& battle);
    // Starts the event when runFrameTick's test would (not done, not running, triggered by itself), and says
    // whether it did. Nothing in the game calls it, so an event triggered by nothing never starts.
    bool checkEventTriggered(GameManager& battle);
    virtual void eventStarted(GameManager& /*battle*/) { isRunning = true; }
    virtual void eventRunningFrameTick(GameManager& /*battle*/) {}
    virtual void eventEnded() { isDone = true; }
    // The look of what the event moves or hides, taken when a turn's simulation begins and put back
    // when its playback (or replay) begins.
    virtual void recordTurnStartState() {}
    virtual void restoreTurnStartState() {}
    // Finds the stored paths' objects under `root` (the level manager's object); an unknown path is
    // logged and left out.
    virtual void resolve(const engine::Object& root);

protected:
    // The soldiers still in the game who stand in a trigger zone, in squad order, each once.
    std::vector<PlayerCharacter*> soldiersInTriggerZones(const GameManager& battle) const;
    static std::vector<engine::Ref<Zone>> resolveZones(const engine::Object& root,
                                                       const std::vector<std::string>& names,
                                                       const char* field);
};
