#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleCameraFixture.h"
#include "engine/render/Camera.h"
#include "presentation/hud/Hud_TacOverlay.h"

namespace {

// The camera whose picture is on top: the enabled camera of the highest depth that draws anything.
std::string topCamera() {
    const engine::Camera* top = nullptr;
    for (const engine::Camera* c : engine::Camera::allCameras())
        if (c->cullingMask != 0 && (!top || c->depth >= top->depth)) top = c;
    return top ? top->gameObject()->name() : "none";
}

// Killhouse on very hard watched from its door entry to its end and its replay: the picture goes from the
// door-entry cutscene's camera to the tactical camera for planning and playback, to the kill camera for the
// deciding death, back to the tactical camera for the end, and round again for the replay.
TEST_F(BattleCameraTest, EveryPhaseOfKillhouseIsShownByItsCamera) {
    open();
    std::vector<std::string> shown;
    auto note = [&] {
        const std::string now = topCamera();
        if (shown.empty() || shown.back() != now) shown.push_back(now);
    };
    Hud_TacOverlay* hud = Hud_TacOverlay::tacOverlay.get();
    ASSERT_TRUE(runUntil(
        [&] {
            note();
            return killCamDone();
        },
        40000));
    killCam().endSequenceDone = false;
    battle().instantReplay();
    ASSERT_TRUE(runUntil(
        [&] {
            note();
            return killCam().endSequenceDone;
        },
        40000));
    EXPECT_TRUE(hud->replayButtonShown);
    const std::vector<std::string> expected{"Main Camera", "Regular cam",   "Main Camera", "Action camera",
                                            "Main Camera", "Action camera", "Main Camera"};
    EXPECT_EQ(shown, expected);
}

}  // namespace
