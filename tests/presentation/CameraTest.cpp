/*
 * Checks how the tactical battle camera glides between cells and views, pans, zooms, turns and
 * hands the picture to other cameras. Most tests share one fixture that opens a level, switches
 * its battle script off and waits for the opening glide to end. They then call the camera's
 * gesture handlers directly or inject key events, run a number of frames and read back the state
 * and the transforms. Thirty frames make about half a second here, so a test that runs 32 or 35
 * frames sees a half-second glide finished, while one that runs 10 still finds it under way.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BattleCameraFixture.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/store/SettingsStore.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "presentation/cameras/BattleCameras.h"
#include "presentation/cameras/LevelFlyby.h"

namespace {

using engine::Vector3;
using CS = GameCamera::CameraState;

// Turns an angle read as 0 to 360 into one around zero, so that pitches can be compared with
// negative limits: 345 becomes -15, while 180 itself stays 180.
float signedAngle(float a) {
    return a > 180 ? a - 360 : a;
}

// Injects a single key edge. The key counts as held over the following frames until the matching
// release is injected, so each press needs its own release.
void press(engine::KeyCode key, bool down) {
    engine::InputEvent e;
    e.type = down ? engine::InputEvent::Type::KeyDown : engine::InputEvent::Type::KeyUp;
    e.key = key;
    engine::Input::Inject(e);
}

// Only the phase and the delta are set: the pan is worked out from the movement, not from where
// the finger is.
engine::DragGesture drag(float dx, float dy) {
    engine::DragGesture d;
    d.phase = engine::GesturePhase::Updated;
    d.delta = {dx, dy};
    return d;
}

// The tactical camera of Killhouse standing in door selection: the script that would play the battle is
// off, so only the camera moves.
class CameraTest : public BattleCameraTest {
protected:
    // The base fixture must be set up before the level is opened. Disabling the script comes
    // before the one-second wait, so the battle does not move on while the first glide runs out.
    void SetUp() override {
        BattleCameraTest::SetUp();
        open().setEnabled(false);
        runSeconds(1);  // the start's glide is over
    }
    // The view is split over three transforms: pans, yaw and pitch act on the pivot, the rig takes
    // the pose of the view's anchor, and the zoom is the local z of the camera's own object.
    static engine::Transform& pivot() { return camera().pivot->transform(); }
    static engine::Transform& rig() { return camera().gameObject()->parent()->transform(); }
    // A cell near the far corner of the grid, and one near its start.
    static GridCell& farCell() {
        const GridManager::Grid& g = GridManager::current()->grid();
        return *GridManager::current()->getCell(g.cellsWide - 2, g.cellsLong - 2);
    }
    static GridCell& nearCell() { return *GridManager::current()->getCell(2, 2); }
    // Local poses are compared, so the same check holds after the pivot has moved to another cell.
    // The rotation may differ by less than 0.1 degrees.
    static void expectRigAt(const engine::Object& anchor) {
        EXPECT_LT(Vector3::Distance(rig().localPosition(), anchor.transform().localPosition()), 1e-3f);
        EXPECT_LT(engine::Quaternion::Angle(rig().localRotation(), anchor.transform().localRotation()), 0.1f);
    }
};

TEST_F(CameraTest, TheBattleStartsWithTheRigOnTheIsometricAnchorAndTheLevelsZoomDefaults) {
    EXPECT_EQ(camera().state, CS::OverFreeMovement) << "door selection is not the planning of an order";
    expectRigAt(*camera().isoTrans);
    EXPECT_EQ(camera().zoomMin, 9) << "Killhouse keeps the default zoom limits (-1337)";
    EXPECT_EQ(camera().zoomMax, 25);
    EXPECT_EQ(camera().ActiveCamera(), camera().ownCamera());
}

TEST_F(CameraTest, ACentringGlidesOverTheCellInHalfASecondAndNeverReportsMoving) {
    GridCell& goal = farCell();
    camera().CenterOverGuy(&goal);
    EXPECT_EQ(camera().state, CS::TransToOver);
    RunFrames(10);
    EXPECT_FALSE(camera().isCameraMoving);
    EXPECT_EQ(camera().state, CS::TransToOver);
    // With the 10 frames before, this makes 32, or about 0.53 seconds: just past the end of a
    // half-second glide.
    RunFrames(22);
    EXPECT_EQ(camera().state, CS::OverFreeMovement);
    const Vector3 at = pivot().position();
    EXPECT_NEAR(at.x, goal.position().x, 0.05f);
    EXPECT_NEAR(at.z, goal.position().z, 0.05f);
    expectRigAt(*camera().isoTrans);
}

TEST_F(CameraTest, TheViewSwitchStopsACentringWhereItIsStoresTheViewAndForcesTheTopDownPitch) {
    camera().CenterOverGuy(&farCell());
    // Four frames leave the pivot between its start and the far cell, so a centring that went on
    // after the switch would show up as a distance from the stored point.
    RunFrames(4);
    const Vector3 stopped = pivot().position();
    camera().SwitchView();
    // The fallback is the opposite of the expected value, so a setting that was never written
    // fails here. The check after the second switch does the same with 0 and 1.
    EXPECT_EQ(engine::SettingsStore::GetInt("IsometricCamera", 1), 0);
    RunFrames(40);
    EXPECT_LT(Vector3::Distance(pivot().position(), stopped), 1e-3f) << "the view change moves no pivot";
    expectRigAt(*camera().overTrans);
    // The pitch is set by hand and corrected by the camera on its next frame: -40 ends at -15 in
    // the top view.
    pivot().setLocalEulerAngles({-40, 30, 0});
    RunFrames(1);
    EXPECT_NEAR(signedAngle(pivot().localEulerAngles().x), -15, 0.01f);

    camera().SwitchView();
    EXPECT_EQ(engine::SettingsStore::GetInt("IsometricCamera", 0), 1);
    ASSERT_TRUE(runUntil([] { return !camera().transitionRunning(); }, 100));
    // Set only once the transition is over, so the pitch read back is the limit's work and not the
    // glide's. The yaw of 30 must come through unchanged.
    pivot().setLocalEulerAngles({-80, 30, 0});
    RunFrames(1);
    EXPECT_NEAR(signedAngle(pivot().localEulerAngles().x), -45, 0.01f) << "the isometric pitch is clamped";
    EXPECT_NEAR(pivot().localEulerAngles().y, 30, 0.01f);
}

TEST_F(CameraTest, DragsPanOnlyWhenFreeUnclaimedAndOutsideATransition) {
    pivot().setLocalPosition({10, 0, 8});
    const Vector3 start = pivot().localPosition();
    camera().movementClaimed = true;
    auto d = drag(40, 0);
    camera().OnDragging(d);
    EXPECT_EQ(pivot().localPosition(), start) << "a planning tool holds the press";
    camera().movementClaimed = false;
    camera().allowCameraMovement = false;
    camera().OnDragging(d);
    EXPECT_EQ(pivot().localPosition(), start);
    camera().allowCameraMovement = true;
    // No frame runs between this call and the drag, so the transition has to block the pan from
    // the moment it starts.
    camera().TransitionCameraView();
    camera().OnDragging(d);
    EXPECT_EQ(pivot().localPosition(), start) << "no pan while the view glides";
    EXPECT_EQ(camera().dragInfoMoveDir.x, 40) << "the delta is still noted";
    RunFrames(35);
    camera().OnDragging(d);
    EXPECT_GT(Vector3::Distance(pivot().localPosition(), start), 0.1f);

    // Pans stay inside the level's bounds.
    for (int i = 0; i < 200; ++i) camera().OnDragging(d);
    const Vector3 at = pivot().localPosition();
    // The lower and upper bounds are taken with min and max, so the check does not depend on which
    // component of clampX is the smaller one.
    EXPECT_GE(at.x, std::min(camera().clampX.x, camera().clampX.y) - 1e-4f);
    EXPECT_LE(at.x, std::max(camera().clampX.x, camera().clampX.y) + 1e-4f);
    EXPECT_EQ(at.y, 0);
}

// In both views the level follows the finger: a point of the floor moves on the screen the way the drag goes.
TEST_F(CameraTest, InBothViewsADragMovesTheLevelOnTheScreenTheWayTheFingerGoes) {
    const engine::Vector2 drags[] = {{60, 0}, {-60, 0}, {0, 60}, {0, -60}};
    // This level has no zone to bound the pans: a wide one keeps them clear of it.
    camera().clampX = camera().clampZ = {-100, 100};
    for (bool isometric : {true, false}) {
        // Switching only when the mode differs lets the loop start from either view. The wait is
        // needed because a drag during the transition would not pan.
        if (camera().isometricMode != isometric) {
            camera().SwitchView();
            ASSERT_TRUE(runUntil([] { return !camera().transitionRunning(); }, 100));
        }
        for (engine::Vector2 d : drags) {
            SCOPED_TRACE(std::string(isometric ? "isometric" : "top view") + ", drag " + std::to_string(d.x) +
                         "," + std::to_string(d.y));
            pivot().setLocalPosition({12, 0, 10});
            RunFrames(1);
            // The world point under the pivot is stored once and projected before and after the
            // drag, so the difference on the screen comes from the camera's movement alone.
            const Vector3 floor = pivot().position();
            const Vector3 before = camera().ownCamera()->WorldToScreenPoint(floor);
            auto g = drag(d.x, d.y);
            camera().OnDragging(g);
            RunFrames(1);
            const Vector3 after = camera().ownCamera()->WorldToScreenPoint(floor);
            const engine::Vector2 moved{after.x - before.x, after.y - before.y};
            const float length = std::sqrt(moved.x * moved.x + moved.y * moved.y);
            // This also guards the division below against a length of zero.
            ASSERT_GT(length, 5) << "the drag pans";
            // The dot product over both lengths is the cosine of the angle between drag and
            // movement; 60 is the length of each drag in the table. A drag of (60, 0) that moves
            // the point by (30, 5) gives 1800 / (30.4 * 60), about 0.99, and passes. The limit of
            // 0.9 allows roughly 25 degrees.
            EXPECT_GT((moved.x * d.x + moved.y * d.y) / (length * 60), 0.9f)
                << "the point moved by " << moved.x << "," << moved.y;
        }
    }
}

TEST_F(CameraTest, TheDragFactorFollowsTheScreenTheDensityAndTheZoom) {
    struct Case {
        int w, h;
        float dpi, notFov, factor;
    };
    const Case cases[] = {
        {1280, 720, 96, 9, 0.75f},                                 // zoomed in: 1.5 x 0.5
        {1280, 720, 96, -25, 1.875f},                              // zoomed out: 1.5 x 1.25
        {1154, 640, 96, 9, 3.5f},                                  // 7 x 0.5
        {960, 640, 96, 9, 3.5f},      {1154, 640, 326, 9, 1.75f},  // halved at 300 dpi or more
        {1280, 720, 300, 9, 0.375f},
    };
    // No frame runs between the reports and the check, so the factor must be worked out from the
    // current screen and zoom at the call, not cached by an update.
    for (const Case& c : cases) {
        engine::Screen::ReportSize(c.w, c.h);
        engine::Screen::ReportDisplay(c.dpi, 60, {});
        camera().notFov = c.notFov;
        EXPECT_NEAR(camera().dragFactor(), c.factor, 1e-4f) << c.w << "x" << c.h << " at " << c.dpi;
    }
}

TEST_F(CameraTest, ZoomStaysInItsLimitsAndWaitsWhileAViewGlides) {
    camera().zoomSpeed = 1000;
    RunFrames(3);
    // The zoom runs from zoomMin down to minus zoomMax, here from 9 to -25, and a positive speed
    // lowers it.
    EXPECT_EQ(camera().notFov, -25);
    camera().zoomSpeed = -1000;
    RunFrames(3);
    EXPECT_EQ(camera().notFov, 9);
    EXPECT_EQ(camera().gameObject()->transform().localPosition().z, 9) << "the zoom is the camera's z";
    camera().TransitionCameraView();
    camera().zoomSpeed = 1000;
    RunFrames(2);
    EXPECT_EQ(camera().notFov, 9);
    engine::PinchGesture pinch;
    pinch.magnitude = 80;
    // The handler changes the caller's gesture: 80 is cut to 30, and the resulting zoom speed of
    // 60 is twice the cut value.
    camera().OnPinch(pinch);
    EXPECT_EQ(pinch.magnitude, 30) << "the clamped pinch is written back";
    EXPECT_EQ(camera().zoomSpeed, 60);
}

TEST_F(CameraTest, QAndETurnTheViewEvenDuringATransitionAndARotationDampsThePinch) {
    float yaw = pivot().localEulerAngles().y;
    press(engine::KeyCode::E, true);
    RunFrames(30);
    press(engine::KeyCode::E, false);
    RunFrames(1);
    // DeltaAngle takes the short way round, so a yaw that passes 360 still gives the true turn:
    // from 330 to 37.5 is 67.5 degrees. The tolerance of 3 is a little more than one frame's turn
    // of 2.25.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(yaw, pivot().localEulerAngles().y), 135 * 0.5f, 3)
        << "135 a second";
    yaw = pivot().localEulerAngles().y;
    // Starts a glide so that Q is pressed while it runs. Three frames at 135 degrees a second turn
    // about 6.75 degrees, well past the limit of 1.
    camera().CenterOverGuy(&nearCell());
    press(engine::KeyCode::Q, true);
    RunFrames(3);
    press(engine::KeyCode::Q, false);
    RunFrames(1);
    EXPECT_LT(engine::Mathf::DeltaAngle(yaw, pivot().localEulerAngles().y), -1) << "Q turns during the glide";

    camera().zoomSpeed = 10;
    engine::RotateGesture r;
    r.magnitude = 4;
    camera().OnRotation(r);
    EXPECT_EQ(camera().orbitSpeed.y, 1);
    EXPECT_FLOAT_EQ(camera().zoomSpeed, 3);
    camera().allowRotation = false;
    // The gesture before left a speed of 1, which has to be cleared to show that a locked rotation
    // adds none.
    camera().orbitSpeed = {0, 0};
    camera().OnRotation(r);
    EXPECT_EQ(camera().orbitSpeed.y, 0);
}

TEST_F(CameraTest, TheDoorViewSwapsCamerasAndLocksTheTacticalOne) {
    engine::Object* doorPoint = engine::Object::Create("door camera point");
    doorPoint->transform().setPosition({3, 2, 4});
    // The checks follow without a frame in between: the cameras are swapped, the locks set and the
    // follow camera placed on the point within the call itself.
    camera().ToggleOutsideDoor(doorPoint, true);
    EXPECT_TRUE(camera().followCam->isActiveAndEnabled());
    EXPECT_FALSE(camera().ownCamera()->enabled());
    EXPECT_FALSE(camera().allowCameraMovement);
    EXPECT_FALSE(camera().allowRotation);
    EXPECT_EQ(camera().followCam->gameObject()->transform().position(), Vector3(3, 2, 4));
    // Closing the view needs no door point, so null is passed.
    camera().ToggleOutsideDoor(nullptr, false);
    EXPECT_FALSE(camera().followCam->enabled());
    EXPECT_TRUE(camera().ownCamera()->enabled());
    EXPECT_TRUE(camera().allowCameraMovement && camera().allowRotation);
}

TEST_F(CameraTest, PreparingTheActionFreesTheTacticalCamera) {
    // A planning tool left the camera claimed and held.
    camera().movementClaimed = true;
    camera().allowCameraMovement = false;
    battle().preparePreCalculate();
    EXPECT_FALSE(camera().movementClaimed);
    EXPECT_TRUE(camera().allowCameraMovement);
}

TEST_F(CameraTest, TheOverheadLayerAndTheActiveCameraFollowTheCloseUpViews) {
    camera().ToggleOverheadLayer(true);
    // The mask is checked after a frame, once the camera has had an update in which to apply the
    // toggle.
    RunFrames(1);
    EXPECT_EQ(camera().ownCamera()->cullingMask, camera().noOverheadsMask);
    camera().ToggleOverheadLayer(false);
    RunFrames(1);
    EXPECT_EQ(camera().ownCamera()->cullingMask, camera().standardMask);
    // The tactical camera is not switched off here, so an enabled broCamera takes precedence over
    // it.
    camera().broCamera->setEnabled(true);
    EXPECT_EQ(camera().ActiveCamera(), camera().broCamera.get());
}

TEST(CameraDirectionsTest, TheLastThreeDirectionsAverageTheFilledOnes) {
    GameCamera cam;
    // The value 10000 marks an empty slot. Such slots are left out of the average, and with all
    // three empty the result is zero.
    for (auto& d : cam.lastDirections) d = {10000, 10000};
    EXPECT_EQ(cam.GetAverageLastDirection(), engine::Vector2(0, 0));
    cam.AddLastDirection({2, 0});
    cam.AddLastDirection({4, 2});
    // Two slots are filled: (2 + 4) / 2 = 3 and (0 + 2) / 2 = 1. Counting the empty third one
    // would give thousands.
    EXPECT_EQ(cam.GetAverageLastDirection(), engine::Vector2(3, 1));
    cam.AddLastDirection({6, 4});
    cam.AddLastDirection({8, 6});  // the oldest goes
    // The slots now hold (4, 2), (6, 4) and (8, 6): 18 / 3 = 6 and 12 / 3 = 4.
    EXPECT_EQ(cam.GetAverageLastDirection(), engine::Vector2(6, 4));
}

}  // namespace

namespace {

TEST_F(CameraTest, TheFlybysSkipStartsThePlanningAtOnceAndHandsTheViewOverIn0Point9Seconds) {
    engine::Object* flyObject = engine::Object::Create("fly-by");
    auto* flyby = flyObject->AddComponent<LevelFlyby>();
    flyby->cam = engine::Object::Create("fly-by camera")->AddComponent<engine::Camera>();
    flyby->nodes = {engine::Object::Create("node 0"), engine::Object::Create("node 1")};
    flyby->nodes[1]->transform().setPosition({5, 12, -3});
    flyby->gameCamera = &camera();
    camera().flybyCam = flyby;
    // A known state from before the planning, so that the change made by the skip can be seen.
    battle().state = State::SelectingSoldier;
    flyby->Skip();
    EXPECT_TRUE(battle().isPlanningPhase());
    EXPECT_NE(battle().state, State::SelectingSoldier) << "the turn's planning has begun";
    // The component is disabled at once, yet its camera stays on for the frames below, so the
    // hand-over must not depend on the component being enabled.
    EXPECT_FALSE(flyby->enabled());
    RunFrames(2);
    EXPECT_TRUE(flyby->cam->enabled()) << "the hand-over is still running";
    EXPECT_LT(flyby->cam->nearClipPlane, 20);
    runSeconds(1);
    EXPECT_FALSE(flyby->cam->enabled());
    EXPECT_TRUE(camera().ownCamera()->enabled());
    EXPECT_FLOAT_EQ(flyby->cam->fieldOfView, camera().ownCamera()->fieldOfView);
    // The near plane is below 20 early in the hand-over and reaches 20 by its end.
    EXPECT_FLOAT_EQ(flyby->cam->nearClipPlane, 20);
}

}  // namespace

namespace {

// The camera's states from their entry: a fresh camera waits in IsoCentering until it first runs, which
// starts the glide over the level; a glide ends locked while an order is being planned (ChoosingForTactic)
// and free in every other battle state, and both accept the pan.
TEST_F(CameraTest, EveryGlideEndsLockedWhilePlanningAnOrderAndFreeOtherwiseAndAFreshCameraWaitsToCentre) {
    engine::Object* rigCopy = engine::Object::Create("Second rig");
    auto* fresh = rigCopy->AddComponent<GameCamera>();
    EXPECT_EQ(fresh->state, CS::IsoCentering) << "before its first frame";
    RunFrames(1);
    EXPECT_EQ(fresh->state, CS::TransToOver) << "its first run centres the view";
    // The second rig is removed before the cases run, so they deal with the fixture's camera
    // alone.
    engine::Object::Destroy(rigCopy);
    RunFrames(1);

    using GS = GameManager::GameState;
    const struct {
        GS battleState;
        CS ends;
    } cases[] = {{GS::ChoosingForTactic, CS::OverLocked},
                 {GS::TurnPlayback, CS::OverFreeMovement},
                 {GS::GameOver, CS::OverFreeMovement}};
    const GS before = battle().state;
    for (const auto& c : cases) {
        battle().state = c.battleState;
        camera().CenterOverGuy(&nearCell());
        EXPECT_EQ(camera().state, CS::TransToOver);
        // Past the half second of the glide, so the state read next is the one it ended in.
        RunFrames(35);
        EXPECT_EQ(camera().state, c.ends) << int(c.battleState);
        const Vector3 start = pivot().localPosition();
        auto d = drag(-40, 0);
        camera().OnDragging(d);
        EXPECT_GT(Vector3::Distance(pivot().localPosition(), start), 0.1f) << "no pan in " << int(c.ends);
    }
    // The last case leaves the battle in GameOver; the earlier state is put back before the
    // fixture is torn down.
    battle().state = before;
}

}  // namespace
