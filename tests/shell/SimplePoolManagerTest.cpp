/*
 * Checks SimplePoolManager, whose pools keep their resting objects under a container and take them
 * out of it when they are spawned. MakeManager builds a manager with one pool, "guns", and further
 * pools are added through AddPool. SpawnObject hands out a PoolObject that wraps the scene object,
 * and Destroy or DestroyObject sends it back to be used again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ShellTest.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectDocument.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "shell/PoolObject.h"
#include "shell/PooledObject.h"
#include "shell/SimplePoolManager.h"

using engine::Object;
using Pool = SimplePoolManager::ObjectPool;

namespace {

class SimplePoolManagerTest : public ShellTest {
protected:
    SimplePoolManager* MakeManager(int allocation) {
        const Object* gun = Object::CreateIn(engine::World::Templates(), "gunM4");
        Object* o = Object::Create("Pools");
        // Kept inactive until the pool is in its list, because the manager sets up its listed
        // pools when it wakes.
        o->SetActive(false);
        auto* manager = o->AddComponent<SimplePoolManager>();
        auto pool = std::make_shared<Pool>();
        pool->poolName = "guns";
        pool->objectBlueprint = gun;
        pool->allocationAmount = allocation;
        manager->objectPools.push_back(pool);
        o->SetActive(true);
        return manager;
    }
};

TEST_F(SimplePoolManagerTest, ObjectsRestInactiveInTheirContainer) {
    SimplePoolManager* manager = MakeManager(2);
    EXPECT_EQ(SimplePoolManager::Instance(), manager);
    auto pool = manager->GetPool("guns");
    ASSERT_NE(pool, nullptr);
    Object* container = pool->parentContainer.get();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->parent(), manager->gameObject());
    EXPECT_TRUE(container->activeSelf());
    ASSERT_EQ(pool->availableObjects.size(), 2u);
    Object* second = pool->availableObjects[1]->sceneObject.get();
    // The template's name followed by the index: "gunM4" and 1.
    EXPECT_EQ(second->name(), "gunM41");
    EXPECT_EQ(second->parent(), container);
    EXPECT_FALSE(second->activeSelf());
}

TEST_F(SimplePoolManagerTest, SpawnAndReturn) {
    SimplePoolManager* manager = MakeManager(1);
    auto pool = manager->GetPool("guns");
    // The first argument is the active state the object is handed out in, the second whether a new
    // one may be made when none is free.
    std::shared_ptr<PoolObject> gun = pool->SpawnObject(true, false);
    ASSERT_NE(gun, nullptr);
    Object* o = gun->sceneObject.get();
    EXPECT_TRUE(gun->isEnabled);
    EXPECT_EQ(o->parent(), nullptr);
    EXPECT_TRUE(o->activeSelf());
    EXPECT_EQ(pool->SpawnObject(true, false), nullptr);  // exhausted, no allocation

    // Moved away from the origin, so that the zero local position after the return shows a real
    // reset.
    o->transform().setPosition({5, 5, 5});
    gun->Destroy(true);
    EXPECT_FALSE(gun->isEnabled);
    EXPECT_EQ(o->parent(), pool->parentContainer.get());
    EXPECT_EQ(o->transform().localPosition(), engine::Vector3::zero());
    EXPECT_FALSE(o->activeSelf());
    // The same wrapper comes back, and with false as the first argument its object stays inactive.
    EXPECT_EQ(pool->SpawnObject(false, false), gun);
    EXPECT_FALSE(o->activeSelf());
}

TEST_F(SimplePoolManagerTest, ObjectMadeOnDemandComesBackAndGoesOutAgain) {
    SimplePoolManager* manager = MakeManager(0);
    auto extra = std::make_shared<Pool>();
    extra->poolName = "preview";
    extra->objectBlueprint = Object::CreateIn(engine::World::Templates(), "stockLE6");
    ASSERT_TRUE(manager->AddPool(extra));
    // The container of a pool added later is inactive, so an object left inside it could not
    // become active in the hierarchy.
    EXPECT_FALSE(extra->parentContainer->activeSelf());

    std::shared_ptr<PoolObject> made = extra->SpawnObject(true, true);
    ASSERT_NE(made, nullptr);
    Object* o = made->sceneObject.get();
    EXPECT_EQ(o->name(), "stockLE60");
    // Handed out like a reused object: out of the (inactive) container and active as asked.
    EXPECT_TRUE(o->activeInHierarchy());
    EXPECT_EQ(o->parent(), nullptr);

    // Returned by its scene object this time, so the pool has to find the wrapper that belongs to
    // it.
    extra->DestroyObject(o, false);
    EXPECT_FALSE(made->isEnabled);
    // The returned object is used again although making another is allowed, so the pool still
    // holds one.
    EXPECT_EQ(extra->SpawnObject(true, true), made);
    EXPECT_EQ(extra->availableObjects.size(), 1u);
}

TEST_F(SimplePoolManagerTest, ForeignOrRestingObjectsAreIgnored) {
    SimplePoolManager* manager = MakeManager(1);
    auto guns = manager->GetPool("guns");
    auto other = std::make_shared<Pool>();
    other->poolName = "other";
    other->objectBlueprint = Object::CreateIn(engine::World::Templates(), "box");
    manager->AddPool(other);
    std::shared_ptr<PoolObject> gun = guns->SpawnObject(true, false);
    // This gun belongs to the other manager pool, "guns", so the request is ignored and the gun
    // stays out.
    other->DestroyObject(gun.get(), true);
    EXPECT_TRUE(gun->isEnabled);
    guns->DestroyObject(gun.get(), true);
    Object* resting = gun->sceneObject.get();
    guns->DestroyObject(gun.get(), true);  // already resting: nothing changes
    EXPECT_EQ(resting->parent(), guns->parentContainer.get());
    // The cast picks the overload for scene objects, since a bare nullptr would fit both pointer
    // types. Null is ignored.
    guns->DestroyObject(static_cast<Object*>(nullptr), true);
}

TEST_F(SimplePoolManagerTest, NamesAreLookedUpAndKeptUnique) {
    SimplePoolManager* manager = MakeManager(0);
    manager->enableDebugLog = true;
    EXPECT_EQ(manager->GetPool("nothing"), nullptr);
    EXPECT_TRUE(engine::Log::CaptureContains("Could not find a pool with the name nothing"));
    auto twin = std::make_shared<Pool>();
    // The twin has no blueprint, but the name alone is enough to refuse it, and the list keeps its
    // one pool.
    twin->poolName = "guns";
    EXPECT_FALSE(manager->AddPool(twin));
    EXPECT_TRUE(engine::Log::CaptureContains("Trying to add a pool with the same name!"));
    EXPECT_EQ(manager->objectPools.size(), 1u);
}

TEST_F(SimplePoolManagerTest, BuiltFromASceneDocumentWithATypedSpawn) {
    // The template carries a PooledObject, so the typed spawn below has a component to find on the
    // copy.
    engine::Templates::Register("Test/gun", [](Object& root) { root.AddComponent<PooledObject>(); });
    Object* o = engine::ObjectDocument::Build(
        {{"name", "Pools"},
         {"components",
          {{{"type", "SimplePoolManager"},
            {"objectPools",
             {{{"poolName", "guns"}, {"objectBlueprint", "Test/gun"}, {"allocationAmount", 2}}}}}}}});
    ASSERT_NE(o, nullptr);
    auto pool = o->GetComponent<SimplePoolManager>()->GetPool("guns");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->availableObjects.size(), 2u);
    EXPECT_NE(pool->SpawnObject<PooledObject>(true, false), nullptr);
}

}  // namespace
