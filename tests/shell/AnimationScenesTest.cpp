/*
 * Plays the debug animation scenes as a user would: a scene is built, a few frames lay out its
 * panel, a button is tapped by its caption, and after more frames the animator's layers and
 * parameters or the figure's joints are read. The helpers find the figure by the object name
 * "Model", so a scene has to be built before they are called, and a button can be pressed only
 * once a frame has drawn it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/equipment/Gun.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevices.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/ui/ImmediateGui.h"
#include "shell/ShellTest.h"
#include "shell/debug/AnimationDemo.h"
#include "shell/debug/AnimationDemo2.h"
#include "shell/debug/AnimationDemo3.h"
#include "shell/debug/AnimationDemo4.h"
#include "shell/debug/DemoSoldier.h"
#include "shell/debug/DevScenes.h"
#include "support/UiDriver.h"

using engine::ImmediateGui;

namespace {

class AnimationScenesTest : public ShellTest {
protected:
    // Looked up anew on each call; a pointer from an earlier scene does not carry over to the next
    // one.
    static engine::Animator* Controller() {
        return engine::Object::Find("Model")->GetComponent<engine::Animator>();
    }
    // A missing caption fails the test and returns from this helper only; the calling test runs
    // on.
    static void Press(const char* caption) {
        auto at = ImmediateGui::Find(caption);
        ASSERT_TRUE(at) << caption;
        UiDriver::TapAt(*at);
    }
    // The figure's joints, as one list of angles, to tell poses apart.
    static std::vector<engine::Quaternion> Pose() {
        // The order of the joints is fixed, so that the same index means the same joint in two
        // poses.
        auto* s = engine::Object::Find("Model")->GetComponent<DemoSoldier>();
        std::vector<engine::Quaternion> out;
        for (auto* part :
             {s->hips.get(), s->torso.get(), s->leftArm.get(), s->rightArm.get(), s->leftLeg.get()})
            out.push_back(part->transform().localRotation());
        return out;
    }
    // The largest turn of a single joint decides: poses whose joints differ by 5, 0 and 40 degrees
    // are 40 apart. Both lists must have the same length.
    static float Apart(const std::vector<engine::Quaternion>& a, const std::vector<engine::Quaternion>& b) {
        float most = 0;
        for (size_t i = 0; i < a.size(); ++i) most = std::max(most, engine::Quaternion::Angle(a[i], b[i]));
        return most;
    }
};

TEST_F(AnimationScenesTest, TheMedkitRoutineHoldsLayerTwoAndEndsWithTheGunInTheHand) {
    DevScenes::BuildAnimationDemo();
    RunFrames(5);
    auto* demo = engine::Object::Find("Model")->GetComponent<AnimationDemo>();
    engine::Animator* a = Controller();
    EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 1);
    Press("CHUG THAT DRINK");
    ASSERT_TRUE(demo->inCoroutine);
    // Taken after the tap, so the routine's length is measured from here, with 0.05 s of tolerance
    // at the end.
    const float start = engine::Time::time();
    Gun* gun = demo->gun.get();
    // The gun leaves the hand for the holster as soon as the routine starts and is back under the
    // handle when it ends.
    EXPECT_EQ(gun->gameObject()->parent(), demo->gunHolster.get());
    // While it runs the panel is not laid out, so no second routine can start.
    RunFrames(2);
    EXPECT_FALSE(ImmediateGui::Find("CHUG THAT DRINK"));
    bool fadedIn = false;
    // The limit of 4 seconds ends the loop for a routine that never finishes; the check on
    // inCoroutine below then fails instead of the test hanging.
    while (demo->inCoroutine && engine::Time::time() - start < 4) {
        RunFrames(1);
        const float t = engine::Time::time() - start, w = a->GetLayerWeight(2);
        // Layer two is below full weight until 0.2 s and at exactly 1 until 2.8 s. The margin of
        // 1e-3 leaves out frames that land on an edge, where rounding of the time could go either
        // way. At t = 0.1 only the second check applies, at 1.5 only this one.
        if (t >= 0.2f + 1e-3f && t <= 2.8f - 1e-3f) {
            EXPECT_FLOAT_EQ(w, 1) << t;
        }
        if (t < 0.2f - 1e-3f) {
            EXPECT_LT(w, 1) << t;
        }
        // Remembers that full weight was seen at all, which a routine ending before 0.2 s would
        // not show.
        fadedIn |= w == 1;
    }
    EXPECT_TRUE(fadedIn);
    EXPECT_FALSE(demo->inCoroutine);
    EXPECT_NEAR(engine::Time::time() - start, 3.0f, 0.05f);
    EXPECT_FLOAT_EQ(a->GetLayerWeight(2), 0);
    EXPECT_EQ(gun->gameObject()->parent(), demo->gunHandle.get());
    // The gun gets its new parent first and needs these frames to reach the parent's origin, hence
    // a local position near zero.
    RunFrames(20);
    EXPECT_LT(gun->gameObject()->transform().localPosition().magnitude(), 1e-4f);
    EXPECT_TRUE(ImmediateGui::Find("Toggle Running"));
}

TEST_F(AnimationScenesTest, RunningAndEachDeathShowTheirOwnPoses) {
    DevScenes::BuildAnimationDemo();
    RunFrames(5);
    const auto standing = Pose();
    Press("Toggle Running");
    RunFrames(10);  // a quarter stride in: the legs swing wide
    EXPECT_GT(Controller()->GetFloat("speed"), 0.009f);
    const auto running = Pose();
    // The second press stops the run, and thirty frames pass so that the death does not start in
    // mid-stride.
    Press("Toggle Running");
    RunFrames(30);
    Press("Die Forward");
    RunFrames(2);
    EXPECT_FALSE(Controller()->GetBool("diedFront"));  // a one-frame trigger
    const auto forward = Pose();
    // Standing up again first keeps the forward death out of the backward pose.
    Press("Revive");
    RunFrames(2);
    Press("Die Backward");
    RunFrames(2);
    const auto backward = Pose();
    // One joint turned by more than 30 degrees is enough to tell two poses apart.
    for (auto [a, b] :
         {std::pair{&standing, &running}, std::pair{&standing, &forward}, std::pair{&standing, &backward},
          std::pair{&forward, &backward}, std::pair{&running, &forward}})
        EXPECT_GT(Apart(*a, *b), 30.0f);
}

TEST_F(AnimationScenesTest, TheBestLegAngleFollowsItsRanges) {
    AnimationDemo3 demo;
    demo.allTheAnims = {{0, "F"}, {90, "R"}, {180, "B"}, {270, "L"}};
    // Entry 0 lies on both sides of zero, taking 67.5 as well as 300, and an angle below zero has
    // its entry too. The pairs 67.5, 112.5 and 247.5 sit close to where one range ends.
    for (auto [angle, entry] : {std::pair{67.5f, 0}, std::pair{112.5f, 1}, std::pair{247.5f, 2},
                                std::pair{250.0f, 3}, std::pair{300.0f, 0}, std::pair{-100.0f, 1}})
        EXPECT_EQ(AnimationDemo3::RangeOf(angle), entry) << angle;
    // 250 belongs to entry 3, whose angle is 270; the demo keeps that as targetAngle for later
    // calls.
    EXPECT_FLOAT_EQ(demo.FindBestAngle(250), 270);  // the first call takes the entry's angle
    EXPECT_FLOAT_EQ(demo.targetAngle, 270);
}

// With a gamepad attached the leg-angle demo steers by it: the move from the arrows and WASD, the view from
// the right stick when it is pushed past 0.1, else the move; without one the view sweeps round again.
TEST_F(AnimationScenesTest, AnAttachedGamepadSteersTheLegAngleDemoAndItsRemovalBringsTheSweepBack) {
    engine::Object::Create("Devices")->AddComponent<engine::InputDeviceManager>();
    DevScenes::BuildAnimationDemo3();
    RunFrames(3);
    auto* demo = engine::Object::Find("Model")->GetComponent<AnimationDemo3>();
    EXPECT_FALSE(demo->controllerMode);
    engine::GamepadReading pad;
    pad.attached = pad.known = pad.supported = true;
    // Angles count from the right, counter-clockwise: the stick pushed right is a view of 0, and
    // the up arrow below is a move of 90.
    pad.rightStick = {1, 0};
    engine::InputDevices::scripted()->Attach(7, pad);
    engine::InputEvent up;
    up.type = engine::InputEvent::Type::KeyDown;
    up.key = engine::KeyCode::UpArrow;
    // No key-up follows, so the arrow stays held and the move remains 90 for the later checks.
    engine::Input::Inject(up);
    RunFrames(2);
    EXPECT_TRUE(demo->controllerMode);
    EXPECT_FLOAT_EQ(demo->directionOfMove, 90);
    EXPECT_FLOAT_EQ(demo->directionOfView, 0);
    // Both axes, and the length of about 0.07, are under 0.1, so the view falls back to the move's
    // 90.
    pad.rightStick = {0.05f, 0.05f};
    engine::InputDevices::scripted()->Set(7, pad);
    RunFrames(2);
    EXPECT_FLOAT_EQ(demo->directionOfView, demo->directionOfMove);

    engine::InputDevices::scripted()->Remove(7);
    RunFrames(2);
    EXPECT_FALSE(demo->controllerMode);
    // The sweep is worked out from the clock, 30 degrees a second, and not added up: at 2 s it
    // stands at 60, whatever the gamepad did before.
    EXPECT_FLOAT_EQ(demo->directionOfView, engine::Time::time() * 30);
}

// The direction slider's label shows the value as it is, not cut to a whole number.
TEST_F(AnimationScenesTest, TheDirectionLabelShowsTheValueWhole) {
    DevScenes::BuildAnimationDemo();
    RunFrames(2);
    engine::Object::Find("Model")->GetComponent<AnimationDemo>()->direction = -12.5f;
    // The labels are those of a drawn frame, so the new value needs one to show up.
    RunFrames(1);
    const std::vector<std::string> labels = ImmediateGui::Labels();
    EXPECT_NE(std::find(labels.begin(), labels.end(), "-12.5: Direction of movement. 0 is moving forward."),
              labels.end());
}

TEST_F(AnimationScenesTest, TheOverrideLayerHoldsItsPosesAndTheGrenadeEndsAfterThreeSeconds) {
    DevScenes::BuildAnimationDemo2();
    RunFrames(2);
    engine::Animator* a = Controller();
    auto* demo = engine::Object::Find("Model")->GetComponent<AnimationDemo2>();
    EXPECT_FLOAT_EQ(a->GetLayerWeight(3), 0);
    Press("Override 3");
    RunFrames(1);
    EXPECT_FLOAT_EQ(a->GetLayerWeight(3), 1);
    EXPECT_EQ(a->GetInteger("overrideMode"), 3);
    Press("Override 5");
    RunFrames(1);
    EXPECT_TRUE(demo->inCoroutine);
    // Three seconds at 60 frames each, on top of the frame already run, carry the grenade past its
    // end. It then clears the mode to 0 and does not return to the 3 chosen earlier.
    RunFrames(3 * 60);
    EXPECT_FALSE(demo->inCoroutine);
    EXPECT_EQ(a->GetInteger("overrideMode"), 0);
    EXPECT_FLOAT_EQ(a->GetLayerWeight(3), 0);
}

TEST_F(AnimationScenesTest, TheFixedFramesOfTheBreachAndLegAngleScenes) {
    DevScenes::BuildAnimationDemo4();
    engine::Animator* a = Controller();
    // Read before a frame has run: the build itself sets 3, and the first frames take it back to
    // 0.
    EXPECT_EQ(a->GetInteger("zedezuMan"), 3);
    RunFrames(3);
    EXPECT_EQ(a->GetInteger("zedezuMan"), 0);
    EXPECT_TRUE(a->GetBool("isMoving"));
    Press("KILL ME");
    RunFrames(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
    EXPECT_EQ(a->GetInteger("overrideMode"), 1);

    // The first scene left a slowed clock and its own "Model"; both have to go before the next
    // scene is built, and the animator is fetched again afterwards.
    engine::ResetRegistry::ResetAll();
    DevScenes::BuildAnimationDemo3();
    RunFrames(1);
    a = Controller();
    // Here the value 1 is seen after one frame and is gone after the second, so the frames must be
    // run one by one.
    EXPECT_EQ(a->GetInteger("zedezuMan"), 1);
    EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 1);
    RunFrames(1);
    EXPECT_EQ(a->GetInteger("zedezuMan"), 0);
    EXPECT_TRUE(a->GetBool("isMoving"));
}

}  // namespace
