#include "presentation/markers/OverlayManager.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "presentation/markers/OverlayElement.h"
#include "shell/PooledObject.h"

engine::Camera* OverlayManager::ProjectingCamera() {
    if (OverlayManager* manager = m.get())
        if (engine::Camera* chosen = manager->camera.get(); chosen && chosen->isActiveAndEnabled())
            return chosen;
    return engine::Camera::main();
}

void OverlayManager::Release(OverlayElement* marker) {
    if (!marker) return;
    marker->isActive = false;
    // Destroying a pooled marker would take a copy out of its pool for good.
    if (marker->GetComponent<PooledObject>()) return;
    if (engine::Object* o = marker->gameObject()) engine::Object::Destroy(o);
}

void OverlayManager::Awake() {
    m = this;
}

void OverlayManager::OnDestroy() {
    if (m.get() == this) m.reset();
}

void OverlayManager::LateUpdate() {
    Pass();
}

int32_t OverlayManager::TakeSlot() {
    for (size_t i = 0; i < slotsTaken_.size(); ++i)
        if (!slotsTaken_[i]) {
            slotsTaken_[i] = true;
            return int32_t(i) + 1;
        }
    slotsTaken_.push_back(true);
    return int32_t(slotsTaken_.size());
}

void OverlayManager::FreeSlot(int32_t slot) {
    if (slot >= 1 && size_t(slot) <= slotsTaken_.size()) slotsTaken_[size_t(slot) - 1] = false;
}

void OverlayManager::List(OverlayElement& marker, Depth depth, float fixedDepth) {
    Entry entry;
    entry.element = engine::Ref<OverlayElement>(&marker);
    if (depth == Depth::Fixed) {
        marker.zDepth = fixedDepth;
    } else {
        entry.slot = TakeSlot();
        // A marker placed before the others' count (the room, wedge and bomb icons) sits one step
        // further forward than a ticker taking the same slot.
        marker.zDepth = DepthOfSlot(depth == Depth::AfterAppend ? entry.slot : entry.slot - 1);
    }
    overlayElements.push_back(entry);
}

void OverlayManager::GiveBack(const Entry& entry) {
    OverlayElement* marker = entry.element.get();
    FreeSlot(entry.slot);
    if (!marker) return;
    auto* pooled = marker->GetComponent<PooledObject>();
    if (!pooled) return;
    pooled->ReturnToPool();
    resting_.push_back(Resting{entry.element, entry.slot != 0});
}

void OverlayManager::WakeResting() {
    for (size_t i = 0; i < resting_.size();) {
        OverlayElement* marker = resting_[i].element.get();
        auto* pooled = marker ? marker->GetComponent<PooledObject>() : nullptr;
        // Handed out again by its pool (or gone): no longer ours to wake.
        if (!pooled || pooled->inPlay) {
            resting_.erase(resting_.begin() + std::ptrdiff_t(i));
            continue;
        }
        if (!marker->isActive) {
            ++i;
            continue;
        }
        const bool stacked = resting_[i].stacked;
        resting_.erase(resting_.begin() + std::ptrdiff_t(i));
        pooled->inPlay = true;
        pooled->Initialize();
        List(*marker, stacked ? Depth::AfterAppend : Depth::Fixed, marker->zDepth);
    }
}

void OverlayManager::Pass() {
    WakeResting();
    // A tick may spawn further markers (appended, ticked from the next pass on).
    std::vector<Entry> kept;
    kept.reserve(overlayElements.size());
    std::vector<Entry> current;
    current.swap(overlayElements);
    for (const Entry& entry : current) {
        OverlayElement* marker = entry.element.get();
        auto* pooled = marker ? marker->GetComponent<PooledObject>() : nullptr;
        if (!marker || (pooled && !pooled->inPlay)) {
            // Gone, or handed back by someone else: only its slot is left to free.
            FreeSlot(entry.slot);
            continue;
        }
        if (!marker->isActive) {
            GiveBack(entry);
            continue;
        }
        marker->Tick();
        kept.push_back(entry);
    }
    // Spawns made during the ticks stand after the markers they followed.
    kept.insert(kept.end(), overlayElements.begin(), overlayElements.end());
    overlayElements.swap(kept);
}

namespace {
const engine::ResetRegistration kReset{"OverlayManager.m", engine::ResetScope::Scene,
                                       [] { OverlayManager::m.reset(); }};
}  // namespace
