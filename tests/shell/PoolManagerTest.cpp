/*
 * Checks how PoolManager copies templates, hands the copies out, takes them back and ticks them.
 * MakeTemplate builds a blueprint in the template world, MakeManager gives the entries to a
 * manager and wakes it, and the tests then spawn by type name, run frames and look at the copies.
 * The manager's list of ticking objects is reached through the static PoolManager::p, which
 * TickingPooled uses to enter itself when it is initialized. Time passes through RunFrames, at 60
 * frames a second, so lifetimes are checked by counting frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellTest.h"
#include "engine/audio/AudioController.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectDocument.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "shell/PoolManager.h"
#include "shell/PooledObject.h"
#include "shell/PooledParticleSystem.h"

using engine::Object;
using engine::Vector3;

namespace {

// A pooled object that counts its ticks and asks for them when it is spawned, as tracers do.
class TickingPooled : public PooledObject {
public:
    int ticks = 0;
    // When set, Tick takes this object out of the manager's list, so the list changes while the
    // manager is working through it.
    bool leaveListOnTick = false;
    void Initialize() override {
        PooledObject::Initialize();
        PoolManager::p->tickingObjects.emplace_back(this);
    }
    void Tick() override {
        ++ticks;
        if (leaveListOnTick) {
            auto& list = PoolManager::p->tickingObjects;
            // The size is read again on each pass, so the loop stays within the list after an
            // erase has shortened it.
            for (size_t i = 0; i < list.size(); ++i)
                if (list[i] == this) list.erase(list.begin() + std::ptrdiff_t(i));
        }
    }
};

class Marker : public engine::Component {};

class PoolManagerTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Both types are local to these tests, so they are registered here, after the base fixture
        // has set up the process and before a test puts them on a template.
        engine::ComponentRegistry::Register<TickingPooled>("TickingPooled");
        engine::ComponentRegistry::Register<Marker>("Marker");
    }

    // A template of the given type with a child that carries a component disabled while resting.
    template <class T>
    T* MakeTemplate(const std::string& type) {
        // The root is named after the type plus "Template", which keeps it apart from its copies:
        // they take their names from dictionaryName and their index, as in "tracer 1".
        Object* root = Object::CreateIn(engine::World::Templates(), type + "Template");
        Object* child = Object::Create("glow", root);
        auto* pooled = root->AddComponent<T>();
        pooled->dictionaryName = type;
        // The listed component sits on the child, so a copy is right only if its list points into
        // its own hierarchy and not back into the template's.
        pooled->toDisableInPool.emplace_back(child->AddComponent<Marker>());
        return pooled;
    }

    PoolManager* MakeManager(std::vector<PoolManager::PoolEntry> entries) {
        Object* o = Object::Create("Pools");
        // The object is inactive while the manager is added and given its entries. Switching it on
        // wakes the manager, which builds the pools from what it finds then, so the entries must
        // be in place first.
        o->SetActive(false);
        auto* manager = o->AddComponent<PoolManager>();
        manager->pooledObjectBlueprints = std::move(entries);
        o->SetActive(true);
        return manager;
    }
};

TEST_F(PoolManagerTest, CopiesRestAtTheirOwnStoragePoints) {
    auto* tracer = MakeTemplate<PooledObject>("tracer");
    auto* marker = MakeTemplate<PooledObject>("marker");
    // An entry holds the template, the number of copies and a layer. The second entry asks for
    // layer 14, which the test later finds on the copy's child.
    PoolManager* pools = MakeManager({{tracer, 2, -1}, {marker, 1, 14}});
    EXPECT_EQ(PoolManager::p.get(), pools);
    ASSERT_EQ(pools->pooledObjects["tracer"].size(), 2u);
    PooledObject* second = pools->pooledObjects["tracer"][1].get();
    EXPECT_EQ(second->gameObject()->name(), "tracer 1");
    // Storage points start at -50000 on each axis and step by 100: y by the copy's index, z by the
    // pool's. Copy 1 of pool 0 rests at y = -50000 + 100 = -49900, and copy 0 of pool 1 at z =
    // -49900.
    EXPECT_EQ(second->poolStorageLocation, Vector3(-50000, -49900, -50000));
    EXPECT_EQ(second->gameObject()->parent(), pools->gameObject());
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_FALSE(second->inPlay);
    // The listed component is the copy's own, not the template's, and it is off while resting.
    auto* glow = second->gameObject()->FindChild("glow")->GetComponent<Marker>();
    ASSERT_EQ(second->toDisableInPool.size(), 1u);
    EXPECT_EQ(second->toDisableInPool[0].get(), glow);
    EXPECT_FALSE(glow->enabled());
    EXPECT_TRUE(tracer->toDisableInPool[0]->enabled());

    PooledObject* m = pools->pooledObjects["marker"][0].get();
    EXPECT_EQ(m->poolStorageLocation, Vector3(-50000, -50000, -49900));
    EXPECT_EQ(m->arrayIndex, 1);
    EXPECT_EQ(m->gameObject()->FindChild("glow")->layer(), 14);
}

TEST_F(PoolManagerTest, SpawnPlacesAndWakesAndReturnRestsActive) {
    PoolManager* pools = MakeManager({{MakeTemplate<PooledObject>("node"), 1, -1}});
    Object* glowObject = pools->pooledObjects["node"][0]->gameObject()->FindChild("glow");
    // Switched off by hand, so that finding it active after the spawn shows the spawn reached
    // below the root.
    glowObject->SetActive(false);
    PooledObject* node = pools->SpawnPooledObject("node", Vector3(1, 2, 3), Vector3(0, 90, 0));
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->inPlay);
    EXPECT_TRUE(node->gameObject()->activeSelf());
    EXPECT_TRUE(glowObject->activeSelf());  // descendants are switched on too
    EXPECT_EQ(node->transform().position(), Vector3(1, 2, 3));
    EXPECT_NEAR(node->transform().eulerAngles().y, 90, 1e-3f);
    EXPECT_TRUE(node->toDisableInPool[0]->enabled());

    node->ReturnToPool();
    EXPECT_FALSE(node->inPlay);
    // A returned object stays active, unlike a fresh copy, which starts inactive. What marks it as
    // resting is inPlay, its position and its disabled components.
    EXPECT_TRUE(node->gameObject()->activeSelf());
    EXPECT_EQ(node->transform().position(), node->poolStorageLocation);
    EXPECT_FALSE(node->toDisableInPool[0]->enabled());
    EXPECT_EQ(pools->SpawnPooledObject("node"), node);  // the first free one again
}

TEST_F(PoolManagerTest, DryPoolGrowsByHalfAgain) {
    PoolManager* pools = MakeManager({{MakeTemplate<PooledObject>("tick"), 2, -1}});
    // A reference to the manager's own list, so the sizes read below include copies added by later
    // spawns.
    auto& pool = pools->pooledObjects["tick"];
    PooledObject* a = pools->SpawnPooledObject("tick");
    PooledObject* b = pools->SpawnPooledObject("tick");
    EXPECT_NE(a, b);
    // Both copies are out, so the pool grows by half of 2, which is 1, and hands out the new copy.
    // It carries on the numbering: index 2 gives y = -50000 + 200 = -49800.
    PooledObject* c = pools->SpawnPooledObject("tick");
    ASSERT_EQ(pool.size(), 3u);
    EXPECT_EQ(c, pool[2].get());
    EXPECT_EQ(c->gameObject()->name(), "tick 2");
    EXPECT_EQ(c->poolStorageLocation, Vector3(-50000, -49800, -50000));
    // Three copies are out and half of 3 is rounded up to 2, giving 5. The first new copy is
    // handed out and the other waits.
    PooledObject* d = pools->SpawnPooledObject("tick");
    ASSERT_EQ(pool.size(), 5u);
    EXPECT_EQ(d, pool[3].get());
    EXPECT_FALSE(pool[4]->inPlay);
    EXPECT_EQ(pool[0].get(), a);  // old objects keep their places
}

TEST_F(PoolManagerTest, ReturnedTickingObjectIsDroppedWithoutATick) {
    PoolManager* pools = MakeManager({{MakeTemplate<TickingPooled>("tracer"), 3, -1}});
    auto* first = static_cast<TickingPooled*>(pools->SpawnPooledObject("tracer"));
    auto* second = static_cast<TickingPooled*>(pools->SpawnPooledObject("tracer"));
    RunFrames(2);
    EXPECT_EQ(first->ticks, 2);
    first->ReturnToPool();
    // The third frame meets a list entry whose object has gone back to the pool. The entry is
    // removed without ticking, so first stays at 2 while second goes on to 3.
    RunFrames(1);
    EXPECT_EQ(first->ticks, 2);
    EXPECT_EQ(second->ticks, 3);
    ASSERT_EQ(pools->tickingObjects.size(), 1u);
    EXPECT_EQ(pools->tickingObjects[0].get(), second);
}

TEST_F(PoolManagerTest, ObjectLeavingTheListDuringItsTickDoesNotSkipTheNext) {
    PoolManager* pools = MakeManager({{MakeTemplate<TickingPooled>("cell"), 2, -1}});
    auto* first = static_cast<TickingPooled*>(pools->SpawnPooledObject("cell"));
    auto* second = static_cast<TickingPooled*>(pools->SpawnPooledObject("cell"));
    first->leaveListOnTick = true;
    // first erases itself at index 0 during its tick and second slides from 1 to 0. A loop that
    // simply went on to index 1 would miss second and leave its count at 0.
    RunFrames(1);
    EXPECT_EQ(first->ticks, 1);
    EXPECT_EQ(second->ticks, 1);
    RunFrames(1);
    // Out of the list but not returned to the pool, first gets no more ticks.
    EXPECT_EQ(first->ticks, 1);
    EXPECT_EQ(second->ticks, 2);
}

TEST_F(PoolManagerTest, ClearTickingObjectsReturnsThemAll) {
    PoolManager* pools = MakeManager({{MakeTemplate<TickingPooled>("tracer"), 2, -1}});
    pools->clearTickingObjects();  // nothing ticking: nothing happens
    EXPECT_TRUE(pools->tickingObjects.empty());
    PooledObject* a = pools->SpawnPooledObject("tracer");
    PooledObject* b = pools->SpawnPooledObject("tracer");
    pools->clearTickingObjects();
    EXPECT_TRUE(pools->tickingObjects.empty());
    EXPECT_FALSE(a->inPlay);
    EXPECT_FALSE(b->inPlay);
}

TEST_F(PoolManagerTest, BadRequestsAndEntriesAreLoggedNotFatal) {
    auto* node = MakeTemplate<PooledObject>("node");
    // Of the four entries, the second repeats the key "node" and adds no copies, the third has no
    // template, and the fourth is valid but starts with no copies.
    PoolManager* pools = MakeManager(
        {{node, 1, -1}, {node, 1, -1}, {nullptr, 1, -1}, {MakeTemplate<PooledObject>("none"), 0, -1}});
    EXPECT_EQ(pools->pooledObjects["node"].size(), 1u);
    EXPECT_TRUE(engine::Log::CaptureContains("repeats the object type node"));
    EXPECT_TRUE(engine::Log::CaptureContains("has no template"));
    EXPECT_EQ(pools->SpawnPooledObject("unknown"), nullptr);
    EXPECT_TRUE(engine::Log::CaptureContains("no pool for the object type unknown"));
    // An empty pool still grows when asked.
    EXPECT_NE(pools->SpawnPooledObject("none"), nullptr);
    // Half of nothing is nothing, so growing by half must still add at least one copy here.
    EXPECT_EQ(pools->pooledObjects["none"].size(), 1u);
}

TEST_F(PoolManagerTest, ParticleBurstReturnsItselfAfterItsLifetime) {
    auto* burst = MakeTemplate<PooledParticleSystem>("frag");
    // These fields are set on the template before the manager is made, because the copies are
    // taken from it at that point.
    burst->lifetime = 0.5f;
    burst->usingLegacyParticles = true;
    burst->legacyParticles.emplace_back(burst->gameObject()->FindChild("glow"));
    PoolManager* pools = MakeManager({{burst, 1, -1}});
    RunFrames(1);
    auto* fx = static_cast<PooledParticleSystem*>(pools->SpawnPooledObject("frag"));
    Object* emitter = fx->gameObject()->FindChild("glow");
    ASSERT_EQ(fx->legacyParticles[0].get(), emitter);
    // The lifetime counts from the spawn, not from the making of the pool.
    EXPECT_EQ(fx->startTime, engine::Time::time());
    EXPECT_EQ(fx->timesPlayed, 1);
    EXPECT_TRUE(emitter->activeSelf());
    RunFrames(25);  // under 0.5 s at 60 frames a second
    EXPECT_TRUE(fx->inPlay);
    // That makes 35 frames, about 0.58 s, which is past the 0.5 s lifetime, so the burst has
    // returned itself without a call from the test.
    RunFrames(10);
    EXPECT_FALSE(fx->inPlay);
    EXPECT_FALSE(emitter->activeSelf());
    EXPECT_EQ(fx->transform().position(), fx->poolStorageLocation);
}

TEST_F(PoolManagerTest, BuiltFromASceneDocument) {
    // The scene document below names its template by this path. The builder sets dictionaryName,
    // which becomes the pool's key.
    engine::Templates::Register("Test/pathNode", [](Object& root) {
        root.AddComponent<PooledObject>()->dictionaryName = "pathNode";
    });
    Object* o = engine::ObjectDocument::Build(
        {{"name", "Pools"},
         {"components",
          {{{"type", "PoolManager"},
            {"pooledObjectBlueprints", {{{"pooledObject", "Test/pathNode"}, {"countToPool", 3}}}}}}}});
    ASSERT_NE(o, nullptr);
    auto* pools = o->GetComponent<PoolManager>();
    ASSERT_NE(pools, nullptr);
    EXPECT_EQ(pools->pooledObjects["pathNode"].size(), 3u);
}

TEST_F(PoolManagerTest, ParticleBurstPlaysItsSystemsAndSoundOnEverySpawn) {
    engine::AudioController::RegisterTypes();
    engine::AudioController::CreateDefault();
    // Cleared before the pool is made, so a sound played while making copies would show up in the
    // count below.
    engine::AudioLog::Clear();
    auto* burst = MakeTemplate<PooledParticleSystem>("frag");
    auto* sparks = burst->gameObject()->FindChild("glow")->AddComponent<engine::ParticleSystem>();
    // With playOnAwake off, a playing system can only have been started by the spawn.
    sparks->playOnAwake = false;
    sparks->loop = false;
    // An emission of 0.1 s plus a particle life of 0.1 s ends well before the burst's 0.5 s, and
    // both are over after the 40 frames, about 0.67 s, run below.
    sparks->duration = 0.1f;
    sparks->startLifetime = 0.1f;
    burst->particleSystems.emplace_back(sparks);
    burst->audioSource = "FragExplosion";
    burst->lifetime = 0.5f;
    PoolManager* pools = MakeManager({{burst, 1, -1}});

    auto* fx = static_cast<PooledParticleSystem*>(
        pools->SpawnPooledObject("frag", Vector3(3, 0, 4), Vector3(0, 0, 0)));
    ASSERT_NE(fx, nullptr);
    auto* copy = fx->gameObject()->FindChild("glow")->GetComponent<engine::ParticleSystem>();
    ASSERT_EQ(fx->particleSystems[0].get(), copy);
    EXPECT_TRUE(copy->isPlaying());
    EXPECT_TRUE(sparks->isStopped());
    std::vector<engine::AudioLogEntry> sounds = engine::AudioLog::OfKind(engine::AudioLogEntry::Kind::Play);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].name, "FragExplosion");
    EXPECT_EQ(sounds[0].detail, fx->gameObject()->name());  // attached to the burst

    // Spent and returned, the next spawn plays again.
    RunFrames(40);
    ASSERT_FALSE(fx->inPlay);
    EXPECT_FALSE(copy->isPlaying());
    EXPECT_EQ(pools->SpawnPooledObject("frag"), fx);
    EXPECT_TRUE(copy->isPlaying());
    EXPECT_EQ(engine::AudioLog::OfKind(engine::AudioLogEntry::Kind::Play).size(), 2u);

    // With legacy particles the systems are left alone.
    fx->ReturnToPool();
    // Stopped by hand first, so that a system playing afterwards could only have been started by
    // Initialize.
    copy->Stop();
    fx->usingLegacyParticles = true;
    // Called directly in place of a spawn, since only the starting of the effects matters here.
    fx->Initialize();
    EXPECT_FALSE(copy->isPlaying());
}

}  // namespace
