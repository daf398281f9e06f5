/*
 * Moves the line's texture sideways, using a static frame number shared by all lines so that one
 * scroll happens per frame.
 */
#include "presentation/markers/EkgLine.h"

#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "shell/VykTimer.h"

void EkgLine::Scroll(float dt, int frame) {
    if (lastFrameTicked == frame) return;
    auto* renderer = GetComponent<engine::Renderer>();
    if (auto material = renderer ? renderer->sharedMaterial() : nullptr) {
        engine::Vector2 offset = material->mainTextureOffset();
        // At speed 1, a step of 0.02 s adds 0.02 of a texture width.
        material->setMainTextureOffset(engine::Vector2(offset.x + dt * scrollSpeed, 0));
    }
    lastFrameTicked = frame;
}

void EkgLine::Update() {
    Scroll(VykTimer::deltaTime(), engine::Time::frameCount());
}

namespace {
// Frame counts are not negative, so the first frame after a reset scrolls.
const engine::ResetRegistration kReset{"EkgLine.lastFrameTicked", engine::ResetScope::Process,
                                       [] { EkgLine::lastFrameTicked = -666; }};
}  // namespace
