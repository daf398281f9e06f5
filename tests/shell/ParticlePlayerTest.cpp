/*
 * Tests the player that spawns particle effects by name. Each effect pairs a name with a
 * template's particle system, a sound and a chance for that sound. Playing one looks up the name,
 * copies the template to a point or a transform's pose, optionally pre-warms it and may start the
 * sound; the caller gets the copy, or null if there is nothing to play. SetUp registers the
 * templates before it builds the effects, because Effect loads them by path.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EffectsTest.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "shell/ParticlePlayer.h"
#include "shell/components/ParticleAutoDestruct.h"

using engine::AudioLog;
using engine::Object;
using engine::ParticleSystem;
using engine::Vector3;
using Kind = engine::AudioLogEntry::Kind;

namespace {

class ParticlePlayerTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        // A short burst and a long looping cloud, as effect templates.
        engine::Templates::Register("Effects/Burst", [](Object& root) {
            auto* s = root.AddComponent<ParticleSystem>();
            s->loop = false;
            s->duration = 0.5f;
            s->startLifetime = 1.0f;
            s->rateOverTime = 20;
        });
        engine::Templates::Register("Effects/Cloud", [](Object& root) {
            // The turn of -90 degrees about x points the template's forward axis up, which lets a
            // test tell whether a copy kept the template's orientation.
            root.transform().setRotation(engine::Quaternion::Euler({-90, 0, 0}));
            auto* s = root.AddComponent<ParticleSystem>();
            s->duration = 5;
            s->startLifetime = 5;
            s->rateOverTime = 10;
        });
        engine::AudioController::CreateDefault();
        player = Object::Create("Effects")->AddComponent<ParticlePlayer>();
        // With chance 1 burst always sounds and with chance 0 quiet never does, so the tests need
        // no fixed random seed.
        player->particles.push_back(Effect("burst", "Effects/Burst", "FragExplosion", 1.0f));
        player->particles.push_back(Effect("cloud", "Effects/Cloud", "", 1.0f));
        player->particles.push_back(Effect("quiet", "Effects/Burst", "FragExplosion", 0.0f));
    }

    // The effect refers to the system on the loaded template itself; the player has to copy it for
    // each play, since several effects may share one template, as burst and quiet do.
    static ParticlePlayer::ParticleEffect Effect(const char* name, const char* path, const char* sfx,
                                                 float chance) {
        ParticlePlayer::ParticleEffect e;
        e.particleName = name;
        e.partSystem = engine::Templates::Load(path)->GetComponent<ParticleSystem>();
        e.sfxId = sfx;
        e.chanceToPlaySound = chance;
        return e;
    }

    // Counts sounds started through the audio controller since the log was last empty.
    static size_t SoundsPlayed() { return AudioLog::OfKind(Kind::Play).size(); }

    ParticlePlayer* player = nullptr;
};

TEST_F(ParticlePlayerTest, UnknownNameGivesNoneAndPlaysNothing) {
    // Counted before the calls so that a copy spawned by mistake shows up, even if null is still
    // returned.
    size_t before = engine::World::FindObjectsOfType<ParticleSystem>().size();
    EXPECT_EQ(player->playParticleEffect("Burst", Vector3{1, 2, 3}), nullptr);  // names match exactly
    EXPECT_EQ(player->playParticleEffect("", Vector3{}), nullptr);
    EXPECT_EQ(engine::World::FindObjectsOfType<ParticleSystem>().size(), before);
    EXPECT_EQ(SoundsPlayed(), 0u);
}

TEST_F(ParticlePlayerTest, CopyPlaysAtThePointWithItsSoundAndRemovesItselfWhenSpent) {
    Object* copy = player->playParticleEffect("burst", Vector3{4, 0, -2});
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().position(), (Vector3{4, 0, -2}));
    // The template has no such component, so the player must have added it to the copy; without it
    // spent effects would pile up in the scene.
    EXPECT_NE(copy->GetComponent<ParticleAutoDestruct>(), nullptr);
    EXPECT_TRUE(copy->GetComponent<ParticleSystem>()->isPlaying());

    std::vector<engine::AudioLogEntry> sounds = AudioLog::OfKind(Kind::Play);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].name, "FragExplosion");
    ASSERT_TRUE(sounds[0].position.has_value());
    // In the point form the sound is tied to a place, so the log entry carries a position.
    EXPECT_EQ(*sounds[0].position, (Vector3{4, 0, -2}));

    // The reference turns false when the object is destroyed, while the plain copy pointer would
    // dangle. That is why copy is used only after ref has been checked.
    engine::Ref<Object> ref(copy);
    RunFrames(Frames(0.5f));
    ASSERT_TRUE(ref);
    EXPECT_GT(copy->GetComponent<ParticleSystem>()->particleCount(), 0);
    RunFrames(Frames(1.2f));  // emission over at 0.5 s, the last particle dies by 1.5 s
    EXPECT_FALSE(ref);
}

TEST_F(ParticlePlayerTest, SoundComesWithTheDrawnChance) {
    for (int i = 0; i < 20; ++i) player->playParticleEffect("quiet", Vector3{});
    EXPECT_EQ(SoundsPlayed(), 0u);

    // Without a sound nothing is drawn for it; and an effect never draws from the game stream.
    engine::Random::State cosmetic = engine::Random::Cosmetic().GetState();
    engine::Random::State game = engine::Random::Game().GetState();
    player->playParticleEffect("cloud", Vector3{});
    // Equal states mean that not a single number was drawn. A draw from the game stream for a mere
    // effect would shift every later game roll.
    EXPECT_EQ(engine::Random::Cosmetic().GetState(), cosmetic);
    EXPECT_EQ(engine::Random::Game().GetState(), game);
    EXPECT_EQ(SoundsPlayed(), 0u);
}

TEST_F(ParticlePlayerTest, PreWarmShowsTheEffectAsItLooksThatLongAfterItsStart) {
    Object* copy = player->playParticleEffect("cloud", Vector3{}, 2.0f);
    ASSERT_NE(copy, nullptr);
    auto* system = copy->GetComponent<ParticleSystem>();
    EXPECT_NEAR(system->time(), 2.0f, 1e-3f);
    EXPECT_EQ(system->particleCount(), 20);  // 10 a second for 2 s, none old enough to die
    EXPECT_TRUE(system->isPlaying());        // running on from there, not frozen

    // Leaving out the third argument means no pre-warm: the copy is playing but has emitted
    // nothing before the first frame.
    Object* cold = player->playParticleEffect("cloud", Vector3{});
    EXPECT_EQ(cold->GetComponent<ParticleSystem>()->particleCount(), 0);
    EXPECT_TRUE(cold->GetComponent<ParticleSystem>()->isPlaying());
}

TEST_F(ParticlePlayerTest, AtATransformTakesItsPoseAndTheSoundFollowsIt) {
    Object* anchor = Object::Create("Grenade");
    anchor->transform().setPosition({3, 1, 7});
    anchor->transform().setRotation(engine::Quaternion::Euler({0, 90, 0}));
    Object* copy = player->playParticleEffect("burst", anchor->transform(), 0.0f);
    ASSERT_NE(copy, nullptr);
    // The copy takes the pose once and is not made a child, so it outlives the anchor and keeps
    // its place if the anchor moves.
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_EQ(copy->transform().position(), (Vector3{3, 1, 7}));
    EXPECT_NEAR(copy->transform().eulerAngles().y, 90.0f, 1e-3f);

    std::vector<engine::AudioLogEntry> sounds = AudioLog::OfKind(Kind::Play);
    ASSERT_EQ(sounds.size(), 1u);
    // Here the log names the object the sound is attached to, in contrast to the point form, which
    // logs a position.
    EXPECT_EQ(sounds[0].detail, "Grenade");

    // The point form keeps the template's own orientation.
    Object* cloud = player->playParticleEffect("cloud", Vector3{});
    // Forward (0, 0, 1) turned by the template's -90 degrees about x becomes (0, 1, 0).
    EXPECT_LT((cloud->transform().forward() - Vector3{0, 1, 0}).magnitude(), 1e-4f);
}

TEST_F(ParticlePlayerTest, EffectWhoseSystemIsGoneGivesNone) {
    // Its partSystem is never set, so the name is found but there is nothing to copy; the player
    // logs the effect's name and returns null.
    ParticlePlayer::ParticleEffect broken;
    broken.particleName = "broken";
    player->particles.push_back(broken);
    EXPECT_EQ(player->playParticleEffect("broken", Vector3{}), nullptr);
    EXPECT_TRUE(engine::Log::CaptureContains("effect broken has no particle system"));
}

}  // namespace
