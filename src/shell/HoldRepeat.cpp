/*
 * Pressed starts and ends a hold and Tick, called once a frame in between, times its steps.
 */
#include "shell/HoldRepeat.h"

#include "engine/time/Time.h"
#include "shell/VykTimer.h"

bool HoldRepeat::Pressed(bool down) {
    if (down) {
        hasIncreased = false;
        holding = true;
        timer = 0;
        timeToTrigger = 0.25f;
        return false;
    }
    const bool wasHeld = holding;
    holding = false;
    return wasHeld && !hasIncreased;
}

bool HoldRepeat::Tick() {
    if (!holding) return false;
    const bool real = realTimeWhenSlowed && engine::Time::timeScale() < 1;
    timer += real ? VykTimer::deltaTime() : engine::Time::deltaTime();
    if (timer <= timeToTrigger) return false;
    timer = 0;
    hasIncreased = true;
    // The waits run 0.25, 0.225, 0.2025 s and so on, with at most one step per Tick.
    timeToTrigger *= 0.9f;
    return true;
}
