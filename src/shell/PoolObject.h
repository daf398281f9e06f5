#pragma once
#include <memory>

#include "engine/core/Handle.h"
#include "shell/SimplePoolManager.h"

// One object of a SimplePoolManager pool.
class PoolObject : public std::enable_shared_from_this<PoolObject> {
public:
    bool isEnabled = false;  // in use
    engine::Ref<engine::Object> sceneObject;
    std::weak_ptr<SimplePoolManager::ObjectPool> objectPool;

    // Hands the object back to its pool, when it still has one.
    void Destroy(bool deactivate);
};
