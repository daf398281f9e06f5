/*
 * Builds the scene's object pools and hands copies out by type name. Awake and AddPool fill each
 * pool through POInstantiate, and entryOfType_ records which blueprint a type came from, so that
 * Take can make more copies when none is free. Spawning activates, places and then initialises a
 * copy; its own ReturnToPool clears inPlay, which is the flag Take looks for. Update ticks the
 * listed objects and drops those no longer in play.
 */
#include "shell/PoolManager.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "shell/PooledObject.h"
#include "shell/ScDebug.h"
#include "shell/SceneObjectExtensions.h"

void PoolManager::Awake() {
    pooledObjects.clear();
    pooledObjects.reserve(pooledObjectBlueprints.size());
    entryOfType_.clear();
    p = this;
    for (int e = 0; e < int(pooledObjectBlueprints.size()); ++e) {
        const PooledObject* blueprint = pooledObjectBlueprints[size_t(e)].pooledObject.get();
        if (!blueprint) {
            engine::Log::Error("pool entry " + std::to_string(e) + " of " + name() + " has no template");
            continue;
        }
        const std::string& type = blueprint->dictionaryName;
        // The first entry of a type wins, and a later one with the same name makes no copies.
        if (entryOfType_.count(type) != 0) {
            engine::Log::Error("pool entry " + std::to_string(e) + " repeats the object type " + type +
                               "; ignored");
            continue;
        }
        // This is the index in the full blueprint list, counting skipped entries, because
        // POInstantiate looks the template up by it.
        entryOfType_[type] = e;
        std::vector<engine::Ref<PooledObject>> copies;
        for (int x = 0; x < pooledObjectBlueprints[size_t(e)].countToPool; ++x)
            copies.emplace_back(POInstantiate(x, e));
        pooledObjects[type] = std::move(copies);
    }
    tickingObjects.clear();
}

bool PoolManager::AddPool(const PoolEntry& entry) {
    const PooledObject* blueprint = entry.pooledObject.get();
    if (!blueprint) {
        engine::Log::Error("a pool added to " + name() + " has no template");
        return false;
    }
    const std::string& type = blueprint->dictionaryName;
    if (entryOfType_.count(type) != 0) {
        engine::Log::Error("the object type " + type + " already has a pool in " + name());
        return false;
    }
    // The entry must be in the list before any copy is made, since POInstantiate reads it back by
    // index.
    pooledObjectBlueprints.push_back(entry);
    const int e = int(pooledObjectBlueprints.size()) - 1;
    entryOfType_[type] = e;
    std::vector<engine::Ref<PooledObject>> copies;
    for (int x = 0; x < entry.countToPool; ++x) copies.emplace_back(POInstantiate(x, e));
    pooledObjects[type] = std::move(copies);
    return true;
}

PooledObject* PoolManager::POInstantiate(int x, int e) {
    if (e < 0 || e >= int(pooledObjectBlueprints.size())) return nullptr;
    const PoolEntry& entry = pooledObjectBlueprints[size_t(e)];
    const PooledObject* blueprint = entry.pooledObject.get();
    if (!blueprint) return nullptr;
    // Every copy rests at a point of its own, 100 units apart and far from any level.
    engine::Vector3 storage(-50000.0f, float(100 * x - 50000), float(100 * e - 50000));
    // Copy 3 of entry 2, for example, rests at (-50000, -49700, -49800).
    engine::Object* copy = engine::Object::Instantiate(*blueprint->gameObject(), storage,
                                                       engine::Quaternion::identity(), gameObject());
    copy->setName(blueprint->dictionaryName + " " + std::to_string(x));
    auto* pooled = copy->GetComponent<PooledObject>();
    if (!pooled) {
        engine::Log::Error("pool copy of " + blueprint->dictionaryName + " lost its pooled component");
        engine::Object::DestroyImmediate(copy);
        return nullptr;
    }
    // WakeUp returns the copy to its pool, which moves it to poolStorageLocation, so that point
    // has to be recorded first.
    pooled->poolStorageLocation = copy->transform().position();
    pooled->arrayIndex = e;
    pooled->WakeUp();
    // A new copy stays inactive until its first spawn. PooledObject::ReturnToPool does not
    // deactivate it again, so later rests are active ones.
    copy->SetActive(false);
    if (entry.layerOverride != -1) SceneObjectExtensions::SetLayerRecursively(copy, entry.layerOverride);
    return pooled;
}

