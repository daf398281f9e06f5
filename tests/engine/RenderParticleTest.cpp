/*
 * Checks particle systems by stepping them, either with Simulate, which runs one system for a
 * given time and leaves it paused, or with RunFrames, which advances the whole engine at 60 frames
 * a second. Counts are predicted from rate and time, with a tolerance of one for a particle due
 * right at the end. New particles draw on the shared cosmetic random stream, so tests that compare
 * two runs reseed it before each. Stop, Clear and Simulate reach child systems unless told
 * otherwise.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

class RenderParticleTest : public RenderTest {
protected:
    ParticleSystem* MakeSystem(const char* name = "fx", Object* parent = nullptr) {
        Object* o = Object::Create(name, parent);
        auto* s = o->AddComponent<ParticleSystem>();
        o->AddComponent<ParticleSystemRenderer>();
        // Long enough that in short tests no particle dies, so the count is simply 10 per second.
        s->startLifetime = 5;
        s->rateOverTime = 10;
        return s;
    }
};

}  // namespace

TEST_F(RenderParticleTest, SameSeedSameParticles) {
    auto run = [&] {
        // Reseeding inside the lambda gives both runs the same draws; the particles are copied out
        // before their system is destroyed.
        Random::Cosmetic().InitState(99);
        ParticleSystem* s = MakeSystem();
        s->gravityModifier = 1;
        s->Simulate(2.0f);
        std::vector<Particle> out;
        s->GetParticles(out);
        Object::DestroyImmediate(s->gameObject());
        return out;
    };
    Random::State game = Random::Game().GetState();
    auto first = run(), second = run();
    EXPECT_EQ(Random::Game().GetState(), game);  // particles draw from the cosmetic stream only
    ASSERT_EQ(first.size(), 20u);
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].position, second[i].position);
        EXPECT_EQ(first[i].remainingLifetime, second[i].remainingLifetime);
    }
    // They left the unit sphere outwards and fell.
    EXPECT_GT(first.front().position.magnitude(), 1.0f);
    // The front particle is the oldest and has fallen longer than the newest at the back. The two
    // runs are equal, so it does not matter that they are mixed here.
    EXPECT_LT(first.front().velocity.y, second.back().velocity.y);
}

TEST_F(RenderParticleTest, SimulateDoesNotDependOnHowTimeIsCut) {
    Random::Cosmetic().InitState(5);
    ParticleSystem* once = MakeSystem("once");
    once->Simulate(1.0f);
    Random::Cosmetic().InitState(5);
    ParticleSystem* cut = MakeSystem("cut");
    cut->Simulate(0.5f);
    // The last argument turns off the restart, so this half second continues from the first; with
    // a restart the system would end at 0.5 s with about half the particles.
    cut->Simulate(0.5f, true, false);
    EXPECT_NEAR(once->particleCount(), 10, 1);
    ASSERT_EQ(cut->particleCount(), once->particleCount());
    for (int i = 0; i < once->particleCount(); ++i)
        EXPECT_EQ(once->particles()[i].position, cut->particles()[i].position);
    EXPECT_TRUE(once->isPaused());
}

TEST_F(RenderParticleTest, EmissionRateLifetimeAndCap) {
    struct Case {
        float lifetime, rate, seconds;
        int maxParticles, expected;
    };
    // The expected count is the rate times the shorter of lifetime and elapsed time, held to
    // maxParticles: 10 * 0.5 = 5 in the second case, and 100 cut to 30 in the third.
    const Case cases[] = {
        {5, 10, 1, 1000, 10},
        {0.5f, 10, 3, 1000, 5},  // steady state: rate times lifetime
        {5, 100, 1, 30, 30},
        {5, 0, 2, 1000, 0},
    };
    for (const Case& k : cases) {
        ParticleSystem* s = MakeSystem();
        s->startLifetime = k.lifetime;
        s->rateOverTime = k.rate;
        s->maxParticles = k.maxParticles;
        s->Simulate(k.seconds);
        EXPECT_NEAR(s->particleCount(), k.expected, 1) << k.lifetime << " " << k.rate;
        Object::DestroyImmediate(s->gameObject());
    }
}

TEST_F(RenderParticleTest, PlaysOnAwakeAndRunsOutAfterItsDuration) {
    ParticleSystem* s = MakeSystem();
    s->loop = false;
    s->duration = 1;
    s->startLifetime = 0.5f;
    EXPECT_TRUE(s->isPlaying());
    RunFrames(30);
    EXPECT_TRUE(s->isEmitting());
    EXPECT_GT(s->particleCount(), 0);
    RunFrames(45);  // 1.25 s: the emission is over, the last particles still fly
    EXPECT_FALSE(s->isEmitting());
    EXPECT_TRUE(s->IsAlive());
    // Now 1.75 s in: a particle emitted at the very end of the first second lives until 1.5 s, so
    // none are left.
    RunFrames(30);
    EXPECT_EQ(s->particleCount(), 0);
    EXPECT_FALSE(s->IsAlive());
    EXPECT_TRUE(s->isStopped());
}

TEST_F(RenderParticleTest, StopPauseAndClear) {
    ParticleSystem* s = MakeSystem();
    RunFrames(60);
    int count = s->particleCount();
    // One second at rate 10, less one for rounding; it also makes sure that particles()[0] below
    // exists.
    ASSERT_GE(count, 9);

    s->Pause();
    Vector3 before = s->particles()[0].position;
    RunFrames(10);
    EXPECT_EQ(s->particles()[0].position, before);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    RunFrames(1);
    EXPECT_NE(s->particles()[0].position, before);

    s->Stop();  // emission ends, particles fly on
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->IsAlive());
    int stopped = s->particleCount();
    Vector3 flying = s->particles()[0].position;
    // Five frames are far too short for a particle to die, so an unchanged count shows that
    // emission ended and the new position shows that movement did not.
    RunFrames(5);
    EXPECT_EQ(s->particleCount(), stopped);
    EXPECT_NE(s->particles()[0].position, flying);

    s->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(s->particleCount(), 0);
    EXPECT_FALSE(s->IsAlive());

    s->Emit(3);  // emits while stopped
    EXPECT_EQ(s->particleCount(), 3);
    s->Clear();
    EXPECT_EQ(s->particleCount(), 0);
}

TEST_F(RenderParticleTest, PlaybackSpeedAndUnscaledTime) {
    ParticleSystem* slow = MakeSystem("slow");
    slow->playbackSpeed = 0.5f;
    ParticleSystem* real = MakeSystem("real");
    real->useUnscaledTime = true;
    Time::setTimeScale(0.0001f);
    // Two real seconds but only 0.0002 scaled ones: the system on unscaled time emits 20 particles
    // and the other none.
    RunFrames(120);
    EXPECT_EQ(slow->particleCount(), 0);
    EXPECT_NEAR(real->particleCount(), 20, 1);
    Time::setTimeScale(1);
    RunFrames(120);
    // Two seconds at half playback speed amount to one second of emission.
    EXPECT_NEAR(slow->particleCount(), 10, 1);
}

TEST_F(RenderParticleTest, ChildrenFollowTheirParentUnlessTold) {
    ParticleSystem* parent = MakeSystem("parent");
    ParticleSystem* child = MakeSystem("child", parent->gameObject());
    parent->Stop();
    EXPECT_FALSE(child->isPlaying());
    // Passing false keeps the call to the parent, so the child stays stopped.
    parent->Play(false);
    EXPECT_FALSE(child->isPlaying());
    // By default this simulates the child as well, even though it was stopped, and leaves it
    // paused.
    parent->Simulate(1.0f);
    EXPECT_NEAR(child->particleCount(), 10, 1);
    EXPECT_TRUE(child->isPaused());
    parent->Stop(false);
    parent->Clear(false);
    EXPECT_EQ(parent->particleCount(), 0);
    EXPECT_TRUE(parent->IsAlive());  // through its child
    EXPECT_FALSE(parent->IsAlive(false));
}

TEST_F(RenderParticleTest, ParticlesSetDirectlyStayAndAreDrawnWhereTheyAre) {
    ParticleSystem* s = MakeSystem();
    s->gameObject()->transform().setPosition({10, 0, 0});
    s->loop = false;
    s->emissionEnabled = false;
    s->maxParticles = 2;
    s->Stop();
    std::vector<Particle> markers(3);
    for (size_t i = 0; i < markers.size(); ++i) {
        markers[i].position = {float(i), 0, 0};
        markers[i].startSize = 0.5f;
        // Without an endless lifetime the markers would run out during the frames below.
        markers[i].remainingLifetime = markers[i].startLifetime = Particle::kForever;
    }
    s->SetParticles(markers);
    EXPECT_EQ(s->particleCount(), 2);  // capped
    // Ten seconds, twice the start lifetime set by MakeSystem, with emission off so that nothing
    // can replace a lost marker.
    RunFrames(600);
    ASSERT_EQ(s->particleCount(), 2);
    EXPECT_EQ(s->particles()[1].position, Vector3(1, 0, 0));
    // Marker positions are relative to the system at x = 10. The second marker is drawn at 11 and
    // half its size of 0.5 is added, giving 11.25, while its stored position stays (1, 0, 0).
    Bounds b = s->GetComponent<ParticleSystemRenderer>()->bounds();
    EXPECT_TRUE(Near(b.min(), {9.75f, -0.25f, -0.25f}));
    EXPECT_TRUE(Near(b.max(), {11.25f, 0.25f, 0.25f}));
    // A stopped system counts as alive for as long as it holds particles.
    EXPECT_TRUE(s->IsAlive());
}
