#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TemplateField.h"

class PoolObject;

// A scene-wide pool of plain scene objects (the gun models of soldiers and of the soldier preview),
// reached as SimplePoolManager::Instance(). Resting objects are inactive children of their pool's
// container; a taken object is a top-level scene object until it is handed back.
class SimplePoolManager : public engine::Component {
public:
    class ObjectPool : public std::enable_shared_from_this<ObjectPool> {
    public:
        std::string poolName;
        engine::Ref<const engine::Object> objectBlueprint;  // the template
        int allocationAmount = 0;                           // objects made at start
        engine::Ref<engine::Object> parentContainer;        // holds the resting objects; none until made
        std::vector<std::shared_ptr<PoolObject>> availableObjects;  // every object, in use or not

        template <class S, class V>
        static void VisitFields(S& s, V& visit) {
            visit("poolName", s.poolName);
            visit("objectBlueprint", s.objectBlueprint, engine::TemplateByPath<engine::Object>{});
            visit("allocationAmount", s.allocationAmount);
        }

        // The first free object, marked in use and taken out of the container (activated when
        // bSetActive). With every object in use: none, or a new object when bShouldAllocate.
        std::shared_ptr<PoolObject> SpawnObject(bool bSetActive, bool bShouldAllocate);
        // The same, giving the component of type T on the pooled scene object.
        template <class T>
        T* SpawnObject(bool bSetActive, bool bShouldAllocate);
        // Hands an object of this pool in use back: it rests, inactive, in the container. Anything else
        // is ignored. The object is always deactivated, whatever `deactivate` says.
        void DestroyObject(PoolObject* poolObject, bool deactivate);
        void DestroyObject(engine::Object* sceneObject, bool deactivate);

    private:
        friend class SimplePoolManager;
        // A new object of the pool, resting in the container.
        std::shared_ptr<PoolObject> MakeObject();
        static engine::Object* SceneObjectOf(const std::shared_ptr<PoolObject>& poolObject);
    };

    static inline engine::Ref<SimplePoolManager> instance;
    static SimplePoolManager* Instance() { return instance.get(); }
    static void SetInstance(SimplePoolManager* manager) { instance = manager; }

    bool enableDebugLog = false;
    std::vector<std::shared_ptr<ObjectPool>> objectPools;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("enableDebugLog", s.enableDebugLog);
        visit("objectPools", s.objectPools, engine::ObjectList<ObjectPool>{});
    }

    // The first pool of that name, or none.
    std::shared_ptr<ObjectPool> GetPool(const std::string& name) const;
    // Adds an empty pool with an inactive container; false when a pool of that name exists.
    bool AddPool(std::shared_ptr<ObjectPool> pool);
    // Pools live as long as their scene; there is nothing to tear down early.
    void DestroyPools() {}

protected:
    void Awake() override;

private:
    engine::Object* MakeContainer(const std::string& poolName);
};

template <class T>
T* SimplePoolManager::ObjectPool::SpawnObject(bool bSetActive, bool bShouldAllocate) {
    engine::Object* o = SceneObjectOf(SpawnObject(bSetActive, bShouldAllocate));
    return o ? o->GetComponent<T>() : nullptr;
}
