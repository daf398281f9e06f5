/*
 * Keeps named pools of scene objects cloned from a blueprint and reuses them instead of creating
 * new ones. Awake publishes the manager, gives each pool a container object and fills it up front;
 * AddPool joins a pool later. SpawnObject takes an idle object out of the container, and
 * DestroyObject puts it back without destroying it. The list availableObjects holds idle and used
 * objects alike, with isEnabled marking those in use. Pools must be owned by a shared_ptr, because
 * each pooled object keeps a weak reference to its pool.
 */
#include "shell/SimplePoolManager.h"

#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "shell/PoolObject.h"

void SimplePoolManager::Awake() {
    instance = this;
    for (auto& pool : objectPools) {
        if (!pool) continue;
        pool->parentContainer = MakeContainer(pool->poolName);
        // A pool without a blueprint is reported only if it asks for objects up front; with an
        // amount of 0 it passes silently and keeps its container.
        if (!pool->objectBlueprint && pool->allocationAmount > 0) {
            engine::Log::Error("pool " + pool->poolName + " has no template");
            continue;
        }
        for (int i = 0; i < pool->allocationAmount; ++i) {
            if (std::shared_ptr<PoolObject> made = pool->MakeObject()) made->sceneObject->SetActive(false);
        }
    }
}

engine::Object* SimplePoolManager::MakeContainer(const std::string& poolName) {
    engine::Object* container = engine::Object::Create(poolName, gameObject());
    container->transform().setLocalPosition(engine::Vector3::zero());
    return container;
}

// Returns the first pool with the name, or null; the miss is logged only when enableDebugLog is
// on.
std::shared_ptr<SimplePoolManager::ObjectPool> SimplePoolManager::GetPool(const std::string& name) const {
    for (auto& pool : objectPools)
        if (pool && pool->poolName == name) return pool;
    if (enableDebugLog) engine::Log::Info("Could not find a pool with the name " + name);
    return nullptr;
}

bool SimplePoolManager::AddPool(std::shared_ptr<ObjectPool> pool) {
    if (!pool) return false;
    for (auto& existing : objectPools)
        if (existing && existing->poolName == pool->poolName) {
            if (enableDebugLog) engine::Log::Info("Trying to add a pool with the same name!");
            return false;
        }
    // Reached only for a new name, so a rejected pool gets no container. Nothing is cloned at this
    // point: objects appear when SpawnObject is allowed to allocate.
    engine::Object* container = MakeContainer(pool->poolName);
    container->SetActive(false);
    pool->parentContainer = container;
    objectPools.push_back(std::move(pool));
    return true;
}

std::shared_ptr<PoolObject> SimplePoolManager::ObjectPool::MakeObject() {
    const engine::Object* blueprint = objectBlueprint.get();
    if (!blueprint) return nullptr;
    engine::Object* copy =
        engine::Object::Instantiate(*blueprint, engine::Vector3::zero(), engine::Quaternion::identity());
    // The number is the list size before the copy is added, so a blueprint called "Crate" gives
    // "Crate0", then "Crate1".
    copy->setName(blueprint->name() + std::to_string(availableObjects.size()));
    if (engine::Object* container = parentContainer.get()) {
        copy->SetParent(container);
        copy->transform().setLocalPosition(engine::Vector3::zero());
    }
    auto made = std::make_shared<PoolObject>();
    made->sceneObject = copy;
    made->objectPool = weak_from_this();
    availableObjects.push_back(made);
    return made;
}

std::shared_ptr<PoolObject> SimplePoolManager::ObjectPool::SpawnObject(bool bSetActive,
                                                                       bool bShouldAllocate) {
    for (auto& candidate : availableObjects) {
        engine::Object* o = candidate->sceneObject.get();
        // Skips objects in use and entries whose scene object is gone. The first idle one wins, so
        // the search takes longer as more objects are out.
        if (candidate->isEnabled || !o) continue;
        candidate->isEnabled = true;
        o->SetParent(nullptr);
        if (bSetActive) o->SetActive(true);
        return candidate;
    }
    if (!bShouldAllocate) return nullptr;
    // A new object leaves the pool in the same state as a reused one: out of the container (which may be
    // inactive) and active only when asked.
    std::shared_ptr<PoolObject> made = MakeObject();
    if (!made) {
        engine::Log::Error("pool " + poolName + " has no template to make another object from");
        return nullptr;
    }
    made->isEnabled = true;
    made->sceneObject->SetParent(nullptr);
    made->sceneObject->SetActive(bSetActive);
    return made;
}

void SimplePoolManager::ObjectPool::DestroyObject(PoolObject* poolObject, bool /*deactivate*/) {
    // Ignores null, an object already returned and one that belongs to another pool, so a repeated
    // return does no harm. The deactivate flag has no effect: the object is switched off either
    // way.
    if (!poolObject || !poolObject->isEnabled || poolObject->objectPool.lock().get() != this) return;
    poolObject->isEnabled = false;
    engine::Object* o = poolObject->sceneObject.get();
    if (!o) return;
    if (engine::Object* container = parentContainer.get()) {
        o->SetParent(container);
        o->transform().setLocalPosition(engine::Vector3::zero());
    }
    o->SetActive(false);
}

// Finds the entry by comparing object pointers and passes it to the overload above; an object this
// pool did not make is left alone.
void SimplePoolManager::ObjectPool::DestroyObject(engine::Object* sceneObject, bool deactivate) {
    if (!sceneObject) return;
    for (auto& candidate : availableObjects)
        if (candidate->sceneObject.get() == sceneObject) return DestroyObject(candidate.get(), deactivate);
}

engine::Object* SimplePoolManager::ObjectPool::SceneObjectOf(const std::shared_ptr<PoolObject>& poolObject) {
    return poolObject ? poolObject->sceneObject.get() : nullptr;
}

namespace {
// Drops the shared instance on a scene-scope reset, so it does not keep referring to the previous
// scene's manager; the next Awake sets it again.
const engine::ResetRegistration kReset{"SimplePoolManager.instance", engine::ResetScope::Scene,
                                       [] { SimplePoolManager::instance.reset(); }};
}  // namespace
