/*
 * Checks how a figure's gun arm is posed, from the bare geometry up to whole battles. The solver
 * tests feed points to ArmSolver and check bone lengths and directions. The figure tests build one
 * shooter and step FigureAim by hand, so each update's effect can be seen alone. The last two
 * fixtures open battles and look at the characters after the frames have run, counting how many
 * they checked so that an empty loop fails.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FigureFixture.h"
#include "ai/EnemyCharacter.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/Gun.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "mission/HeadlessBattleFixture.h"
#include "presentation/figures/ArmSolver.h"
#include "presentation/figures/FigureAim.h"
#include "presentation/figures/FigureBuilder.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector3;

// False for NaN as well as infinity, which a division by a zero length would bring in.
bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// How far `p` lies off the ray from `from` through `to`.
float OffLine(Vector3 from, Vector3 to, Vector3 p) {
    // Takes away the part of `rel` that runs along the line; the length of the rest is the
    // distance from it. Points behind `from` also give 0, so the side has to be checked
    // separately. `from` and `to` must differ.
    const Vector3 dir = (to - from).normalized();
    const Vector3 rel = p - from;
    return (rel - dir * Vector3::Dot(rel, dir)).magnitude();
}

TEST(ArmSolverTest, TheHandReachesAlongTheLineToTheTargetWithinTheBones) {
    constexpr float upper = 0.3f, lower = 0.28f;
    const Vector3 shoulder{0.26f, 1.3f, 0};
    const Vector3 pole{0.6f, 1.0f, 0};
    struct Case {
        const char* what;
        Vector3 target;
        // Zero stands for the target's own distance. The first target is about 0.465 away, between
        // the folded length of 0.02 and the full 0.58, so the hand can get there. The last is
        // about 0.011 away, nearer than the arm can fold, so the hand stops at 0.02.
        float reach;  // expected shoulder-to-hand distance
    } cases[] = {
        {"within reach", {0.2f, 1.0f, 0.35f}, 0},
        {"out of reach", {3, 1.2f, 5}, upper + lower},
        {"straight up, far", {0.26f, 4, 0}, upper + lower},
        {"closer than the folded arm", {0.27f, 1.3f, 0.005f}, upper - lower},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ArmSolver::Pose p = ArmSolver::Solve(shoulder, c.target, upper, lower, pole);
        ASSERT_TRUE(Finite(p.elbow) && Finite(p.hand));
        EXPECT_NEAR(Vector3::Distance(shoulder, p.elbow), upper, 1e-4f);
        EXPECT_NEAR(Vector3::Distance(p.elbow, p.hand), lower, 1e-4f);
        EXPECT_LT(OffLine(shoulder, c.target, p.hand), 1e-4f);
        // Rules out a hand on the far side of the shoulder, which the line check above would
        // accept.
        EXPECT_GT(Vector3::Dot(p.hand - shoulder, c.target - shoulder), 0.f);
        const float reach = c.reach > 0 ? c.reach : Vector3::Distance(shoulder, c.target);
        EXPECT_NEAR(Vector3::Distance(shoulder, p.hand), reach, 1e-3f);
    }
    // Out of reach the arm is straight: the elbow on the line too.
    const Vector3 far{3, 1.2f, 5};
    EXPECT_LT(OffLine(shoulder, far, ArmSolver::Solve(shoulder, far, upper, lower, pole).elbow), 1e-4f);
    // In reach the elbow bends out toward the pole, not away from it.
    const ArmSolver::Pose bent = ArmSolver::Solve(shoulder, {0.2f, 1.0f, 0.35f}, upper, lower, pole);
    // The target lies at x 0.2 and the pole at 0.6, to either side of the shoulder's 0.26, so an
    // elbow beyond 0.26 has bent toward the pole.
    EXPECT_GT(bent.elbow.x, shoulder.x);
}

// These inputs leave no direction to the target or no side to bend to. Any pose will do as long as
// it is finite and both bones keep their length, so no direction is checked.
TEST(ArmSolverTest, DegenerateTargetsAndPolesGiveAWholeArm) {
    const Vector3 shoulder{0, 1, 0};
    struct Case {
        const char* what;
        Vector3 target, pole;
    } cases[] = {
        {"target at the shoulder", shoulder, {0.5f, 1, 0}},
        {"target and pole at the shoulder", shoulder, shoulder},
        {"pole on the line to the target", {0, 1, 0.4f}, {0, 1, 0.2f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ArmSolver::Pose p = ArmSolver::Solve(shoulder, c.target, 0.3f, 0.28f, c.pole);
        ASSERT_TRUE(Finite(p.elbow) && Finite(p.hand));
        EXPECT_NEAR(Vector3::Distance(shoulder, p.elbow), 0.3f, 1e-4f);
        EXPECT_NEAR(Vector3::Distance(p.elbow, p.hand), 0.28f, 1e-4f);
    }
}

class FigureAimTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        shooter = engine::Object::Create("Shooter")->AddComponent<PlayerCharacter>();
        shooter->life.visualHealth = 100;
        foe = engine::Object::Create("Foe")->AddComponent<EnemyCharacter>();
        foe->life.visualHealth = 100;
        // The arm that the helpers below reach through GunArm() exists from here on; they use its
        // result without a null check.
        FigureBuilder::Build(*shooter);
    }
    Vector3 handAt() { return FigureBuilder::GunArm(*shooter)->hand->transform().position(); }
    Vector3 shoulderAt() { return FigureBuilder::GunArm(*shooter)->shoulder->transform().position(); }
    PlayerCharacter* shooter = nullptr;
    EnemyCharacter* foe = nullptr;
};

TEST_F(FigureAimTest, TheGunArmPointsAtTheOneHeShootsAtWhileHisGunIsUp) {
    ASSERT_TRUE(FigureBuilder::GunArm(*shooter));
    EXPECT_EQ(shooter->look.ikLimb.get(), FigureBuilder::GunArm(*shooter));
    // Turned and moved, so the figure's space is not the world's.
    shooter->transform().setPosition({2, 0, 1});
    shooter->transform().setEulerAngles({0, 40, 0});
    foe->transform().setPosition({6, 0, 7});
    const Vector3 chest = foe->transform().position() + Vector3{0, 1.2f, 0};

    FigureAim::Update(*shooter);
    // Taken in world space after the shooter was moved. He stays put from here on, so it can be
    // compared with the hand's position at the end.
    const Vector3 resting = handAt();
    EXPECT_FALSE(FigureAim::AimPoint(*shooter));

    // Gun up with nobody in front: level along the facing.
    shooter->body.isGunUp = true;
    // Seen from the shooter at (2, 1), the foe now stands at (-8, -8), behind him, so he is set as
    // the target and yet must not draw the arm round.
    foe->transform().setPosition({-6, 0, -7});
    shooter->aim.personShootingAt = foe;
    FigureAim::Update(*shooter);
    const Vector3 facing = shooter->transform().forward();
    EXPECT_LT(OffLine(shoulderAt(), shoulderAt() + facing, handAt()), 0.1f);

    foe->transform().setPosition({6, 0, 7});
    ASSERT_TRUE(FigureAim::AimPoint(*shooter));
    FigureAim::Update(*shooter);
    EXPECT_LT(OffLine(shoulderAt(), chest, handAt()), 1e-3f);
    // Shows that the arm really left its rest, without which the return to rest below would prove
    // nothing.
    EXPECT_GT(Vector3::Distance(handAt(), resting), 0.05f);
    // The gun hand looks along the aim.
    const Vector3 gunFacing = shooter->look.gunHandle->transform().forward();
    // A dot product of 0.99 between unit vectors allows about 8 degrees.
    EXPECT_GT(Vector3::Dot(gunFacing, (chest - shoulderAt()).normalized()), 0.99f);

    // The target down, or the gun lowered: back to rest.
    shooter->body.isGunUp = false;
    FigureAim::Update(*shooter);
    EXPECT_LT(Vector3::Distance(handAt(), resting), 1e-3f);
}

TEST_F(FigureAimTest, TheElbowGoesTowardTheStancePoseAStepAtATime) {
    ArmSolver& arm = *FigureBuilder::GunArm(*shooter);
    // Placed far enough from the goal that one update can't reach it, so the distance must shrink
    // by exactly one full step.
    arm.elbowTarget->transform().setLocalPosition({2, 1, 0});
    shooter->body.isLeaning = true;
    shooter->body.isLeaningLeft = true;
    const Vector3 goal = shooter->look.ikLimbSetup.leanLeftPos;
    float before = Vector3::Distance(arm.elbowTarget->transform().localPosition(), goal);
    FigureAim::Update(*shooter);
    float after = Vector3::Distance(arm.elbowTarget->transform().localPosition(), goal);
    EXPECT_NEAR(before - after, FigureAim::kElbowStep, 1e-4f);
    for (int i = 0; i < 10; ++i) FigureAim::Update(*shooter);
    // Compared exactly: the last step must land on the goal and stay there, not swing around it.
    EXPECT_EQ(arm.elbowTarget->transform().localPosition(), goal);
}

// The battle's guns hang in their holders' hands, so their muzzles (where tracers start) are at the
// figures and no gun is left lying at the origin in the model's plain white.
class HeldGunTest : public FigureTest {};

TEST_F(HeldGunTest, EveryShownCharactersGunIsInHisHandInGunMetal) {
    open();
    RunFrames(2);
    int held = 0;
    // Characters without a gun or a built figure are passed over, so `held` tells how many were
    // really checked.
    auto check = [&](Character& c) {
        if (!c.gear.myGun || !FigureBuilder::Find(c)) return;
        ++held;
        EXPECT_EQ(c.gear.myGun->gameObject()->parent(), c.look.gunHandle.get()) << c.gameObject()->name();
        EXPECT_LT(Vector3::Distance(c.gear.myGun->transform().position(), c.transform().position()), 2.f);
        for (engine::Renderer* r :
             c.gear.myGun->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
            const engine::Color col = r->sharedMaterial()->color();
            // Near-white means all three channels above 0.8; a bright colour with one darker
            // channel passes.
            EXPECT_FALSE(col.r > 0.8f && col.g > 0.8f && col.b > 0.8f) << c.gameObject()->name();
            if (c.look.isHidden) {
                EXPECT_FALSE(r->enabled()) << c.gameObject()->name();
            }
        }
    };
    for (auto& pc : battle().playerCharacters)
        if (pc) check(*pc);
    for (auto& e : battle().enemyCharacters)
        if (e) check(*e);
    EXPECT_GT(held, 4);
    // A gun loaded straight into the hand later (a new loadout, a replay) is painted too.
    soldier(0).LoadGun("AK103");
    RunFrames(1);
    // Counts afresh, so that 1 means this soldier had both a gun and a figure.
    held = 0;
    check(soldier(0));
    EXPECT_EQ(held, 1);
}

// A scripted battle with firefights: every frame that shows someone aiming, his gun hand is on the line to
// what he aims at, and that is where the aim says.
class AimBattleTest : public HeadlessBattleTest {};

TEST_F(AimBattleTest, InPlaybackEveryShooterAimsAlongHisLine) {
    BattleScene::Options options;
    options.level = "TutorialLand2";
    // Seeded before the battle opens, so the same fight is played on each run.
    engine::Random::SeedBoth(5);
    std::string error;
    BattleScript* script = openBattle(options, error);
    ASSERT_TRUE(script) << error;
    int aimedFrames = 0, atSomeone = 0;
    auto check = [&](Character& c) {
        ArmSolver* arm = FigureBuilder::GunArm(c);
        const std::optional<Vector3> aim = FigureAim::AimPoint(c);
        // An aim may exist without a person being shot at, so the frames with someone as the
        // target are counted apart from the rest.
        if (!arm || !aim || c.look.isHidden) return;
        ++aimedFrames;
        if (c.aim.personShootingAt) ++atSomeone;
        // Two separate checks: the arm's target sits close to the aim point, and the hand is on
        // the line to that target. Either could fail while the other holds.
        const Vector3 reach = arm->target->transform().position();
        EXPECT_LT(Vector3::Distance(reach, *aim), 0.3f) << c.gameObject()->name();
        EXPECT_LT(OffLine(arm->shoulder->transform().position(), reach, arm->hand->transform().position()),
                  1e-3f)
            << c.gameObject()->name();
    };
    // The frame limit ends the test if the script does not finish.
    for (int frame = 0; frame < 20000 && !script->finished; ++frame) {
        RunFrames(1);
        for (auto& pc : GameManager::m->playerCharacters)
            if (pc) check(*pc);
        for (auto& e : GameManager::m->enemyCharacters)
            if (e) check(*e);
    }
    // Without these two, a battle in which nobody aimed would pass.
    EXPECT_GT(aimedFrames, 0);
    EXPECT_GT(atSomeone, 0);
}

}  // namespace
