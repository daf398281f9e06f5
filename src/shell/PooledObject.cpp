/*
 * Switches a pooled object between play and rest through its listed components, its position and
 * the inPlay flag.
 */
#include "shell/PooledObject.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"

// Needs poolStorageLocation set beforehand, as the return moves the object there.
void PooledObject::WakeUp() {
    ReturnToPool();
}

void PooledObject::Initialize() {
    SetListedEnabled(true);
}

void PooledObject::ReturnToPool() {
    SetListedEnabled(false);
    transform().setPosition(poolStorageLocation);
    inPlay = false;
}

void PooledObject::Tick() {}

void PooledObject::SetListedEnabled(bool enabled) {
    for (auto& ref : toDisableInPool)
        if (engine::Component* c = ref.get()) c->setEnabled(enabled);
}

void PooledObject::OnCloned(const engine::CloneMap& map) {
    for (auto& ref : toDisableInPool) map.Remap(ref);
}
