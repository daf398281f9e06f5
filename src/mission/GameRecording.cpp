#include "mission/GameRecording.h"

#include "engine/core/ResetRegistry.h"

float GameRecording::recordingDeltaTime = 1.0f / 30.0f;
int32_t GameRecording::recordedTurnIndex = 0;
float GameRecording::currRoundTime = 0;
int32_t GameRecording::currentFrame = 0;
std::optional<std::vector<std::unique_ptr<RecEvent>>> GameRecording::currentTurnEvents;
std::optional<std::vector<std::unique_ptr<RecTimerEvent>>> GameRecording::currentTurnTimerEvents;

void GameRecording::BeginTurn() {
    currentTurnEvents.emplace();
    currentTurnTimerEvents.emplace();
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

namespace {
const engine::ResetRegistration kReset{"GameRecording", engine::ResetScope::Process,
                                       [] { GameRecording::recordingDeltaTime = 1.0f / 30.0f; }};
// A battle's turn clock and events end with its scene.
const engine::ResetRegistration kResetTurn{"GameRecording turn", engine::ResetScope::Scene, [] {
                                               GameRecording::recordedTurnIndex = 0;
                                               GameRecording::currRoundTime = 0;
                                               GameRecording::currentFrame = 0;
                                               GameRecording::currentTurnEvents.reset();
                                               GameRecording::currentTurnTimerEvents.reset();
                                           }};
}  // namespace
