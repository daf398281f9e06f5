/*
 * Forwards destruction to the owning pool; once that pool is gone, nothing happens.
 */
#include "shell/PoolObject.h"

void PoolObject::Destroy(bool deactivate) {
    if (auto pool = objectPool.lock()) pool->DestroyObject(this, deactivate);
}
