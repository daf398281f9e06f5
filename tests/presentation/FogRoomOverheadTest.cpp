/*
 * Builds one room on a small grid and checks that its overhead quad starts from the overhead
 * material's tint, follows the room's tint while glowing, and goes transparent when the glow ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Materials.h"
#include "engine/render/Renderer.h"
#include "mission/Room.h"
#include "support/AsciiGrid.h"
#include "support/GridTest.h"

namespace {

class FogRoomOverheadTest : public GridTest {};

// A room's overhead quads are drawn flat over it in the overhead material, and pulse with its tint.
TEST_F(FogRoomOverheadTest, OverheadQuadsAreDrawnAndCarryTheGlow) {
    AsciiGrid grid(std::vector<std::string>(6, std::string(6, '.')));
    Room& room = grid.addRoom({{0, 0, 2, 2}});
    ASSERT_EQ(room.roomOverheads.size(), 1u);
    engine::Object& quad = *room.roomOverheads[0];
    // The flag includes inactive children, so the renderer is found even if the quad is not
    // showing yet.
    engine::Renderer* r = quad.GetComponentInChildren<engine::Renderer>(true);
    ASSERT_TRUE(r);
    auto material = engine::Materials::Load(Room::kOverheadMaterial);
    EXPECT_EQ(room.colorFrom, material->GetColor("_TintColor"));
    EXPECT_EQ(room.colorTo.a, 0.f);

    room.ToggleOverheadGlow(true);
    RunFrames(30);
    // The tint pulses, so the test asks for some opacity after 30 frames and not an exact value.
    EXPECT_GT(room.overheadTint.a, 0.f);
    EXPECT_EQ(r->sharedMaterial()->GetColor("_TintColor"), room.overheadTint);
    room.ToggleOverheadGlow(false);
    // No frame runs after switching off, so the material must take the transparent end colour
    // within the call itself.
    EXPECT_EQ(r->sharedMaterial()->GetColor("_TintColor"), room.colorTo);
}

}  // namespace
