#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "combat/Character.h"
#include "mission/RecBombInfo.h"
#include "mission/RecDoorInfo.h"
#include "mission/RecEnemyInfo.h"
#include "mission/RecEvent.h"
#include "mission/RecPcInfo.h"
#include "mission/RecWaypointPath.h"

class GameManager;

// One simulated turn: what everybody looked like when it began, every character's samples tick by tick, and
// the events in the order the simulation caused them.
class RecTurn {
public:
    explicit RecTurn(int32_t whichTurn) : whichTurn(whichTurn) {}

    int32_t whichTurn = 0;
    int32_t totalFramesRecorded = 0;
    float startingTimeLeftForBombsToGoOff = 0;
    std::vector<RecPcInfo> playerCharactersStartState;
    std::vector<RecEnemyInfo> enemyCharactersStartState;
    // Bomb missions only.
    std::optional<std::vector<RecBombInfo>> bombsStartState;
    std::vector<RecDoorInfo> doorsStartState;
    // Indexed by the characters' recordingId.
    std::vector<RecWaypointPath> playerPaths;
    std::vector<RecWaypointPath> enemyPaths;
    std::vector<std::unique_ptr<RecEvent>> events;
    std::vector<std::unique_ptr<RecTimerEvent>> timerEvents;
    // The timer events the current playback has started.
    std::vector<RecTimerEvent*> activeTimerEvents;

    // Takes the turn-start records and one empty path per character from the battle.
    void captureStartState(const GameManager& gm);
    // The path of a character (soldiers' paths for `player`, enemies' for any other alignment), or none for
    // an id outside the turn's lists. Inline: every character's sample of every tick looks it up.
    RecWaypointPath* path(Character::alignment alignment, int32_t recId) {
        auto& paths = alignment == Character::alignment::player ? playerPaths : enemyPaths;
        return recId < 0 || size_t(recId) >= paths.size() ? nullptr : &paths[size_t(recId)];
    }
    const RecWaypointPath* path(Character::alignment alignment, int32_t recId) const {
        return const_cast<RecTurn*>(this)->path(alignment, recId);
    }
    // The sample at a fractional playback time: interpolated between the two ticks around it (directions the
    // short way round), the last sample at or past the turn's last tick. None for a character without
    // samples.
    std::optional<RecWaypoint> TweenWaypoint(Character::alignment myAlignment, int32_t charIndex,
                                             float playbackTime) const;
};
