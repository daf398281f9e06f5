/*
 * Answers a memory warning by collecting garbage before the unload, so that assets held only by
 * garbage can count as unused.
 */
#include "shell/components/iOS7GarbageCollect.h"

#include "engine/core/Object.h"
#include "engine/data/Resources.h"

void iOS7GarbageCollect::iOSMemoryWarningReceiver(const std::string&) {
    engine::Resources::CollectGarbage();
    engine::Resources::UnloadUnusedAssets();
}

void iOS7GarbageCollect::Start() {
    engine::Object::DontDestroyOnLoad(gameObject());
}
