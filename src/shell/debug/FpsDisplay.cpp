/*
 * Adds up each frame's rate and, when the interval has run out, writes the mean and starts afresh.
 */
#include "shell/debug/FpsDisplay.h"

#include <cstdio>

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/ScreenText.h"

void FpsDisplay::Start() {
    text_ = gameObject()->GetComponent<engine::ScreenText>();
    if (!text_) {
        engine::Log::Info("FpsDisplay needs a screen text on its object; it is switched off");
        setEnabled(false);
        return;
    }
    timeleft = updateInterval;
}

void FpsDisplay::Update() {
    // This is scaled time, so timeScale is divided by it to get the real rate: at scale 0.5 a step
    // of 0.01 gives 50 frames a second.
    const float dt = engine::Time::deltaTime();
    timeleft -= dt;
    // A frame of no time (the first, or a stopped clock) has no rate.
    if (dt > 0) accum += engine::Time::timeScale() / dt;
    frames += 1;
    if (timeleft > 0) return;
    char text[48];
    std::snprintf(text, sizeof text, "FrameRate = %.2f", frames > 0 ? double(accum / frames) : 0.0);
    if (engine::ScreenText* shown = text_.get()) shown->text = text;
    accum = frames = 0;
    timeleft = updateInterval;
}
