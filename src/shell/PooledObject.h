#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Object;
}

// Base of every object the battle's pool manager hands out. A resting object is not deactivated: it
// stays active at its own storage point far from the level with the components of `toDisableInPool`
// disabled, so taking it from the pool costs no activation.
class PooledObject : public engine::Component {
public:
    std::string dictionaryName;  // the type name its pool is stored under; set on the template
    int arrayIndex = 0;          // index of its entry in the pool manager's list
    bool inPlay = false;
    std::vector<engine::Ref<engine::Component>> toDisableInPool;
    engine::Vector3 poolStorageLocation;

    // Run once when the copy is made: returns it to the pool.
    virtual void WakeUp();
    // Run on every spawn: enables the listed components.
    virtual void Initialize();
    // Disables the listed components, moves the object to its storage point and clears inPlay.
    virtual void ReturnToPool();
    // Called every frame while the object is in the pool manager's ticking list and in play.
    virtual void Tick();

protected:
    // A copy's listed components are its own, not the template's.
    void OnCloned(const engine::CloneMap& map) override;

    void SetListedEnabled(bool enabled);

public:
    // The authored fields (see engine/core/FieldTable.h).
    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("dictionaryName", s.dictionaryName);
    }
};