PooledObject* PoolManager::Take(const std::string& objectType) {
    auto it = pooledObjects.find(objectType);
    if (it == pooledObjects.end()) {
        engine::Log::Error("no pool for the object type " + objectType);
        return nullptr;
    }
    std::vector<engine::Ref<PooledObject>>& pool = it->second;
    // The search is linear and takes the first copy not in play; references that no longer resolve
    // are passed over.
    for (auto& ref : pool)
        if (PooledObject* candidate = ref.get(); candidate && !candidate->inPlay) return candidate;
    // Grow by half again, rounded up, and at least by one.
    size_t oldLength = pool.size();
    // Five copies grow to (15 + 1) / 2 = 8. An empty pool would stay at (0 + 1) / 2 = 0, so the
    // maximum lifts it to 1.
    size_t newLength = std::max(oldLength + 1, (oldLength * 3 + 1) / 2);
    int entry = entryOfType_[objectType];
    for (size_t i = oldLength; i < newLength; ++i) pool.emplace_back(POInstantiate(int(i), entry));
    ScDebug::Log("increasing object type " + objectType + " array length to " + std::to_string(newLength));
    // The first new copy is handed out and the rest of the growth stays free for later calls.
    return pool[oldLength].get();
}

PooledObject* PoolManager::SpawnPooledObject(const std::string& objectType) {
    return SpawnPooledObject(objectType, transform().position(), transform().eulerAngles());
}

PooledObject* PoolManager::SpawnPooledObject(const std::string& objectType, engine::Vector3 position,
                                             engine::Quaternion rotation) {
    return SpawnPooledObject(objectType, position, rotation.eulerAngles());
}

PooledObject* PoolManager::SpawnPooledObject(const std::string& objectType, engine::Vector3 position,
                                             engine::Vector3 eulerAngles) {
    PooledObject* pooled = Take(objectType);
    if (!pooled) return nullptr;
    pooled->gameObject()->ForEachInHierarchy([](engine::Object& o) { o.SetActive(true); });
    pooled->inPlay = true;
    // Placement comes before Initialize because an override may act at the spawn point:
    // PooledParticleSystem starts its particles and sound there.
    pooled->transform().setPosition(position);
    pooled->transform().setEulerAngles(eulerAngles);
    pooled->Initialize();
    return pooled;
}

void PoolManager::clearTickingObjects() {
    std::vector<engine::Ref<PooledObject>> ticking;
    // Swapping the list out first keeps this loop valid even if a ReturnToPool override edits
    // tickingObjects.
    ticking.swap(tickingObjects);
    for (auto& ref : ticking)
        if (PooledObject* pooled = ref.get()) pooled->ReturnToPool();
    tickingObjects.clear();
}

void PoolManager::Update() {
    // A tick may take its object off the list (or spawn others onto it): the walk moves on only when the
    // object it just ticked is still in its place.
    for (size_t i = 0; i < tickingObjects.size();) {
        PooledObject* pooled = tickingObjects[i].get();
        // Returning an object only clears inPlay in the base class, so its list entry is removed
        // here on the next walk. The index stays put because the following entry slides into this
        // place.
        if (!pooled || !pooled->inPlay) {
            tickingObjects.erase(tickingObjects.begin() + std::ptrdiff_t(i));
            continue;
        }
        pooled->Tick();
        if (i < tickingObjects.size() && tickingObjects[i] == pooled) ++i;
    }
}

namespace {
// Clears the static reference at scene scope, so that it does not carry over to the next scene.
const engine::ResetRegistration kReset{"PoolManager.p", engine::ResetScope::Scene,
                                       [] { PoolManager::p.reset(); }};
}  // namespace
