#include "mission/GameRecording.h"

#include "engine/core/ResetRegistry.h"

float GameRecording::recordingDeltaTime = 1.0f / 30.0f;

namespace {
const engine::ResetRegistration kReset{"GameRecording", engine::ResetScope::Process,
                                       [] { GameRecording::recordingDeltaTime = 1.0f / 30.0f; }};
}  // namespace
