/*
 * Drives a flash from a timer: Init rewinds it, Update advances it, and apply turns progress into
 * scale and alpha.
 */
#include "presentation/hud/EndBurst.h"

#include <algorithm>

#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Widget.h"
#include "shell/VykTimer.h"

void EndBurst::RegisterMessages() {
    static const bool registered = [] {
        engine::Messages::Register<EndBurst>("Init", &EndBurst::Init);
        return true;
    }();
    (void)registered;
}

void EndBurst::Init() {
    elapsed = 0;
    apply(0);
}

void EndBurst::Update() {
    // Idle before the first Init and after the frame that reached progress 1, so the end values
    // stay on the widget.
    if (elapsed < 0 || elapsed >= duration) return;
    VykTimer::Tick();
    elapsed += VykTimer::deltaTime();
    apply(std::min(1.0f, elapsed / duration));
}

void EndBurst::apply(float t) {
    // Fast out, slow settle: the flash reads as a burst rather than a grow.
    const float eased = 1 - (1 - t) * (1 - t);
    // With the defaults, t 0.5 eases to 0.75: scale 1.275, alpha 0.4125.
    const float scale = startScale + (endScale - startScale) * eased;
    gameObject()->transform().setLocalScale(engine::Vector3(scale, scale, 1));
    if (auto* glow = gameObject()->GetComponent<engine::Widget>())
        glow->setAlpha(startAlpha + (endAlpha - startAlpha) * eased);
}
