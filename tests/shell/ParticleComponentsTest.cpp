/*
 * Tests four small particle components by running frames and reading back the particle system or
 * the component's own fields. The placer keeps a fixed set of ten marker slots in mParticles,
 * marks itself dirty on a change and hands the slots to its system in the next frame's update. The
 * others drive a system's lifetime: one runs it on real time, one pauses it after a delay and one
 * removes its object once the particles are gone. Objects are mostly set up inactive, so that
 * settings are in place when they wake.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "EffectsTest.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/time/Time.h"
#include "shell/components/ParticleAutoDestruct.h"
#include "shell/components/ParticlePlacer.h"
#include "shell/components/PauseParticlesAfterTime.h"
#include "shell/components/RealTimeParticle.h"

using engine::Object;
using engine::ParticleSystem;
using engine::Ref;
using engine::Vector3;

namespace {

class ParticleComponentsTest : public EffectsTest {
protected:
    // A cell-marker set as the planning display has it: a particle system whose material knows its
    // atlas picture count.
    ParticlePlacer* MakePlacer(float pictureCount) {
        Object* o = Object::Create("GridParticles");
        o->AddComponent<ParticleSystem>();
        auto material = std::make_shared<engine::Material>("Particles/Alpha Blended");
        // A count of 0 leaves _Count unset, which is how a test reaches the placer's fallback.
        if (pictureCount > 0) material->SetFloat("_Count", pictureCount);
        o->AddComponent<engine::ParticleSystemRenderer>()->setSharedMaterial(material);
        return o->AddComponent<ParticlePlacer>();
    }
    // Returns the system on an inactive object; the caller adds its component, adjusts the fields
    // and then activates it. At 10 particles a second the particle count follows directly from the
    // system's time while none has died.
    static ParticleSystem* MakeSystem(const char* name, float duration, float lifetime) {
        Object* o = Object::Create(name);
        o->SetActive(false);
        auto* s = o->AddComponent<ParticleSystem>();
        s->duration = duration;
        s->startLifetime = lifetime;
        s->rateOverTime = 10;
        return s;
    }
};

TEST_F(ParticleComponentsTest, AtlasIndexTravelsInTheAlphaByte) {
    struct Case {
        int index;
        int pictures;
        int alpha;
    };
    // The expected bytes fit index * 256 / pictures, with 0 raised to 1: picture 3 of 4 gives 192
    // and picture 5 of 8 gives 160. Decoding must undo the raise as well, so 1 reads back as
    // picture 0.
    for (Case c :
         {Case{0, 4, 1}, Case{1, 4, 64}, Case{2, 4, 128}, Case{3, 4, 192}, Case{0, 1, 1}, Case{5, 8, 160}}) {
        uint8_t alpha = ParticlePlacer::EncodeAtlasIndex(c.index, c.pictures);
        EXPECT_EQ(int(alpha), c.alpha) << c.index << " of " << c.pictures;
        EXPECT_EQ(ParticlePlacer::DecodeAtlasIndex(alpha, c.pictures), c.index);
    }
}

TEST_F(ParticleComponentsTest, PlacerFillsTheLowestFreeSlotAndRefusesWhenFullOrNotStarted) {
    ParticlePlacer* placer = MakePlacer(4);
    // The slots do not exist until the placer has started, so a show before the first frame is
    // refused with -1, the same answer as for a full set.
    EXPECT_EQ(placer->ShowParticle({1, 0, 1}, 0, 0.5f, 255, 0, 0), -1);  // not started yet
    RunFrames(1);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(placer->ShowParticle({float(i), 0, 0}, i % 4, 0.5f, 10, 20, 30), i);
    // Copied so that the refused eleventh marker can be shown to have overwritten none of the ten
    // positions.
    std::vector<engine::Particle> before = placer->mParticles;
    EXPECT_EQ(placer->ShowParticle({9, 9, 9}, 1, 0.5f, 0, 0, 0), -1);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(placer->mParticles[i].position, before[i].position);

    // Slot 7 is freed before slot 4, yet the next show must return 4. This tells the lowest free
    // slot apart from the first or the earliest freed one.
    placer->HideParticle(7);
    placer->HideParticle(4);
    placer->HideParticle(-1);  // a failed show
    // Numbers outside the ten slots are ignored, so a caller can pass back whatever ShowParticle
    // returned without checking it.
    placer->HideParticle(99);
    EXPECT_EQ(placer->ShowParticle({2, 0, 2}, 2, 0.7f, 1, 2, 3), 4);
    EXPECT_EQ(placer->ShowParticle({3, 0, 3}, 2, 0.7f, 1, 2, 3), 7);
    const engine::Particle& shown = placer->mParticles[4];
    EXPECT_EQ(shown.position, (Vector3{2, 0, 2}));
    EXPECT_FLOAT_EQ(shown.startSize, 0.7f);
    // The caller gives only red, green and blue; alpha 128 is picture 2 of 4.
    EXPECT_EQ(shown.startColor, (engine::Color32{1, 2, 3, 128}));
    EXPECT_TRUE(std::isinf(shown.remainingLifetime));

    EXPECT_EQ(placer->ShowParticle({0, 0, 0}, 4, 0.5f, 0, 0, 0), -1);  // no such picture
    placer->HideAll();
    // Size 0 is what marks a slot as hidden; the particle itself stays in the list.
    for (const engine::Particle& p : placer->mParticles) EXPECT_EQ(p.startSize, 0.0f);
}

TEST_F(ParticleComponentsTest, HideAtlasIndexHidesOnlyThatPicture) {
    ParticlePlacer* placer = MakePlacer(4);
    RunFrames(1);
    // The markers land in slots 0 to 4 in this order, so picture 1 sits in slots 1 and 3. Only
    // those two sizes drop to 0; slots 5 to 9 were never shown.
    for (int index : {0, 1, 2, 1, 3}) placer->ShowParticle({}, index, 1.0f, 255, 255, 255);
    placer->HideAtlasIndex(1);
    std::vector<float> sizes;
    for (const engine::Particle& p : placer->mParticles) sizes.push_back(p.startSize);
    EXPECT_EQ(sizes, (std::vector<float>{1, 0, 1, 0, 1, 0, 0, 0, 0, 0}));
}

TEST_F(ParticleComponentsTest, PlacerUploadsOnlyAfterAChangeAndFollowsTheCamera) {
    Object* cameraObject = Object::Create("Main Camera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->transform().setPosition({0, 20, -5});
    // Turned 90 degrees about x, the camera looks straight down from height 20. The placer is
    // expected 10 units along that view, at height 10.
    cameraObject->transform().setRotation(engine::Quaternion::Euler({90, 0, 0}));
    ParticlePlacer* placer = MakePlacer(4);
    auto* system = placer->GetComponent<ParticleSystem>();
    RunFrames(1);
    EXPECT_FALSE(placer->mDirty);
    // All ten particles are present from the start at size 0; showing a marker changes one of them
    // and emits nothing.
    EXPECT_EQ(system->particleCount(), 10);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_LT((placer->transform().position() - Vector3{0, 10, -5}).magnitude(), 1e-4f);

    placer->ShowParticle({5, 0, 5}, 3, 1.0f, 0, 255, 0);
    EXPECT_TRUE(placer->mDirty);
    EXPECT_EQ(system->particles()[0].startSize, 0.0f);  // not before the frame's update
    RunFrames(1);
    EXPECT_FALSE(placer->mDirty);
    EXPECT_EQ(system->particles()[0].position, (Vector3{5, 0, 5}));
    EXPECT_EQ(system->particles()[0].startColor.a, 192);
    RunFrames(60);
    EXPECT_EQ(system->particleCount(), 10);  // markers never die
}

TEST_F(ParticleComponentsTest, PlacerWithoutAPictureCountAssumesFour) {
    ParticlePlacer* placer = MakePlacer(0);
    RunFrames(1);
    EXPECT_EQ(placer->mAtlasTextureCount, 4);
    EXPECT_TRUE(engine::Log::CaptureContains("4 pictures assumed"));
}

TEST_F(ParticleComponentsTest, RealTimeParticleStartsFormedAndRunsWhileTimeIsNearlyStopped) {
    ParticleSystem* system = MakeSystem("GrenadeRadius", 30, 30);
    system->playOnAwake = false;  // driven by hand only
    system->gameObject()->AddComponent<RealTimeParticle>();
    system->gameObject()->SetActive(true);
    RunFrames(1);
    // Pre-warming puts the system 10 s in on its first frame: 10 a second for 10 s is 100
    // particles, and with a lifetime of 30 s none has died.
    EXPECT_NEAR(system->time(), 10.0f, 1e-3f);
    EXPECT_EQ(system->particleCount(), 100);

    engine::Time::setTimeScale(0.0001f);
    // The 30 ticks that count add 0.5 s at 60 frames a second, hence 10.5 s and five more
    // particles. Scaled game time would have added almost nothing.
    RunFrames(31);  // the real-time clock's first tick is 0
    EXPECT_NEAR(system->time(), 10.5f, 1e-3f);
    EXPECT_EQ(system->particleCount(), 105);

    // The grenade tools pre-warm again when they resize the effect: 10 s more, no restart.
    system->GetComponent<RealTimeParticle>()->PreWarm();
    EXPECT_NEAR(system->time(), 20.5f, 1e-3f);
}

TEST_F(ParticleComponentsTest, PauseAfterTimeFreezesTheSystemAndLeaves) {
    ParticleSystem* system = MakeSystem("Smoke", 5, 5);
    auto* pause = system->gameObject()->AddComponent<PauseParticlesAfterTime>();
    pause->timer = 0.5f;
    system->gameObject()->SetActive(true);
    // Stops two frames short of the delay to see the system still playing; the three frames after
    // that carry it just past.
    RunFrames(Frames(0.5f) - 2);
    EXPECT_TRUE(system->isPlaying());
    RunFrames(3);
    EXPECT_TRUE(system->isPaused());
    // The component removes itself once it has paused the system, while the object and its frozen
    // particles stay.
    EXPECT_EQ(system->GetComponent<PauseParticlesAfterTime>(), nullptr);
}

TEST_F(ParticleComponentsTest, PauseAfterTimeWithoutASystemStaysAndDoesNothing) {
    Object* o = Object::Create("Empty");
    o->AddComponent<PauseParticlesAfterTime>()->timer = 0.1f;
    // 20 frames are about 0.33 s, well past the 0.1 s timer, which runs out without the component
    // removing itself.
    RunFrames(20);
    ASSERT_NE(o->GetComponent<PauseParticlesAfterTime>(), nullptr);
    EXPECT_LE(o->GetComponent<PauseParticlesAfterTime>()->timer, 0.0f);
}

TEST_F(ParticleComponentsTest, AutoDestructWaitsForTheLastParticle) {
    ParticleSystem* system = MakeSystem("Sparks", 0.2f, 0.5f);
    // A looping system would go on emitting and never be spent, so the object would never be
    // removed.
    system->loop = false;
    system->gameObject()->AddComponent<ParticleAutoDestruct>();
    system->gameObject()->SetActive(true);
    Ref<Object> object(system->gameObject());
    // Emission ends at 0.2 s and the last particle dies by 0.7 s, so the object must be there at
    // 0.6 s and gone at 0.8 s.
    RunFrames(Frames(0.6f));
    EXPECT_TRUE(object);  // emission is over, particles still flying
    RunFrames(Frames(0.2f));
    EXPECT_FALSE(object);

    Object* bare = Object::Create("NoSystem");
    // With no system to wait for, the component must not take the missing particles as finished
    // and remove the object.
    bare->AddComponent<ParticleAutoDestruct>();
    Ref<Object> kept(bare);
    RunFrames(2);
    EXPECT_TRUE(kept);
}

}  // namespace
