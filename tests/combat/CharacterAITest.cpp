/*
 * Checks the turn flags of CharacterAI, the clip names chosen by CharacterAnimation and the
 * clamping done by CharacterAnimator. The first two tests call the objects directly, while the
 * last one puts components on a model and runs frames, so the per-frame updates do the work.
 */
#include <gtest/gtest.h>

#include "combat/CharacterAI.h"
#include "combat/CharacterAnimation.h"
#include "combat/CharacterAnimator.h"
#include "engine/anim/Animator.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/core/Object.h"
#include "support/EngineFixture.h"

namespace {

// A controller that counts its ticks and, like every controller, calls the base for the protocol flags.
class CountingAI : public CharacterAI {
public:
    int acting = 0, done = 0;
    void nextFrameTick() override {
        // Ends the action from inside its own tick, as the third call arrives.
        if (++acting == 3) endAction();
    }
    void doneNextFrameTick() override { ++done; }
    void beginRound() override {
        // The base call raises takingAction. Without it the tick loop below would go straight to
        // doneNextFrameTick and acting would stay 0.
        CharacterAI::beginRound();
        ableToShoot = true;
    }
};

using CharacterAITest = EngineTest;

TEST_F(CharacterAITest, ProtocolFlags) {
    CharacterAI base;
    EXPECT_FALSE(base.takingAction);
    EXPECT_FALSE(base.ableToShoot);
    EXPECT_FALSE(base.actsWhileDead);
    EXPECT_FALSE(base.endPlace.has_value());
    base.beginRound();
    EXPECT_TRUE(base.takingAction);
    base.endAction();
    EXPECT_FALSE(base.takingAction);

    CountingAI ai;
    ai.beginRound();
    EXPECT_TRUE(ai.ableToShoot);
    // The flag is read afresh on each tick: ticks one to three act, the third clears the flag, and
    // the last two count as done.
    for (int tick = 0; tick < 5; ++tick) ai.takingAction ? ai.nextFrameTick() : ai.doneNextFrameTick();
    EXPECT_EQ(ai.acting, 3);
    EXPECT_EQ(ai.done, 2);
}

TEST_F(CharacterAITest, AnimationRecords) {
    CharacterAnimation anim;
    EXPECT_EQ(anim.ClipToPlay(), "CHAR_ANIM_PLAYER_stand_idle");
    anim.SetAnimState(CharacterAnimation::VykAnimState::Shooting);
    EXPECT_EQ(anim.ClipToPlay(), "CHAR_ANIM_PLAYER_stand_shoot_M4");
    // Still shooting, but no clip is chosen for doing so while crouching, so the name is empty.
    anim.SetCharacterState(CharacterAnimation::VykCharacterState::Crouching);
    EXPECT_EQ(anim.ClipToPlay(), "");

    CharacterAnimator animator;
    animator.speed = 1.5f;
    animator.direction = -200;
    animator.ClampValues();
    EXPECT_EQ(animator.speed, 1);
    EXPECT_EQ(animator.direction, -180);
}

TEST_F(CharacterAITest, OldModelsAnimateEveryFrame) {
    // The clip player follows the standing clip the state asks for; a clip the model lacks changes nothing.
    engine::Object* model = engine::Object::Create("Model");
    auto* player = model->AddComponent<engine::LegacyAnimation>();
    // The model has the idle clip but not the shooting one. Starting with walk makes the switch to
    // idle visible.
    player->clips = {"CHAR_ANIM_PLAYER_stand_idle", "walk"};
    player->Play("walk");
    auto* anim = model->AddComponent<CharacterAnimation>();
    RunFrames(1);
    EXPECT_TRUE(player->IsPlaying("CHAR_ANIM_PLAYER_stand_idle"));
    anim->SetAnimState(CharacterAnimation::VykAnimState::Shooting);
    RunFrames(1);
    EXPECT_TRUE(player->IsPlaying("CHAR_ANIM_PLAYER_stand_idle"));

    // The animator's values are clamped and eased toward.
    auto* controller = model->AddComponent<engine::Animator>();
    auto* values = model->AddComponent<CharacterAnimator>();
    values->speed = 3;
    values->direction = 400;
    RunFrames(120);
    // The component's own value is cut from 3 to 1 exactly. The controller only approaches its
    // target over the frames, so its values are compared with a tolerance.
    EXPECT_EQ(values->speed, 1);
    EXPECT_NEAR(controller->GetFloat("speed"), 1, 1e-3f);
    EXPECT_NEAR(controller->GetFloat("direction"), 180, 0.5f);
}

}  // namespace
