// What the player's pointer does while planning: a fast drag pans the tactical camera and lays nothing.
#include "ai/orders/Tactic.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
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

