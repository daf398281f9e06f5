#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "mission/RecEvent.h"

// The in-memory recording of a battle's turns: the simulation step, the clock of the turn being simulated
// and the events of that turn. Playback of the events comes with the battle.
class GameRecording {
public:
    // The simulation tick by which curved paths advance and views turn.
    // Defined beside its reset in the .cpp, so a binary that uses it links the reset too.
    static float recordingDeltaTime;
    // The turn being recorded (0 for the first) and the simulated time into it; the simulation sets both.
    static int32_t recordedTurnIndex;
    static float currRoundTime;
    // The tick of the turn being recorded; every event is stamped with it.
    static int32_t currentFrame;
    // The events of the turn being recorded; none while no turn is being recorded.
    static std::optional<std::vector<std::unique_ptr<RecEvent>>> currentTurnEvents;
    static std::optional<std::vector<std::unique_ptr<RecTimerEvent>>> currentTurnTimerEvents;

    // Time that runs across turns: 5 s per recorded turn plus the time into the current one.
    static float VirtualTotalTime() { return float(recordedTurnIndex) * 5.0f + currRoundTime; }
    // Starts the event list of a new turn.
    static void BeginTurn();
    // Appends the event to the current turn's list, stamped with the current frame; dropped when no turn
    // is being recorded.
    static void AddEvent(std::unique_ptr<RecEvent> event);
    // Appends a lasting event to the current turn, stamped likewise; its start tick may be moved later.
    // Returns it (still owned by the recording), or null when no turn is being recorded.
    static RecTimerEvent* AddTimerEvent(std::unique_ptr<RecTimerEvent> event);
};
