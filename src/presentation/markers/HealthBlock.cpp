/*
 * Flashes a health block red before switching it off, or green before giving it back its own
 * colours. deactivate and reactivate only set flags and a countdown; Update passes the frame time
 * to Step, which counts down, tints through FlashValue and SetColors, and finishes the change.
 * Each of the two calls clears the other's flag, so the later one wins.
 */
#include "presentation/markers/HealthBlock.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "shell/VykTimer.h"

namespace {
engine::Material* MaterialOf(engine::Component& block) {
    auto* renderer = block.gameObject()->GetComponent<engine::Renderer>();
    return renderer ? renderer->material().get() : nullptr;
}
}  // namespace

// A zigzag between 0 and 50 that turns every 50 ms, for up to 200 ms left: 0.12 s is 120, which
// gives 150 - 120 = 30.
float HealthBlock::FlashValue(float timeLeft) {
    const float m = std::nearbyint(std::fabs(timeLeft * 1000.0f));
    if (m >= 150) return m - 150;
    if (m >= 100) return 150 - m;
    if (m >= 50) return m - 50;
    return 50 - m;
}

void HealthBlock::OnEnable() {
    // The colours are read on the first enable only; a later one could catch a flash colour and
    // keep it as the original.
    if (initialized) return;
    if (engine::Material* material = MaterialOf(*this)) {
        originalGlowColor = material->GetColor("_GlowColor");
        originalFalloffColor = material->GetColor("_FalloffColor");
    }
    initialized = true;
}

void HealthBlock::SetColors(engine::Color c) {
    if (engine::Material* material = MaterialOf(*this)) {
        material->SetColor("_FalloffColor", c);
        material->SetColor("_GlowColor", c);
        // The plain colour is what the window draws the block with.
        material->setColor(c);
    }
}

void HealthBlock::immediateReactivate() {
    if (!initialized) return;
    if (engine::Material* material = MaterialOf(*this)) {
        material->SetColor("_GlowColor", originalGlowColor);
        material->SetColor("_FalloffColor", originalFalloffColor);
        material->setColor(originalGlowColor);
    }
    isDeactivating = false;
    isActivating = false;
}

void HealthBlock::immediateDeactivate() {
    gameObject()->SetActive(false);
}

void HealthBlock::deactivate() {
    // A repeated call does not restart the countdown, whereas reactivate does.
    if (isDeactivating) return;
    isActivating = false;
    isDeactivating = true;
    timeToDeactivate = kFlashSeconds;
}

void HealthBlock::reactivate() {
    isDeactivating = false;
    isActivating = true;
    timeToActivate = kFlashSeconds;
}

void HealthBlock::Update() {
    Step(VykTimer::deltaTime());
}

void HealthBlock::Step(float dt) {
    if (isDeactivating) {
        timeToDeactivate -= dt;
        if (timeToDeactivate <= 0) {
            isDeactivating = false;
            gameObject()->SetActive(false);
            return;
        }
        // A flash value of 30 gives w 0.6, a pale red (1, 0.6, 0.6); 0 gives full red and 50
        // white.
        const float w = FlashValue(timeToDeactivate) / 50.0f;
        SetColors(engine::Color(1, w, w, 1));
    } else if (isActivating) {
        timeToActivate -= dt;
        if (timeToActivate <= 0) {
            // Cleared here as well because immediateReactivate returns early, leaving the flag
            // set, while no colours are stored.
            isActivating = false;
            immediateReactivate();
            return;
        }
        const float w = FlashValue(timeToActivate) / 50.0f;
        SetColors(engine::Color(w, 1, w, 1));
    }
}
