/*
 * Checks how an enemy's gameplay state becomes animation parameters, materials, breath and arm
 * pose in EnemyLook. Most tests set flags on the enemy, advance the look by a direct call, and
 * read back the look's own fields. The planning and playback test runs whole frames instead,
 * because the time scale decides there whether the look updates at all. Some results are
 * recomputed at each step, such as the crouch mode, while the alerted flag stays set once raised.
 */
#include <gtest/gtest.h>

#include "ai/EnemyCharacter.h"
#include "combat/equipment/Gun.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "mission/PlaybackShow.h"
#include "presentation/enemies/EnemyLook.h"
#include "presentation/figures/ArmSolver.h"
#include "presentation/figures/FigureBuilder.h"
#include "support/EngineFixture.h"

namespace {
class EnemyLookTest : public EngineTest {
protected:
    // The enemy is assembled by hand, without a level. Visual health starts above zero because the
    // look treats an enemy with none as dead, which holds his pose and stops his breath.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Object* body = engine::Object::Create("Enemy");
        enemy = body->AddComponent<EnemyCharacter>();
        enemy->life.visualHealth = 100;
        look = body->AddComponent<EnemyLook>();
        look->enemy = engine::Ref<EnemyCharacter>(enemy);
    }
    EnemyCharacter* enemy = nullptr;
    EnemyLook* look = nullptr;
};
}  // namespace

TEST_F(EnemyLookTest, CrouchModesFollowTheShownBodyState) {
    struct Case {
        bool suppressed, leaning, left, crouchLeaning, crouching;
        // The expected mode also shows which flag wins. The first row is suppressed, leaning and
        // crouching at once and gives 1, so suppression comes first. The left flag picks 2 over 3
        // when leaning and 4 over 5 when crouch-leaning; crouching alone gives 10 and no flag
        // gives 0.
        int mode;
    } cases[] = {
        {true, true, false, false, true, 1},    {false, true, true, false, false, 2},
        {false, true, false, false, false, 3},  {false, false, true, true, false, 4},
        {false, false, false, true, false, 5},  {false, false, false, false, true, 10},
        {false, false, false, false, false, 0},
    };
    for (const Case& c : cases) {
        enemy->body.isSuppressedAnim = c.suppressed;
        enemy->body.isLeaning = c.leaning;
        enemy->body.isLeaningLeft = c.left;
        enemy->body.isCrouchLeaning = c.crouchLeaning;
        enemy->body.isCrouching = c.crouching;
        // The same look serves every row, so a mode left over from the row before would fail here.
        look->inGameAnimStuff(1 / 30.0f);
        EXPECT_EQ(look->crouchMode, c.mode);
    }
    // The crouch blend moves toward 1 over about 0.1 s while crouching.
    enemy->body.isCrouching = true;
    // Thirty steps of 1/60 s make 0.5 s, about five times the blend time, which is ample to pass
    // 0.95.
    for (int i = 0; i < 30; ++i) look->inGameAnimStuff(1 / 60.0f);
    EXPECT_GT(look->crouching, 0.95f);
}

TEST_F(EnemyLookTest, APatrolWalksTurnedAlongItsWayUntilAlerted) {
    enemy->body.isMoving = true;
    // The heading is in degrees, and an unalerted walker's body takes it unchanged.
    enemy->sight.directionOfMove = 135;
    look->inGameAnimStuff(1 / 30.0f);
    EXPECT_FLOAT_EQ(look->layer1Weight, 0);
    EXPECT_TRUE(look->bodyFacesMove);
    EXPECT_FLOAT_EQ(look->bodyFacing, 135);
    EXPECT_FALSE(look->isAlerted);

    enemy->isAlerted = true;
    // He is still moving, so the alert alone switches layer 1 on and frees the body from the
    // walking direction.
    look->inGameAnimStuff(1 / 30.0f);
    EXPECT_FLOAT_EQ(look->layer1Weight, 1);
    EXPECT_FALSE(look->bodyFacesMove);
    EXPECT_TRUE(look->isAlerted);
    // Alerted stays set in the look even if the state is later cleared.
    enemy->isAlerted = false;
    enemy->body.isMoving = false;
    // Just the look's alerted flag is latched; the layer weight drops back to 0 in this step.
    look->inGameAnimStuff(1 / 30.0f);
    EXPECT_TRUE(look->isAlerted);
    EXPECT_FLOAT_EQ(look->layer1Weight, 0);
}

