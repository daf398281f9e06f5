#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TemplateField.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class PooledObject;

// The battle scene's pools of short-lived visual objects (tracers, markers, path nodes, bursts), made
// when the scene starts and requested by type name. A pool that runs dry grows by half again at once.
// Objects that want a per-frame tick add themselves to `tickingObjects`.
class PoolManager : public engine::Component {
public:
    struct PoolEntry {
        engine::Ref<const PooledObject> pooledObject;  // the template
        int countToPool = 1;                           // copies made at start
        int layerOverride = -1;                        // render layer for every copy; -1 keeps the template's

        template <class S, class V>
        static void VisitFields(S& s, V& visit) {
            visit("pooledObject", s.pooledObject, engine::TemplateByPath<PooledObject>{"pooled object"});
            visit("countToPool", s.countToPool);
            visit("layerOverride", s.layerOverride);
        }
    };

    static inline engine::Ref<PoolManager> p;  // the current scene's pool manager

    std::vector<PoolEntry> pooledObjectBlueprints;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("pooledObjectBlueprints", s.pooledObjectBlueprints, engine::ObjectList<PoolEntry>{});
    }
    std::unordered_map<std::string, std::vector<engine::Ref<PooledObject>>> pooledObjects;
    std::vector<engine::Ref<PooledObject>> tickingObjects;

    // Takes a free object of the type (growing its pool when none is free), activates it with all its
    // descendants, places it and initialises it. The caller owns it until it is returned to the pool.
    // nullptr (logged) for a type without a pool.
    PooledObject* SpawnPooledObject(const std::string& objectType);
    PooledObject* SpawnPooledObject(const std::string& objectType, engine::Vector3 position,
                                    engine::Quaternion rotation);
    PooledObject* SpawnPooledObject(const std::string& objectType, engine::Vector3 position,
                                    engine::Vector3 eulerAngles);
    // Makes copy number x of entry e, resting at its own storage point.
    PooledObject* POInstantiate(int x, int e);
    // Adds a pool for the template's type after the manager has started (presentation set up in code);
    // false, logged, for a type that already has one or a template without a pooled component.
    bool AddPool(const PoolEntry& entry);
    // Returns every ticking object to its pool and empties the ticking list (before an instant replay).
    void clearTickingObjects();

protected:
    void Awake() override;
    void Update() override;

private:
    PooledObject* Take(const std::string& objectType);
    std::unordered_map<std::string, int> entryOfType_;
};
