/*
 * Stores the events that rules raise while a turn is simulated and walks the same lists again
 * during playback. Recording goes through two static pointers, which recordInto aims at one
 * RecTurn or sets to null together. Playback runs on currentPlaybackTime and two list indices,
 * which FinishedRecordingTurn and restartPlayback set back to the first entry. In a battle
 * StartNewTurn must come before any event is added, because additions are dropped while the
 * pointers are null.
 */
#include "mission/GameRecording.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "mission/GameManager.h"
#include "mission/PlaybackShow.h"

float GameRecording::recordingDeltaTime = 1.0f / 30.0f;
int32_t GameRecording::recordedTurnIndex = 0;
float GameRecording::currRoundTime = 0;
int32_t GameRecording::currentFrame = 0;
std::vector<std::unique_ptr<RecEvent>>* GameRecording::currentTurnEvents = nullptr;
std::vector<std::unique_ptr<RecTimerEvent>>* GameRecording::currentTurnTimerEvents = nullptr;

namespace {
// The turn BeginTurn opens when no battle records.
std::unique_ptr<RecTurn> looseTurn;

// The pointers reach inside the RecTurn, so it must stay at its address while it records. The
// turns are held by unique_ptr, so growth of the vector does not move them.
void recordInto(RecTurn* turn) {
    GameRecording::currentTurnEvents = turn ? &turn->events : nullptr;
    GameRecording::currentTurnTimerEvents = turn ? &turn->timerEvents : nullptr;
}
}  // namespace

void GameRecording::BeginTurn() {
    looseTurn = std::make_unique<RecTurn>(recordedTurnIndex);
    recordInto(looseTurn.get());
    currentFrame = 0;
    currRoundTime = 0;
}

void GameRecording::AddEvent(std::unique_ptr<RecEvent> event) {
    if (!currentTurnEvents || !event) return;
    event->startFrame = currentFrame;
    currentTurnEvents->push_back(std::move(event));
}

RecTimerEvent* GameRecording::AddTimerEvent(std::unique_ptr<RecTimerEvent> event) {
    if (!currentTurnTimerEvents || !event) return nullptr;
    event->startFrame = currentFrame;
    currentTurnTimerEvents->push_back(std::move(event));
    return currentTurnTimerEvents->back().get();
}

float GameRecording::VirtualPlaybackTime() const {
    // In turn 2 at tick 45 this gives 2 * 5 + 45 / 30 = 11.5 seconds.
    return float(currentTurn) * 5.0f + currentPlaybackTime * recordingDeltaTime;
}

void GameRecording::StartNewTurn() {
    // A long battle would otherwise hold every sample of every turn it played.
    for (; size_t(releasedTurns) + 1 < turns.size(); ++releasedTurns) {
        RecTurn& old = *turns[size_t(releasedTurns)];
        // The digest must take in the turn before the next line empties it. With three turns
        // stored and one released, turn 1 is folded in and emptied here, while turn 2, the latest,
        // stays whole until the next call.
        releasedDigest = RecordingFingerprint::Continue(releasedDigest, old);
        old = RecTurn(old.whichTurn);
    }
    ++currentTurn;
    turns.push_back(std::make_unique<RecTurn>(currentTurn));
    if (GameManager::m) turns.back()->captureStartState(*GameManager::m);
    recordedTurnIndex = currentTurn;
    looseTurn.reset();
    recordInto(turns.back().get());
}

// Playback does nothing while the indices are negative, so moving them to 0 is what lets the
// recorded events run.
void GameRecording::FinishedRecordingTurn() {
    currentEventIndex = 0;
    currentTimerEventIndex = 0;
}

void GameRecording::AddEndGameCharacterState(Character::alignment alignment, int32_t recId) {
    RecTurn* turn = CurrentTurn();
    RecWaypointPath* path = turn ? turn->path(alignment, recId) : nullptr;
    if (!path || path->waypoints.empty()) return;
    RecWaypoint& last = path->waypoints.back();
    last.myAnimState._isMoving = false;
    if (alignment == Character::alignment::player) last.myAnimState._isSprinting = false;
    const RecWaypoint closing = last;
    path->waypoints.push_back(closing);
}

void GameRecording::ProcessEvents() {
    RecTurn* turn = CurrentTurn();
    if (!turn || currentEventIndex < 0) return;
    // The fraction is cut off: at 12.7 the events stamped up to tick 12 are due. At -1 nothing is
    // due, since recording stamps start at 0.
    const int32_t t = int32_t(currentPlaybackTime);
    while (size_t(currentEventIndex) < turn->events.size()) {
        RecEvent& e = *turn->events[size_t(currentEventIndex)];
        // Stopping at the first later event is enough, because AddEvent appends with the current
        // tick and the list therefore rises in startFrame.
        if (e.startFrame > t) break;
        // The index moves on before the event runs, so a nested call from execute would not run
        // the same event twice.
        ++currentEventIndex;
        e.execute();
    }
}

void GameRecording::ProcessTimerEvents() {
    RecTurn* turn = CurrentTurn();
    if (!turn || currentTimerEventIndex < 0) return;
    const int32_t t = int32_t(currentPlaybackTime);
    auto& list = turn->timerEvents;
    for (size_t i = size_t(currentTimerEventIndex); i < list.size(); ++i) {
        RecTimerEvent& e = *list[i];
        // Start ticks may be out of order, so a later one is skipped, not taken as the end. With
        // starts 10, 40 and 20 at tick 25, the first and third start now.
        if (e.started || e.startFrame > t) continue;
        e.started = true;
        e.start();
        turn->activeTimerEvents.push_back(&e);
    }
    // Moves only past the unbroken run of started events. In that example the index stops at 1 and
    // reaches 3 once the event at 40 has started.
    while (size_t(currentTimerEventIndex) < list.size() && list[size_t(currentTimerEventIndex)]->started)
        ++currentTimerEventIndex;
    for (size_t i = 0; i < turn->activeTimerEvents.size(); ++i)
        if (RecTimerEvent* e = turn->activeTimerEvents[i]; !e->hasEnded) e->tick();
}

void GameRecording::restartPlayback() {
    currentPlaybackTime = -1;
    currentEventIndex = 0;
    currentTimerEventIndex = 0;
    RecTurn* turn = CurrentTurn();
    if (!turn) return;
    // Without this, an event started again by the replay would be in the list twice and tick twice
    // a frame.
    turn->activeTimerEvents.clear();
    for (const auto& e : turn->timerEvents) {
        e->started = false;
        e->hasEnded = false;
    }
}

void GameRecording::destroyOnReplay() {
    PlaybackShow::clearForReplay();
}

void GameRecording::clearObjectsToDestroyOnReplay() {
    PlaybackShow::keepShownEffects();
}

void GameRecording::OnDestroy() {
    // The rules must not record into a turn that goes with this recording.
    for (const auto& turn : turns)
        if (currentTurnEvents == &turn->events) recordInto(nullptr);
}

namespace {
const engine::ResetRegistration kReset{"GameRecording", engine::ResetScope::Process,
                                       [] { GameRecording::recordingDeltaTime = 1.0f / 30.0f; }};
// A battle's turn clock and events end with its scene.
const engine::ResetRegistration kResetTurn{"GameRecording turn", engine::ResetScope::Scene, [] {
                                               GameRecording::recordedTurnIndex = 0;
                                               GameRecording::currRoundTime = 0;
                                               GameRecording::currentFrame = 0;
                                               looseTurn.reset();
                                               // Clears the pointers after the loose turn is
                                               // destroyed, so they do not keep pointing into freed
                                               // lists.
                                               recordInto(nullptr);
                                           }};
}  // namespace
