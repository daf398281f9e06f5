#include "presentation/markers/UIGridParticles.h"

#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "shell/components/ParticlePlacer.h"

UIGridParticles* UIGridParticles::Instance() {
    if (UIGridParticles* existing = mInstance.get()) return existing;
    engine::Object* o = engine::Object::Create("UIGridParticles");
    auto* system = o->AddComponent<engine::ParticleSystem>();
    system->playOnAwake = false;
    system->emissionEnabled = false;
    system->maxParticles = kMarkers;
    auto* renderer = o->AddComponent<engine::ParticleSystemRenderer>();
    renderer->material()->SetInt("_Count", kPictures);
    // The marker's picture index rides in its colour's alpha, which the screen's particles would draw as
    // its opacity: the markers are drawn opaque in their shade instead.
    renderer->material()->setShader("Unlit");
    auto* placer = o->AddComponent<ParticlePlacer>();
    placer->MaxParticles = kMarkers;
    auto* markers = o->AddComponent<UIGridParticles>();
    markers->placer = engine::Ref<ParticlePlacer>(placer);
    mInstance = markers;
    return markers;
}

void UIGridParticles::OnEnable() {
    if (!mInstance) mInstance = this;
    if (!placer)
        if (auto* own = GetComponent<ParticlePlacer>()) placer = engine::Ref<ParticlePlacer>(own);
}

int32_t UIGridParticles::Set(UICellType aType, engine::Vector3 aPosition) {
    ParticlePlacer* p = placer.get();
    if (!p) return -1;
    // The cells a soldier may reach take a clear blue, which the floor's greys never come near; the cells
    // he would see keep their picture's white.
    if (aType == AllowedMoveCell) return p->ShowParticle(aPosition, int32_t(aType), kMarkerSize, 60, 160, 255);
    return p->ShowParticle(aPosition, int32_t(aType), kMarkerSize, 255, 255, 255);
}

void UIGridParticles::Hide(int32_t aIndex) {
    if (aIndex == -1) return;
    if (ParticlePlacer* p = placer.get()) p->HideParticle(aIndex);
}

namespace {
const engine::ResetRegistration kReset{"UIGridParticles.mInstance", engine::ResetScope::Scene,
                                       [] { UIGridParticles::mInstance.reset(); }};
}  // namespace