TEST_F(EnemyLookTest, AShotgunShotIsATriggerOfOneFrame) {
    engine::Object* gunObject = engine::Object::Create("Gun", enemy->gameObject());
    Gun* gun = gunObject->AddComponent<Gun>();
    gun->myType = GunTypes::shotgun;
    enemy->gear.myGun = engine::Ref<Gun>(gun);
    enemy->body.isShooting = true;
    enemy->body.playShotgun = true;
    // Called directly, with no frames in between, so each call counts as one animation step.
    look->HandleShootingAnimation();
    EXPECT_TRUE(look->shootShotgun);
    EXPECT_FALSE(look->isShooting) << "a shotgun never holds the rifle's shooting pose";
    // The enemy is still shooting, yet the trigger drops by itself on the second call; a trigger
    // that stayed up would repeat the shot's animation.
    look->HandleShootingAnimation();
    EXPECT_FALSE(look->shootShotgun);

    // The same gun changes type while the enemy keeps shooting, so the held rifle pose can come
    // from the type alone.
    gun->myType = GunTypes::assault;
    look->HandleShootingAnimation();
    EXPECT_TRUE(look->isShooting);
}

TEST_F(EnemyLookTest, PlanningHoldsTheAnimationStillAndTheAlertEndsTheIdle) {
    enemy->terrIdle = 3;
    enemy->body.isCrouching = true;
    // A tiny scale rather than zero stands for planning. The crouch set above must wait, and the
    // first frame at normal speed below picks it up as mode 10.
    engine::Time::setTimeScale(0.0001f);
    RunFrames(3);
    EXPECT_EQ(look->terrIdle, 3);
    EXPECT_EQ(look->crouchMode, 0) << "no parameter changes under the planning freeze";

    engine::Time::setTimeScale(1);
    RunFrames(1);
    EXPECT_EQ(look->crouchMode, 10);

    // Playback reaches the recorded alert: the idle animation ends; a flash shows as the flashed layer.
    PlaybackShow::Look& shown = PlaybackShow::lookOf(*enemy);
    // The look record is held by reference, so these writes reach the playback state that the
    // enemy's look reads in the next frame.
    shown.idleEnded = true;
    shown.confused = true;
    RunFrames(1);
    EXPECT_EQ(look->terrIdle, 0);
    EXPECT_TRUE(look->flashed);

    // A dead enemy's pose stays as it was.
    enemy->life.visualHealth = 0;
    // Crouching is cleared after death on purpose: a look that still updated would fall from mode
    // 10 to 0.
    enemy->body.isCrouching = false;
    RunFrames(2);
    EXPECT_EQ(look->crouchMode, 10);
}

TEST_F(EnemyLookTest, BreathComesEveryFiveToSevenSecondsWhileAlive) {
    engine::Object* puff = engine::Object::Create("ColdBreath", enemy->gameObject());
    auto* breath = puff->AddComponent<engine::ParticleSystem>();
    enemy->look.coldAirBreath = engine::Ref<engine::ParticleSystem>(breath);
    enemy->look.lastBreathTime = 0;
    enemy->look.breathInterval = 8;
    // The argument is a clock time, not a frame's length. With the last breath at 0 and an
    // interval of 8, 7.9 is too early and 8.1 is due; that breath records its time and picks a new
    // interval from 5 to 7.
    look->Breathe(7.9f);
    EXPECT_FLOAT_EQ(enemy->look.lastBreathTime, 0);
    look->Breathe(8.1f);
    EXPECT_FLOAT_EQ(enemy->look.lastBreathTime, 8.1f);
    EXPECT_GE(enemy->look.breathInterval, 5);
    EXPECT_LE(enemy->look.breathInterval, 7);
    enemy->life.visualHealth = 0;
    // At 30 a living enemy would be long due, since 8.1 plus the longest interval of 7 is 15.1.
    // Death alone holds the time at 8.1.
    look->Breathe(30);
    EXPECT_FLOAT_EQ(enemy->look.lastBreathTime, 8.1f) << "a dead enemy stops breathing";
}

#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "presentation/markers/OverlayElement.h"
#include "presentation/playback/BattlePresentation.h"
#include "shell/components/MatchPosition.h"

