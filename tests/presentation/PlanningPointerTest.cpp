// What the player's pointer does while planning: a fast drag pans the tactical camera and lays nothing, and a
// tap on a cell behind a wall lands on it.
#include "ai/orders/Tactic.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UiSystem.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "grid/WaypointPath.h"
#include "planning/ChooseWaypointPath.h"
#include "presentation/HudFixture.h"
#include "presentation/cameras/GameCamera.h"

namespace {

GameCamera& camera() {
    return *GameManager::m->gameCamera;
}

void inject(engine::InputEvent::Type type, engine::Vector2 at) {
    engine::Input::Inject({type, at});
}

// A left drag of 160 pixels within its first 0.15 s (six frames at 60 a second) moves the camera's pivot and
// leaves the focused soldier's path as it was.
class PlanningPointerTest : public HudBattleTest {
protected:
    static void fastDragPansAndLaysNothing(bool iso);
};

void PlanningPointerTest::fastDragPansAndLaysNothing(bool iso) {
    engine::SettingsStore::SetInt("IsometricCamera", iso ? 1 : 0);
    open();
    toFirstPlanning();
    ASSERT_EQ(camera().isometricMode, iso);
    auto* tool = dynamic_cast<ChooseWaypointPath*>(battle().currentTactic->choice.get());
    ASSERT_TRUE(tool);
    const size_t before = tool->waypointPath->waypoints->size();
    engine::Object* pivot = camera().pivot.get();
    ASSERT_TRUE(pivot);
    const engine::Vector3 start = pivot->transform().position();
    engine::Vector2 at{700, 300};
    inject(engine::InputEvent::Type::PointerDown, at);
    RunFrames(1);
    for (int i = 0; i < 8; ++i) {
        at.x += 20;
        inject(engine::InputEvent::Type::PointerMove, at);
        RunFrames(1);
    }
    inject(engine::InputEvent::Type::PointerUp, at);
    RunFrames(5);
    EXPECT_GT(engine::Vector3::Distance(pivot->transform().position(), start), 0.5f) << "the camera stayed";
    EXPECT_EQ(tool->waypointPath->waypoints->size(), before) << "the drag laid a waypoint";
}

}  // namespace

TEST_F(PlanningPointerTest, AFastDragPansTheTopDownCameraAndLaysNothing) {
    fastDragPansAndLaysNothing(false);
}

TEST_F(PlanningPointerTest, AFastDragPansTheIsometricCameraAndLaysNothing) {
    fastDragPansAndLaysNothing(true);
}

namespace {

// Whether the camera's line of sight to the floor at `cell` passes through a wall or cover first: some point
// of the line, short of the cell, lies over such a cell below its top.
bool BehindAWall(const engine::Vector3& eye, const GridCell& cell) {
    const GridManager& grid = *GridManager::gridManager;
    const engine::Vector3 floor = cell.position();
    for (int i = 1; i < 200; ++i) {
        const engine::Vector3 p = engine::Vector3::Lerp(eye, floor, float(i) / 200.f);
        const GridCell* under = grid.closestCell(p);
        if (!under || under == &cell || under->isPassable() || under->height <= 0) continue;
        if (p.y < floor.y + under->height) return true;
    }
    return false;
}

}  // namespace

// In the isometric view a tap on a walkable cell whose floor a wall hides in part (the wall stands between
// the camera and the cell's centre) still lands on that cell: the open move takes it as its next waypoint.
TEST_F(PlanningPointerTest, AnIsometricTapOnACellBehindAWallExtendsThePath) {
    engine::SettingsStore::SetInt("IsometricCamera", 1);
    open();
    toFirstPlanning();
    ASSERT_TRUE(camera().isometricMode);
    auto* tool = dynamic_cast<ChooseWaypointPath*>(battle().currentTactic->choice.get());
    ASSERT_TRUE(tool);
    engine::Camera* eye = engine::Camera::main();
    ASSERT_TRUE(eye);
    const GridCell* from = tool->waypointPath->lastCell();
    ASSERT_TRUE(from);
    const engine::Vector3 eyeAt = eye->transform().position();
    // The nearest such cell the move offers, on the screen clear of the HUD.
    GridCell* target = nullptr;
    engine::Vector2 at;
    float best = 1e9f;
    for (GridCell* c : tool->allowedCells) {
        if (!c || c == from || c->isDoor() || !BehindAWall(eyeAt, *c)) continue;
        const int dx = c->xCoordinate - from->xCoordinate, dz = c->zCoordinate - from->zCoordinate;
        const engine::Vector3 s = eye->WorldToScreenPoint(c->position());
        if (s.z <= 0 || s.x < 250 || s.x > 950 || s.y < 100 || s.y > 620) continue;
        if (engine::UiSystem::WidgetAt({s.x, s.y})) continue;
        const float d = float(dx * dx + dz * dz);
        if (d < best) best = d, target = c, at = {s.x, s.y};
    }
    ASSERT_TRUE(target) << "no cell behind a wall among those soldier 0's move offers";
    UiDriver::TapAt(at);
    RunFrames(3);
    UiDriver::TapAt(at);  // keeps the facing the path gives
    RunFrames(3);
    EXPECT_TRUE(tool->waypointPath->isAlreadyWaypoint(target))
        << "cell " << target->xCoordinate << "," << target->zCoordinate << " tapped at " << at.x << ","
        << at.y;
}
