/*
 * Runs a one-way fade that ends in a scene load. SendEvent moves Idle to Fading, then Update
 * raises the veil's alpha until it is full and moves on to Loading. Nothing leads back to Idle, so
 * an instance fades once.
 */
#include "engine/ui/StateMachine.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Widget.h"

namespace engine {

bool StateMachine::SendEvent(const std::string& name) {
    if (state_ != "Idle" || name != kFadeEvent) return false;
    state_ = "Fading";
    elapsed_ = 0;
    if (Widget* w = veil.get()) {
        w->gameObject()->SetActive(true);
        w->color.a = 0;
    }
    return true;
}

void StateMachine::Update() {
    if (state_ != "Fading") return;
    elapsed_ += Time::unscaledDeltaTime();
    // A fadeSeconds of zero or less completes on the first update and avoids the division.
    const float t = fadeSeconds > 0 ? std::min(elapsed_ / fadeSeconds, 1.0f) : 1.0f;
    if (Widget* w = veil.get()) w->color.a = t;
    if (t < 1) return;
    state_ = "Loading";
    SceneManager::LoadScene(sceneToLoad);
}

}  // namespace engine
