/*
 * Unloads unused assets and then collects garbage on the frame numbered frameToGarbageCollect;
 * Instance holds the latest component to awake until a scene reset.
 */
#include "shell/components/GarbageDay.h"

#include "engine/core/ResetRegistry.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

void GarbageDay::Awake() {
    Instance = this;
}

void GarbageDay::LateUpdate() {
    // Tested for equality, so a number already passed triggers nothing.
    if (engine::Time::frameCount() != frameToGarbageCollect) return;
    engine::Log::Info("garbage day!");
    engine::Resources::UnloadUnusedAssets();
    engine::Resources::CollectGarbage();
}

namespace {
const engine::ResetRegistration kReset{"GarbageDay.Instance", engine::ResetScope::Scene,
                                       [] { GarbageDay::Instance.reset(); }};
}  // namespace
