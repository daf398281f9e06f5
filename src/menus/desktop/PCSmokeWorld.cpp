/*
 * Slows the particle systems on waking, then in Update samples the frame rate and moves the smoke
 * at a steady speed towards the place smokePosition selects. A failed frame rate test deactivates
 * the whole object, which ends both jobs.
 */
#include "menus/desktop/PCSmokeWorld.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"

namespace {
engine::Ref<PCSmokeWorld>& Instance() {
    static engine::Ref<PCSmokeWorld> ref;
    return ref;
}
const engine::ResetRegistration kReset{"PCSmokeWorld", engine::ResetScope::Scene, [] { Instance() = {}; }};
}  // namespace

PCSmokeWorld* PCSmokeWorld::instance() {
    return Instance().get();
}

void PCSmokeWorld::Awake() {
    Instance() = this;
    framerates.clear();
    for (auto& s : systems)
        if (engine::ParticleSystem* p = s.get()) p->playbackSpeed = 1;
    awakeTime = engine::Time::time();
    for (auto& s : systems)
        if (engine::ParticleSystem* p = s.get()) p->playbackSpeed = 0.07f;
}

void PCSmokeWorld::OnDestroy() {
    // A newer instance may have taken the slot, so it is cleared only by its current holder.
    if (Instance().get() == this) Instance() = {};
}

void PCSmokeWorld::Update() {
    const float dt = engine::Time::deltaTime();
    // The test on dt also keeps 1 / dt from dividing by zero.
    if (engine::Time::time() - awakeTime > 4 && dt > 0) {
        if (int(framerates.size()) == numFramesToRecord) framerates.erase(framerates.begin());
        framerates.push_back(1.f / dt);
        if (int(framerates.size()) == numFramesToRecord) {
            // Sorted in place, so the next frame drops the slowest sample rather than the oldest.
            std::sort(framerates.begin(), framerates.end());
            // Index 15 is the upper of the two middle samples, so 16 of the 30 must be under the
            // target.
            if (framerates[15] < targetFramesPerSecond) {
                gameObject()->SetActive(false);
                return;
            }
        }
    }
    engine::Object* smoke = smock.get();
    if (!smoke) return;
    const engine::Vector3 target = smokePosition == SmokePosition::MainPos ? mainPos : semiHiddenPos;
    const engine::Vector3 at = smoke->transform().localPosition();
    const engine::Vector3 to = target - at;
    const float distance = to.magnitude(), step = 0.2f * dt;
    // Landing on the target when a step would reach it prevents overshoot and a division by a zero
    // distance.
    smoke->transform().setLocalPosition(distance <= step ? target : at + to * (step / distance));
}
