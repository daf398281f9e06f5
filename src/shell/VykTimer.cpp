#include "shell/VykTimer.h"

#include <algorithm>

#include "engine/core/ResetRegistry.h"
#include "engine/time/Time.h"

void VykTimer::Tick() {
    int frame = engine::Time::frameCount();
    if (frame == lastFrameChecked) return;
    float now = engine::Time::realtimeSinceStartup();
    if (lastFrameTime == 0) lastFrameTime = now;
    // The cap keeps a long stall (a scene load, the app in the background) from becoming one big jump.
    deltaTimePriv = std::clamp(now - lastFrameTime, 0.0f, 1.0f);
    lastFrameTime = now;
    lastFrameChecked = frame;
    time += deltaTimePriv;
}

float VykTimer::deltaTime() {
    Tick();
    return deltaTimePriv;
}

void VykTimer::ResetStatics() {
    deltaTimePriv = 0;
    lastFrameChecked = 0;
    lastFrameTime = 0;
    time = 0;
}

namespace {
const engine::ResetRegistration kReset{"VykTimer", engine::ResetScope::Process,
                                       [] { VykTimer::ResetStatics(); }};
}  // namespace
