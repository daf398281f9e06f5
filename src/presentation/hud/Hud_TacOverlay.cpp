#include "presentation/hud/Hud_TacOverlay.h"

#include "engine/core/ResetRegistry.h"

engine::Ref<Hud_TacOverlay> Hud_TacOverlay::tacOverlay;

void Hud_TacOverlay::Awake() {
    tacOverlay = this;
}

void Hud_TacOverlay::OnDestroy() {
    if (tacOverlay.get() == this) tacOverlay.reset();
}

namespace {
const engine::ResetRegistration kReset{"Tactical HUD", engine::ResetScope::Scene,
                                       [] { Hud_TacOverlay::tacOverlay.reset(); }};
}  // namespace
