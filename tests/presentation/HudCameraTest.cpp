// The HUD and the battle's own cameras together: the behind-shoulder view, the view switch, the end's stars
// and a waypoint laid by tapping a cell through the tactical camera's projection.
#include "ai/orders/Tactic.h"
#include "campaign/AfterActionReport.h"
#include "combat/DeathAction.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "grid/WaypointPath.h"
#include "planning/ChooseWaypointPath.h"
#include "presentation/HudFixture.h"
#include "presentation/cameras/ActionCamera.h"
#include "presentation/cameras/GameCamera.h"

namespace {

GameCamera& camera() {
    return *GameManager::m->gameCamera;
}

// The end's widgets are found where the end sequence looks for them, hidden ones too.
engine::Object* endWidget(const std::string& name) {
    return Hud_TacOverlay::tacOverlay->gameObject()->FindDescendant(name);
}
bool endWidgetShown(const std::string& name) {
    engine::Object* o = endWidget(name);
    return o && o->activeInHierarchy();
}

}  // namespace

TEST_F(HudBattleTest, ThePortraitsCameraIconPutsTheActionCameraBehindThatSoldier) {
    open();
    toFirstPlanning();
    breachAndPlay();
    ASSERT_TRUE(GameManager::m->gameCamera);
    GameCamera& gc = camera();
    ASSERT_TRUE(gc.broCamera);
    EXPECT_EQ(gc.ActiveCamera(), gc.ownCamera());
    tap("ThirdPersonCamButton,1");
    EXPECT_EQ(gc.followIndex, 1);
    EXPECT_EQ(gc.ActiveCamera(), gc.broCamera.get()) << "the action camera draws the view";
    tap("ThirdPersonCamButton,3");
    EXPECT_EQ(gc.followIndex, 3) << "another living soldier's icon moves the view to him";
    tap("ThirdPersonCamButton,3");
    EXPECT_EQ(gc.followIndex, -1);
    EXPECT_EQ(gc.ActiveCamera(), gc.ownCamera())
        << "the followed soldier's icon hands back to the tactical camera";

    // A kill shot takes the action camera over and ends the view on the HUD too.
    tap("ThirdPersonCamButton,0");
    ASSERT_TRUE(hud().behindShoulderMode);
    ASSERT_TRUE(gc.actionCam);
    gc.actionCam->Init(DeathAction(Character::damageType::bullet, &soldier(1), soldier(0), {0, 0, 0}, 0));
    EXPECT_EQ(gc.followIndex, -1);
    EXPECT_FALSE(hud().behindShoulderMode);
    EXPECT_EQ(hud().lastPortraitPressedInAction, -1);
}

TEST_F(HudBattleTest, AViewLeftOnIntoTheNextPlanningHandsBackToTheTacticalCamera) {
    open();
    toFirstPlanning();
    breachAndPlay();
    tap("ThirdPersonCamButton,2");
    ASSERT_EQ(camera().followIndex, 2);
    playToPlanning();
    EXPECT_EQ(camera().followIndex, -1);
    EXPECT_EQ(camera().ActiveCamera(), camera().ownCamera());
    EXPECT_TRUE(camera().ownCamera()->isActiveAndEnabled());
}

TEST_F(HudBattleTest, TheViewButtonSwitchesTheCamerasViewAndTheIconsFollowIt) {
    open();
    toFirstPlanning();
    ASSERT_TRUE(camera().isometricMode);
    tap("IsoSwitchButton");
    EXPECT_FALSE(camera().isometricMode);
    EXPECT_EQ(engine::SettingsStore::GetInt("IsometricCamera", 1), 0);
    EXPECT_TRUE(shown("TopDownBox"));
    EXPECT_FALSE(shown("IsoBox"));
    // The camera's own switch (the R key's) flips the icons back.
    camera().SwitchView();
    RunFrames(1);
    EXPECT_TRUE(camera().isometricMode);
    EXPECT_TRUE(shown("IsoBox"));
    EXPECT_FALSE(shown("TopDownBox"));
}

TEST_F(HudBattleTest, AStoredTopDownViewIsTheCamerasViewFromTheStart) {
    engine::SettingsStore::SetInt("IsometricCamera", 0);
    open();
    EXPECT_FALSE(camera().isometricMode);
}

TEST_F(HudBattleTest, TheEndOfTheMissionPopsInAsManyOfTheHudsStarsAsWereEarned) {
    open();
    toFirstPlanning();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(endWidget(ActionCamera::StarName(i))) << ActionCamera::StarName(i);
        EXPECT_TRUE(endWidget(ActionCamera::BurstName(i))) << ActionCamera::BurstName(i);
        EXPECT_FALSE(endWidgetShown(ActionCamera::StarName(i)));
    }
    AfterActionReport::eStarsRecieved = 3;
    ActionCamera& end = *camera().actionCam;
    end.StartEndMission();
    ASSERT_TRUE(runUntil([&] { return end.endSequenceDone; }, 5000));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(endWidgetShown(ActionCamera::StarName(i)), i < 3) << i;
        EXPECT_EQ(endWidgetShown(ActionCamera::BurstName(i)), i < 3) << i;
    }
}

// The pointer's ray goes through the installed tactical camera, whatever view it glided to.
TEST_F(HudBattleTest, TappingACellThroughTheTacticalCameraLaysTheMovesWaypoint) {
    open();
    toFirstPlanning();
    auto* tool = dynamic_cast<ChooseWaypointPath*>(battle().currentTactic->choice.get());
    ASSERT_TRUE(tool) << "the focused soldier plans his way in";
    const size_t before = tool->waypointPath->waypoints->size();
    // A cell two steps inside the building from the last waypoint, free and passable.
    GridCell* from = tool->waypointPath->lastCell();
    GridCell* target = nullptr;
    for (GridCell* c : tool->allowedCells)
        if (c != from && engine::Vector3::Distance(c->position(), from->position()) > 1.5f &&
            engine::Vector3::Distance(c->position(), from->position()) < 3.5f)
            target = c;
    ASSERT_TRUE(target);
    engine::Camera* cam = camera().ActiveCamera();
    ASSERT_TRUE(cam);
    const engine::Vector3 p = cam->WorldToScreenPoint(target->position());
    const engine::Vector2 screen{p.x, p.y};
    for (int i = 0; i < 2; ++i) {  // the first tap offers the cell, the second lays it
        engine::Input::Inject({engine::InputEvent::Type::PointerDown, screen});
        RunFrames(2);
        engine::Input::Inject({engine::InputEvent::Type::PointerUp, screen});
        RunFrames(3);
    }
    ASSERT_EQ(tool->waypointPath->waypoints->size(), before + 1);
    EXPECT_EQ(tool->waypointPath->lastCell(), target);
}
