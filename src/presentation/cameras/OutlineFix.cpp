/*
 * Each frame sets the outline material's depth offset from the tactical camera's position, and
 * turns the outline on or off when the cutscene registry asks. Start finds the camera and
 * registers the object; OnDestroy must take it out again, because the registry holds plain
 * pointers.
 */
#include "presentation/cameras/OutlineFix.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "mission/GameManager.h"
#include "presentation/cameras/GameCamera.h"
#include "presentation/cutscenes/CutsceneShaders.h"

namespace {
std::shared_ptr<engine::Material> outline(engine::Renderer* r) {
    if (!r) return nullptr;
    const auto& mats = r->materials();
    // A renderer with fewer than two materials has no outline, and the callers then do nothing to
    // it.
    return mats.size() > 1 ? mats[1] : nullptr;
}
}  // namespace

void OutlineFix::Start() {
    GameManager* gm = GameManager::m.get();
    GameCamera* gc = gm ? gm->gameCamera.get() : nullptr;
    mainCamera = gc ? gc->gameObject() : nullptr;
    if (!mainCamera) engine::Log::Info("Main Camera not found!");
    auto mat = outline(gameObject()->GetComponent<engine::Renderer>());
    if (!mat || !mat->HasProperty("_Offset"))
        engine::Log::Info("Material does not have _Offset property, not an outline material?");
    CutsceneShaders::Instance().AddToggleObject(this);
    registered_ = true;
}

void OutlineFix::OnDestroy() {
    if (registered_) CutsceneShaders::Instance().RemoveToggleObject(this);
    registered_ = false;
}

// Only x and y count, and from a distance of 1 the offset stays at its maximum. With the default
// limits, a camera at x 0.3 and y 0.4 is 0.5 away and gives 0.4 + 1.0 * 0.5 = 0.9.
float OutlineFix::OffsetFor(engine::Vector3 p) const {
    const float t = std::clamp(std::sqrt(p.x * p.x + p.y * p.y), 0.0f, 1.0f);
    return minZOffset + (maxZOffset - minZOffset) * t;
}

void OutlineFix::LateUpdate() {
    engine::Object* cam = mainCamera.get();
    auto* r = gameObject()->GetComponent<engine::Renderer>();
    auto mat = outline(r);
    if (!cam || !mat) return;
    mat->SetFloat("_Offset", OffsetFor(cam->transform().position()));
}

void OutlineFix::ToggleEnabled(bool enable) {
    if (auto mat = outline(gameObject()->GetComponent<engine::Renderer>()))
        mat->SetFloat("_Render", enable ? 1.0f : 0.0f);
}

void OutlineFix::DisableOverlay() {
    if (auto* r = gameObject()->GetComponent<engine::Renderer>()) {
        const auto& mats = r->materials();
        // With one material left, outline() returns null, so later toggles from the registry have
        // no effect.
        if (!mats.empty()) r->setMaterials({mats.front()});
    }
    setEnabled(false);
}