TEST_F(EnemyLookTest, TheDroneViewSwapsTheMaterialsAndGivesThemBack) {
    BattlePresentation::Install();
    engine::Object* torso =
        engine::Primitives::Create(engine::PrimitiveType::Cube, "Torso", enemy->gameObject());
    engine::Object* follower =
        engine::Primitives::Create(engine::PrimitiveType::Cube, "Strap", enemy->gameObject());
    // MatchPosition is what sets the strap apart from the torso: a renderer carrying it keeps its
    // own material in the drone view.
    follower->AddComponent<MatchPosition>();
    // Both cubes are attached before this call so that the enemy's renderer list can include them.
    enemy->setMyRenderers();
    auto own = torso->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    auto strap = follower->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    look->toggleUAVMode(true);
    EXPECT_EQ(torso->GetComponent<engine::MeshRenderer>()->sharedMaterial(), EnemyLook::UavMaterial());
    EXPECT_EQ(follower->GetComponent<engine::MeshRenderer>()->sharedMaterial(), strap);
    ASSERT_TRUE(enemy->look.uavRevealIcon);
    OverlayElement* icon = enemy->look.uavRevealIcon.get();
    look->toggleUAVMode(false);
    EXPECT_EQ(torso->GetComponent<engine::MeshRenderer>()->sharedMaterial(), own);
    // The icon is switched off rather than destroyed at once, so the pointer taken above can still
    // be read here.
    EXPECT_FALSE(icon->isActive);
    // The saved materials are dropped once given back.
    EXPECT_TRUE(enemy->look.allMaterials.empty());
}

TEST_F(EnemyLookTest, TheGunArmsElbowMovesTowardThePoseOfTheAnimationState) {
    FigureBuilder::Build(*enemy);
    auto* arm = dynamic_cast<ArmSolver*>(enemy->look.ikLimb.get());
    ASSERT_TRUE(arm);
    engine::Object& elbow = *arm->elbowTarget;
    const Character::IKLimbSetup& poses = enemy->look.ikLimbSetup;
    auto distanceTo = [&](engine::Vector3 pose) {
        return engine::Vector3::Distance(elbow.transform().localPosition(), pose);
    };
    // Leaning right: mode 3, at most 0.5 a frame toward the right lean.
    elbow.transform().setLocalPosition({-3, 1, 0});
    enemy->body.isLeaning = true;
    // The distance is measured before and after one step, so the difference is how far the elbow
    // came nearer. It equals the full step just when the pose lies farther away than that.
    float before = distanceTo(poses.leanRightPos);
    look->inGameAnimStuff(1 / 30.0f);
    EXPECT_EQ(look->crouchMode, 3);
    EXPECT_NEAR(before - distanceTo(poses.leanRightPos), 0.5f, 1e-4f);
    // Standing with the gun up: the shoot-over pose, two units a frame.
    enemy->body.isLeaning = false;
    enemy->body.isGunUp = true;
    // The elbow returns to the same start because the leaning step has already moved it.
    elbow.transform().setLocalPosition({-3, 1, 0});
    before = distanceTo(poses.shootOverPos);
    look->inGameAnimStuff(1 / 30.0f);
    EXPECT_NEAR(before - distanceTo(poses.shootOverPos), 2.f, 1e-4f);
    // A full-body clip (a death) or a flash leaves the elbow where it is.
    for (auto [override, flash] : {std::pair{5, false}, std::pair{0, true}}) {
        // Each pass sets one of the two causes and clears the other, so either must hold the elbow
        // still by itself.
        look->overrideMode = override;
        look->flashed = flash;
        const engine::Vector3 held = elbow.transform().localPosition();
        look->inGameAnimStuff(1 / 30.0f);
        EXPECT_EQ(elbow.transform().localPosition(), held);
    }
    // Walking: the elbow goes to the neck point.
    look->overrideMode = 0;
    look->flashed = false;
    // The gun is still up from the earlier step, so walking must win over the shoot-over pose. One
    // step is enough to arrive, and world positions are compared because the two objects may have
    // different parents.
    enemy->body.isMoving = true;
    look->inGameAnimStuff(1 / 30.0f);
    EXPECT_LT(engine::Vector3::Distance(elbow.transform().position(),
                                        enemy->look.elbowNeck->transform().position()),
              1e-4f);
}
