/*
 * Calls the target's and the soldier's methods directly on the fixture's scene and compares
 * positions in the world and on the screen, running a frame wherever an effect is due only in the
 * next one.
 */
#include <gtest/gtest.h>

#include "PresentationFixture.h"
#include "combat/PlayerCharacter.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/playback/Target.h"

namespace {

// The test scene's target, its entry called as a body's would be: the burst where it stands in one
// colour, then, a frame later, a jump within its rectangle.
TEST_F(PresentationTest, TheTargetBurstsWhereItIsHitAndThenJumpsWithinItsRectangle) {
    auto* target = engine::Object::Create("Target")->AddComponent<Target>();
    target->transform().setPosition({2, 1, 0});
    auto* effect = engine::Object::Create("Hit effect")->AddComponent<engine::ParticleSystem>();
    target->hitEffect = effect;
    // Each hit starts where the last jump ended, so the bounds are tried on twenty places and
    // colours.
    for (int hit = 0; hit < 20; ++hit) {
        // Place and particle count are taken before the hit, since the burst adds to particles
        // that may still be alive.
        const engine::Vector3 was = target->transform().position();
        const int before = effect->particleCount();
        target->OnTriggerEnter();
        EXPECT_EQ(effect->gameObject()->transform().position(), was) << "the burst is where it was hit";
        EXPECT_EQ(effect->particleCount(), before + Target::kParticles);
        const engine::Color c = effect->startColor;
        EXPECT_FLOAT_EQ(c.a, 1);
        for (float channel : {c.r, c.g, c.b}) {
            EXPECT_GE(channel, 0);
            EXPECT_LE(channel, 1);
        }
        EXPECT_EQ(target->transform().position(), was) << "it waits a frame";
        RunFrames(1);
        const engine::Vector3 now = target->transform().position();
        EXPECT_GE(now.x, -5);
        EXPECT_LE(now.x, 8);
        EXPECT_GE(now.y, -4);
        EXPECT_LE(now.y, 4);
        // The jump changes x and y alone; z keeps its starting 0.
        EXPECT_FLOAT_EQ(now.z, 0);
    }
}

TEST_F(PresentationTest, ACharactersScreenPointIsWhereTheCameraShowsHisBody) {
    auto* soldier = engine::Object::Create("Soldier")->AddComponent<PlayerCharacter>();
    // A point on the camera's axis falls on the middle of the 2048 x 1536 screen: 1024, 768.
    soldier->transform().setPosition({0, 0, 10});
    const std::optional<engine::Vector3> onMain = soldier->onScreenPosition();
    ASSERT_TRUE(onMain);
    EXPECT_NEAR(onMain->x, 1024, 0.5f);
    EXPECT_NEAR(onMain->y, 768, 0.5f);
    EXPECT_EQ(soldier->onScreenPosition(*camera), *onMain);
    // The frame lets the destruction take effect; the fixture's camera pointer must not be used
    // after it.
    engine::Object::Destroy(camera->gameObject());
    RunFrames(1);
    EXPECT_FALSE(soldier->onScreenPosition()) << "no main camera";
}

}  // namespace
