#include <gtest/gtest.h>

#include "combat/CharacterAI.h"
#include "combat/CharacterAnimation.h"
#include "combat/CharacterAnimator.h"
#include "support/EngineFixture.h"

namespace {

// A controller that counts its ticks and, like every controller, calls the base for the protocol flags.
class CountingAI : public CharacterAI {
public:
    int acting = 0, done = 0;
    void nextFrameTick() override {
        if (++acting == 3) endAction();
    }
    void doneNextFrameTick() override { ++done; }
    void beginRound() override {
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
    for (int tick = 0; tick < 5; ++tick) ai.takingAction ? ai.nextFrameTick() : ai.doneNextFrameTick();
    EXPECT_EQ(ai.acting, 3);
    EXPECT_EQ(ai.done, 2);
}

TEST_F(CharacterAITest, AnimationRecords) {
    CharacterAnimation anim;
    EXPECT_EQ(anim.ClipToPlay(), "CHAR_ANIM_PLAYER_stand_idle");
    anim.SetAnimState(CharacterAnimation::VykAnimState::Shooting);
    EXPECT_EQ(anim.ClipToPlay(), "CHAR_ANIM_PLAYER_stand_shoot_M4");
    anim.SetCharacterState(CharacterAnimation::VykCharacterState::Crouching);
    EXPECT_EQ(anim.ClipToPlay(), "");

    CharacterAnimator animator;
    animator.speed = 1.5f;
    animator.direction = -200;
    animator.ClampValues();
    EXPECT_EQ(animator.speed, 1);
    EXPECT_EQ(animator.direction, -180);
}

}  // namespace
