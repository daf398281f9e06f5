/*
 * Shows planning markers as particles of a single object. Instance builds that object with its
 * particle system, atlas and placer, Set asks the placer for a particle and passes back its index,
 * and Hide returns that index to the placer. The cell type is also the picture number, so the
 * enum, MakeAtlas and the shader's count have to agree.
 */
#include "presentation/markers/UIGridParticles.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Texture.h"
#include "shell/components/ParticlePlacer.h"

UIGridParticles* UIGridParticles::Instance() {
    if (UIGridParticles* existing = mInstance.get()) return existing;
    engine::Object* o = engine::Object::Create("UIGridParticles");
    auto* system = o->AddComponent<engine::ParticleSystem>();
    system->playOnAwake = false;
    // The system neither starts nor emits by itself; the markers come from the placer.
    system->emissionEnabled = false;
    system->maxParticles = kMarkers;
    auto* renderer = o->AddComponent<engine::ParticleSystemRenderer>();
    // The markers lie on their cells, as the floor does.
    renderer->renderMode = engine::ParticleSystemRenderMode::HorizontalBillboard;
    // The marker's picture index rides in its colour's alpha; the atlas shader picks the picture by it.
    renderer->material()->setShader("Particles/Alpha Blended");
    renderer->material()->SetInt("_Count", kPictures);
    renderer->material()->setMainTexture(MakeAtlas());
    auto* placer = o->AddComponent<ParticlePlacer>();
    placer->MaxParticles = kMarkers;
    auto* markers = o->AddComponent<UIGridParticles>();
    // The placer was added to the object before this component, so OnEnable can already find it
    // there even if it runs before this assignment.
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
    // The move and enemy pictures are painted alike, so this grey tint is what tells the two
    // apart.
    if (aType == AllowedMoveCell)
        return p->ShowParticle(aPosition, int32_t(aType), kMarkerSize, 128, 128, 128);
    return p->ShowParticle(aPosition, int32_t(aType), kMarkerSize, 255, 255, 255);
}

std::shared_ptr<engine::Texture> UIGridParticles::MakeAtlas() {
    const int n = kPicturePixels;
    // Starts fully transparent, so the pictures not painted below stay clear.
    auto atlas = std::make_shared<engine::Texture>(n * kPictures, n, engine::Color32(255, 255, 255, 0));
    atlas->name = "UIGridParticlesAtlas";
    // Distances in picture widths from the picture's centre, with a pixel of soft edge.
    auto paint = [&](int picture, auto&& shade) {
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const float dx = (float(x) + 0.5f) / float(n) - 0.5f,
                            dy = (float(y) + 0.5f) / float(n) - 0.5f;
                if (std::optional<engine::Color32> c = shade(std::sqrt(dx * dx + dy * dy), 1.0f / float(n)))
                    atlas->SetPixel(picture * n + x, y, *c);
            }
    };
    // A disc of `across` world units over the picture's kMarkerSize, its outer `rim` dark.
    auto disc = [](float across, float rim, uint8_t light, uint8_t dark) {
        // For the 0.45 disc with a 0.06 rim, outer is about 0.173 and inner 0.127 of a picture, or
        // some 22 and 16 pixels out of 128.
        const float outer = across / kMarkerSize / 2, inner = outer - rim / kMarkerSize;
        return [=](float r, float pixel) -> std::optional<engine::Color32> {
            if (r > outer + pixel) return std::nullopt;
            // Full alpha up to the outer radius, then a fall to zero over one pixel: half a pixel
            // outside gives 127.
            const uint8_t alpha = uint8_t(255 * std::clamp((outer + pixel - r) / pixel, 0.0f, 1.0f));
            return r < inner ? engine::Color32(light, light, light, alpha)
                             : engine::Color32(dark, dark, dark, alpha);
        };
    };
    paint(AllowedMoveCell, disc(0.45f, 0.06f, 235, 30));
    paint(ContainsEnemyCell, disc(0.45f, 0.06f, 235, 30));
    // The view marker: a small light ring, its middle clear, so the path's own markers read through it.
    paint(AllowedViewCell,
          [outer = 0.16f / kMarkerSize, inner = 0.1f / kMarkerSize](
              float r, float pixel) -> std::optional<engine::Color32> {
              // The ring lies between about 10 and 16 pixels from the centre, with a
              // half-transparent pixel on either side.
              if (r > outer + pixel || r < inner - pixel) return std::nullopt;
              return engine::Color32(240, 240, 240, r > outer || r < inner ? 128 : 230);
          });
    atlas->Apply();
    return atlas;
}

void UIGridParticles::Hide(int32_t aIndex) {
    // Set returns -1 when it has no marker to give, so its result can be passed here unchecked.
    if (aIndex == -1) return;
    if (ParticlePlacer* p = placer.get()) p->HideParticle(aIndex);
}

namespace {
// Clears the static ref at scene scope, so that the next Instance call builds a set for the new
// scene.
const engine::ResetRegistration kReset{"UIGridParticles.mInstance", engine::ResetScope::Scene,
                                       [] { UIGridParticles::mInstance.reset(); }};
}  // namespace
