// The battle view's calls that only show effects: the rings emptied, the bombs' flash and shake, and the
// UAV sweep's marker.
#include "combat/Character.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/tween/Tween.h"
#include "mission/GameManager.h"
#include "presentation/cameras/GameCamera.h"
#include "presentation/hud/Hud_TacOverlay.h"
#include "presentation/markers/HealthBlocks.h"
#include "presentation/view/ScreenBattleView.h"

namespace {

// Local to this file through the unnamed namespace, so it does not clash with the helper of the
// same name in ScreenBattleView.cpp.
Hud_TacOverlay* hud() {
    return Hud_TacOverlay::tacOverlay.get();
}

}  // namespace

// A character with no ring, or with a marker of another type, is passed over.
void ScreenBattleView::emptyRing(Character& c) {
    if (auto* ring = dynamic_cast<HealthBlocks*>(c.look.myHealthBlocks.get())) {
        ring->setArmorImmediate(0);
        ring->setHealthImmediate(0);
    }
}

// Brightness fills all three colour channels: 0.5 with alpha 0.8 gives the grey (0.5, 0.5, 0.5,
// 0.8). The colour is stored even when the flash is being hidden.
void ScreenBattleView::setWhiteFlash(bool shown, float alpha, float brightness) {
    Hud_TacOverlay* h = hud();
    if (!h) return;
    h->whiteFlashShown = shown;
    h->whiteFlashColor = engine::Color{brightness, brightness, brightness, alpha};
}

void ScreenBattleView::shakeCameraPivot(float seconds, engine::Vector3 amount) {
    GameManager* battle = GameManager::m.get();
    GameCamera* gc = battle ? battle->gameCamera.get() : nullptr;
    engine::Object* pivot = gc ? gc->pivot.get() : nullptr;
    if (!pivot) return;
    // Runs on real time, so slowed or paused playback does not stretch the shake. Without a pivot
    // nothing shakes; there is no fallback to the camera's own object.
    engine::Tween::ShakePosition(*pivot, amount, {.time = seconds, .ignoreTimeScale = true, .isLocal = true});
}

engine::Object* ScreenBattleView::spawnUavBlob(engine::Vector3 at, engine::Vector3 scale) {
    engine::Object* blob = engine::Primitives::Create(engine::PrimitiveType::Cube, "uavBlob");
    blob->transform().setPosition(at);
    blob->transform().setLocalScale(scale);
    if (auto* renderer = blob->GetComponent<engine::MeshRenderer>())
        renderer->material()->setColor(engine::Color{0.35f, 1.0f, 0.45f, 1});
    return blob;
}
