#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "combat/Character.h"
#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "mission/RecEvent.h"
#include "mission/RecTurn.h"
#include "mission/RecordingFingerprint.h"

namespace engine {
class Object;
}

// The in-memory recording of a battle: one RecTurn per simulated turn, the per-tick samples and events of the
// turn being recorded, and the bookkeeping that plays the latest turn's events back in order. It sits on the
// battle controller's object (GameManager::gameRecording).
//
// The static side is the simulation's clock and the entry point every rule records through, so the rules
// need no battle to be tested: AddEvent and AddTimerEvent go to the turn being recorded (the battle's latest
// turn, or the loose turn BeginTurn starts) and are dropped while there is none.
class GameRecording : public engine::Component {
public:
    static constexpr int32_t ticksPerSecond = 30;
    // The simulation tick by which curved paths advance and views turn.
    // Defined beside its reset in the .cpp, so a binary that uses it links the reset too.
    static float recordingDeltaTime;
    // The turn being recorded (0 for the first) and the simulated time into it (the battle's turn clock).
    static int32_t recordedTurnIndex;
    static float currRoundTime;
    // The tick of the turn being recorded; every event is stamped with it.
    static int32_t currentFrame;
    // The event lists of the turn being recorded; null while no turn is being recorded.
    static std::vector<std::unique_ptr<RecEvent>>* currentTurnEvents;
    static std::vector<std::unique_ptr<RecTimerEvent>>* currentTurnTimerEvents;

    // Time that runs across turns: 5 s per recorded turn plus the time into the current one.
    static float VirtualTotalTime() { return float(recordedTurnIndex) * 5.0f + currRoundTime; }
    // Starts a loose turn outside any battle recording (rules exercised on their own): empty event lists,
    // the clock at the turn's start.
    static void BeginTurn();
    // Appends the event to the turn being recorded, stamped with the current frame; dropped when none is.
    static void AddEvent(std::unique_ptr<RecEvent> event);
    // Appends a lasting event likewise; its start tick may be moved later. Returns it (still owned by the
    // recording), or null when no turn is being recorded.
    static RecTimerEvent* AddTimerEvent(std::unique_ptr<RecTimerEvent> event);

    // --- The battle's recording.
    // Every turn recorded, in order. Nothing plays a turn again once the one after it is played, so when a
    // turn starts, those before the last are released: their entries stay, empty, and what they added to
    // the recording's fingerprint is kept in releasedDigest.
    std::vector<std::unique_ptr<RecTurn>> turns;
    int32_t releasedTurns = 0;
    uint64_t releasedDigest = RecordingFingerprint::kEmpty;
    // The turn being recorded or played; -1 before the first simulation.
    int32_t currentTurn = -1;
    // Playback position in ticks; -1 makes the next playback frame restore the turn start.
    float currentPlaybackTime = 0;
    int32_t currentEventIndex = -1;
    // The first timer event not yet started by this playback.
    int32_t currentTimerEventIndex = -1;

    RecTurn* CurrentTurn() const {
        const size_t i = size_t(currentTurn);
        return currentTurn < 0 || i >= turns.size() ? nullptr : turns[i].get();
    }
    // The playback clock on the scale of VirtualTotalTime.
    float VirtualPlaybackTime() const;
    // Opens the next turn, capturing the battle's turn-start state; the rules record into it from now on.
    void StartNewTurn();
    void FinishedRecordingTurn();
    // Appends the tick's sample to a character's path in the turn being recorded (RecTurn::path). Inline: it
    // runs for every character every tick.
    static void AddSample(RecWaypointPath& path, const RecWaypoint& sample) {
        // A turn records one sample a tick and a closing one: room for them all at the first.
        if (path.waypoints.empty()) path.waypoints.reserve(size_t(ticksPerSecond) * 5 + 2);
        path.waypoints.push_back(sample);
    }
    // Closes a character's path when the mission was decided mid-turn: the last sample stops moving (and a
    // soldier stops sprinting) and is repeated once.
    void AddEndGameCharacterState(Character::alignment alignment, int32_t recId);
    // Runs every event whose tick the playback has reached, in recording order.
    void ProcessEvents();
    // Starts every timer event whose tick the playback has reached, each at its own tick (one that lies
    // ahead holds back no other), then ticks the started ones that have not ended.
    void ProcessTimerEvents();
    // Sets the playback of the latest turn back to its start, for a replay: turn-start restore on the next
    // frame, every event and timer event to run again.
    void restartPlayback();
    // What playback showed of the latest turn and a replay shows again (the effects marked
    // `PlaybackShow::Effect::destroyOnReplay`: blood, impacts, markers) goes when a replay starts.
    void destroyOnReplay();
    // When an action phase starts: what was shown so far stays for good.
    void clearObjectsToDestroyOnReplay();

protected:
    void OnDestroy() override;
};
