/*
 * Runs small movement and flicker components for a set number of frames and compares what their
 * objects then show. A frame advances the clock by 1/60 s and Frames turns seconds into a frame
 * count, so expected angles and alphas can be worked out from the frames run so far. Components
 * with random choices are held to ranges or have the random part overwritten. The time scale is
 * shared engine state, and the tests change it to show which movements follow game time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EffectsTest.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/components/FadeFlicker.h"
#include "shell/components/GradientFlicker.h"
#include "shell/components/LookAt.h"
#include "shell/components/MatchPosition.h"
#include "shell/components/MyRotation.h"
#include "shell/components/RandomFlicker.h"
#include "shell/components/RandomMover.h"
#include "shell/components/Rotator.h"
#include "shell/components/SecCam.h"
#include "shell/components/ZeroTheThing.h"

using engine::Object;
using engine::Vector3;

namespace {

using MotionComponentsTest = EffectsTest;

float Yaw(const Object& o) {
    return o.transform().localEulerAngles().y;
}
// Compares along the shorter way round, so a yaw read back as 340 counts as equal to -20.
bool SameAngle(float a, float b) {
    return std::fabs(engine::Mathf::DeltaAngle(a, b)) < 0.01f;
}

TEST_F(MotionComponentsTest, RandomFlickerDarkensInBurstsAndFreezesWithGameTime) {
    Object* sign = Object::Create("Sign");
    Object* glow = Object::Create("Glow", sign);
    Object* bulb = engine::Primitives::Create(engine::PrimitiveType::Quad, "Bulb", sign);
    auto* flicker = sign->AddComponent<RandomFlicker>();
    flicker->sceneObjects.emplace_back(glow);
    flicker->renderers.emplace_back(bulb->GetComponent<engine::MeshRenderer>());

    // Dark spans and the lit gaps before them, in game time, over 40 s.
    std::vector<float> dark, gaps;
    // The sign starts lit, so the first span recorded is the gap from the start to the first
    // burst.
    bool wasLit = true;
    float changed = 0;
    for (int frame = 0; frame < Frames(40); ++frame) {
        RunFrames(1);
        bool lit = glow->activeSelf();
        // The child object is switched by its active flag and the quad by its renderer; both must
        // change in the same frame.
        EXPECT_EQ(lit, bulb->GetComponent<engine::MeshRenderer>()->enabled());
        if (lit == wasLit) continue;
        // The span that ends here belongs to the state before the switch: turning lit closes a
        // dark span, turning dark closes a gap.
        float now = engine::Time::time();
        (lit ? dark : gaps).push_back(now - changed);
        changed = now;
        wasLit = lit;
    }
    // Without this check the loops below would pass on empty lists.
    ASSERT_GE(dark.size(), 7u);
    for (float d : dark) {
        EXPECT_GE(d, 0.4f);
        EXPECT_LE(d, 0.8f + 8.5f / 60);  // each flicker waits for the first frame past the interval
    }
    for (float g : gaps) {
        EXPECT_GE(g, 4.0f);
        EXPECT_LE(g, 5.0f + 2.0f / 60);
    }

    // Nearly stopped time: a burst under way stays dark, a lit sign stays lit.
    while (glow->activeSelf()) RunFrames(1);
    // The loop above stops at the first dark frame of a burst. At this scale 600 frames add only
    // 0.001 s of game time, far less than the 0.4 s a burst lasts at the least.
    engine::Time::setTimeScale(0.0001f);
    RunFrames(600);
    EXPECT_FALSE(glow->activeSelf());
    engine::Time::setTimeScale(1);
    while (!glow->activeSelf()) RunFrames(1);
    engine::Time::setTimeScale(0.0001f);
    RunFrames(600);
    EXPECT_TRUE(glow->activeSelf());
}

TEST_F(MotionComponentsTest, RandomMoverOnOneAxisAlternatesAndStaysInItsBounds) {
    Object* o = Object::Create("Drone");
    // The mover picks its starting place when it is activated, so its axes and bounds have to be
    // set while the object is inactive.
    o->SetActive(false);
    o->transform().setPosition({3, 7, 9});
    auto* mover = o->AddComponent<RandomMover>();
    mover->allowZ = false;
    mover->maxX = 5;
    o->SetActive(true);
    // Only the open axis gets a random start, between 0 and maxX. The y axis is closed without
    // being set here, so y and z keep their placed values.
    Vector3 start = o->transform().position();
    EXPECT_GE(start.x, 0.0f);
    EXPECT_LE(start.x, 5.0f);
    EXPECT_EQ(start.y, 7.0f);
    EXPECT_EQ(start.z, 9.0f);

    // The distance covered in one frame. The mover may pass a bound by that much before it turns,
    // hence the slack in the checks below.
    float step = mover->moveSpeed / 60;
    RandomMover::direction last = mover->currDirection;
    int changes = 0;
    for (int frame = 0; frame < Frames(30); ++frame) {
        RunFrames(1);
        Vector3 p = o->transform().position();
        EXPECT_GE(p.x, -step - 1e-4f);
        EXPECT_LE(p.x, 5 + step + 1e-4f);
        EXPECT_EQ(p.y, 7.0f);
        EXPECT_EQ(p.z, 9.0f);
        RandomMover::direction now = mover->currDirection;
        ASSERT_TRUE(now == RandomMover::direction::posX || now == RandomMover::direction::negX);
        if (now != last) ++changes;
        last = now;
        // At the start both ways along x may be drawn. From the first turn on the current
        // direction is left out, which leaves one and forces the mover to alternate.
        ASSERT_EQ(mover->allowedDirections.size(), changes == 0 ? 2u : 1u);
    }
    EXPECT_GT(changes, 10);
}

TEST_F(MotionComponentsTest, RandomMoverNeverKeepsItsDirectionAtATurn) {
    Object* o = Object::Create("Fish");
    o->SetActive(false);
    auto* mover = o->AddComponent<RandomMover>();
    mover->allowY = true;
    o->SetActive(true);
    for (int i = 0; i < 50; ++i) {
        RandomMover::direction before = mover->currDirection;
        // Called directly, so fifty turns need no waiting for the switch time to run out.
        mover->changeDirection();
        EXPECT_NE(mover->currDirection, before);
        // Three open axes give six directions, and leaving out the current one makes five.
        EXPECT_EQ(mover->allowedDirections.size(), 5u);  // all but the current one
        EXPECT_GE(mover->switchTime, mover->minTimeToSwitchDirection);
        EXPECT_LE(mover->switchTime, mover->maxTimeToSwitchDirection);
    }
}

TEST_F(MotionComponentsTest, RandomMoverWithNoAxisStays) {
    Object* o = Object::Create("Statue");
    o->SetActive(false);
    o->transform().setPosition({1, 2, 3});
    auto* mover = o->AddComponent<RandomMover>();
    // The y axis is closed by default, so this leaves no direction at all; the object must then
    // keep even its starting place.
    mover->allowX = mover->allowZ = false;
    o->SetActive(true);
    RunFrames(120);
    EXPECT_EQ(o->transform().position(), (Vector3{1, 2, 3}));
}

TEST_F(MotionComponentsTest, SecCamSweepsBetweenItsBounds) {
    Object* cam = Object::Create("SecurityCamera");
    auto* sweep = cam->AddComponent<SecCam>();
    // The random offset is drawn in this first frame. It can be set to 0 only afterwards, which
    // makes the rest of the sweep predictable.
    RunFrames(1);
    EXPECT_FLOAT_EQ(sweep->range, 40.0f);
    EXPECT_GE(sweep->randOffset, 0.0f);
    EXPECT_LE(sweep->randOffset, 1.0f);
    sweep->randOffset = 0;
    // With the frame above this makes 20. The range of 40 degrees runs from -20 to 20, and one way
    // across takes 1/3 s.
    RunFrames(19);  // game time 1/3 s
    EXPECT_TRUE(SameAngle(Yaw(*cam), 20)) << Yaw(*cam);
    RunFrames(20);  // 2/3 s: back where it was at time 0
    EXPECT_TRUE(SameAngle(Yaw(*cam), -20)) << Yaw(*cam);
    // Ten of the 20 frames of an upward sweep: -20 + 40 * 10 / 20 = 0.
    RunFrames(10);  // halfway up
    EXPECT_TRUE(SameAngle(Yaw(*cam), 0)) << Yaw(*cam);
}

TEST_F(MotionComponentsTest, RotatorsTurnOnGameTime) {
    Object* fan = Object::Create("Fan");
    fan->AddComponent<Rotator>();
    Object* sign = Object::Create("Sign");
    auto* spin = sign->AddComponent<MyRotation>();
    spin->yRotation = 45;
    // Sixty frames are one second, so the angles below equal the speeds in degrees per second: 30
    // by default for Rotator and the 45 set for MyRotation.
    RunFrames(60);
    EXPECT_TRUE(SameAngle(Yaw(*fan), 30)) << Yaw(*fan);
    EXPECT_TRUE(SameAngle(Yaw(*sign), 45)) << Yaw(*sign);
    engine::Time::setTimeScale(0);
    RunFrames(60);
    // Another second at normal speed would have brought the fan to 60.
    EXPECT_TRUE(SameAngle(Yaw(*fan), 30));
}

TEST_F(MotionComponentsTest, FadeFlickerPulsesTheLabelAlphaStartingUpwards) {
    Object* o = Object::Create("TapToStart");
    auto* label = o->AddComponent<engine::Label>();
    // Starts at the bottom of the pulse, with fadeDown left at its default, so the alpha rises
    // first.
    label->setAlpha(0);
    auto* fade = o->AddComponent<FadeFlicker>();
    fade->label = label;
    // Alpha changes by 0.5 per second, so it is 0.5 after this second.
    RunFrames(Frames(1));
    EXPECT_TRUE(fade->l);
    EXPECT_NEAR(label->alpha(), 0.5f, 0.02f);
    EXPECT_FALSE(fade->fadeDown);
    // Now at 2.1 s: the top was reached at 2 s, and 0.1 s of falling leaves about 0.95.
    RunFrames(Frames(1.1f));
    EXPECT_TRUE(fade->fadeDown);
    EXPECT_LT(label->alpha(), 1.0f);
    EXPECT_GT(label->alpha(), 0.9f);
    // Now at 4.1 s: the alpha was back at 0 after 4 s and has risen again to about 0.05.
    RunFrames(Frames(2));
    EXPECT_FALSE(fade->fadeDown);
    EXPECT_GE(label->alpha(), 0.0f);
    EXPECT_LT(label->alpha(), 0.1f);
}

TEST_F(MotionComponentsTest, FadeFlickerFallsBackToTheSprite) {
    Object* o = Object::Create("Arrow");
    auto* sprite = o->AddComponent<engine::Sprite>();
    sprite->setAlpha(1);
    auto* fade = o->AddComponent<FadeFlicker>();
    // No label is assigned, so the pulse has to go to the sprite. It starts at full alpha and
    // falls by 0.5 in the second that follows.
    fade->sprite = sprite;
    fade->fadeDown = true;
    RunFrames(Frames(1));
    EXPECT_TRUE(fade->s);
    EXPECT_NEAR(sprite->alpha(), 0.5f, 0.02f);
}

TEST_F(MotionComponentsTest, GradientFlickerSwingsTheTintOfItsOwnMaterial) {
    Object* o = engine::Primitives::Create(engine::PrimitiveType::Quad, "Screen");
    auto* renderer = o->GetComponent<engine::MeshRenderer>();
    auto shared = std::make_shared<engine::Material>("Particles/Additive");
    // The flicker must tint a copy that belongs to this renderer. Writing to the shared material
    // would change everything else that uses it, which the HasProperty check below rules out.
    renderer->setSharedMaterial(shared);
    auto* flicker = o->AddComponent<GradientFlicker>();
    RunFrames(6);  // game time 0.1 s: the lower bound
    engine::Color tint = renderer->material()->GetColor("_TintColor");
    EXPECT_NEAR(tint.a, 0.2f, 1e-3f);
    // The alpha swings between 0.2 and 0.5, taking 0.1 s each way, so halfway back is 0.2 + 0.3 /
    // 2 = 0.35.
    RunFrames(3);  // 0.15 s: halfway back
    EXPECT_NEAR(renderer->material()->GetColor("_TintColor").a, 0.35f, 1e-3f);
    EXPECT_FALSE(shared->HasProperty("_TintColor"));

    // While the renderer is disabled the tint must stand still; two more frames of the swing would
    // have moved the alpha by about 0.1.
    renderer->setEnabled(false);
    engine::Color held = renderer->material()->GetColor("_TintColor");
    RunFrames(2);
    EXPECT_EQ(renderer->material()->GetColor("_TintColor"), held);
    EXPECT_EQ(flicker->r.get(), renderer);
}

TEST_F(MotionComponentsTest, MatchPositionFollowsOnTheChosenAxesOnly) {
    Object* parent = Object::Create("Rig");
    parent->transform().setPosition({0, 5, 0});
    Object* child = Object::Create("Shadow", parent);
    child->transform().setLocalPosition({1, 0, 0});
    Object* target = Object::Create("Soldier");
    target->transform().setPosition({10, 20, 30});
    auto* match = child->AddComponent<MatchPosition>();
    match->transformToMatch = target;
    match->matchY = false;
    RunFrames(1);
    // The component remembers where the child was before the first match moved it.
    EXPECT_EQ(match->originalLocalPosition, (Vector3{1, 0, 0}));
    // x and z come from the target; y is still the parent's 5 plus the child's local 0.
    EXPECT_EQ(child->transform().position(), (Vector3{10, 5, 30}));
    target->transform().setPosition({-4, 0, 2});
    // The axis that is not matched goes on following the parent, so y becomes 8 while the target's
    // 0 is ignored.
    parent->transform().setPosition({0, 8, 0});
    RunFrames(1);
    EXPECT_EQ(child->transform().position(), (Vector3{-4, 8, 2}));
}

TEST_F(MotionComponentsTest, ZeroTheThingAndLookAt) {
    Object* holder = Object::Create("Holder");
    Object* gun = Object::Create("Gun", holder);
    gun->AddComponent<ZeroTheThing>();
    // These values are set after the component was added and are still cleared, so the reset takes
    // place in the first frame.
    gun->transform().setLocalPosition({0.3f, 0.1f, 0});
    gun->transform().setLocalEulerAngles({0, 40, 0});
    Object* eye = Object::Create("Eye");
    eye->AddComponent<LookAt>()->target = gun;
    holder->transform().setPosition({5, 0, 0});
    RunFrames(1);
    EXPECT_EQ(gun->transform().localPosition(), Vector3::zero());
    EXPECT_TRUE(SameAngle(Yaw(*gun), 0));
    // The second frame lets the eye turn with the gun already zeroed. The gun then sits at its
    // holder's (5, 0, 0), straight along x from the eye at the origin.
    RunFrames(1);
    EXPECT_LT((eye->transform().forward() - Vector3{1, 0, 0}).magnitude(), 1e-4f);
}

}  // namespace
