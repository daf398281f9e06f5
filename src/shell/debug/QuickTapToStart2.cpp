/*
 * Latches the first accepted tap and remembers its frame, so Reveal runs once and ButtonPressed
 * can drop a press from that frame.
 */
#include "shell/debug/QuickTapToStart2.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"

void QuickTapToStart2::Update() {
    if (viewingMans || engine::Time::time() - startTime <= kTapDelay || !engine::Input::GetMouseButtonDown(0))
        return;
    viewingMans = true;
    frameClickedFirst = engine::Time::frameCount();
    Reveal();
}

void QuickTapToStart2::ButtonPressed(const std::string& buttonId) {
    // If the tap opened the panel in frame 90, a press in frame 90 is dropped and one in frame 91
    // starts the level.
    if (engine::Time::frameCount() == frameClickedFirst) return;
    StartLevel(buttonId);
}
