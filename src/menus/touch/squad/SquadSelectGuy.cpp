/*
 * Animates one squad's figure between resting and highlighted. A tap goes to the selection
 * screen's selectGuy; showSelected and showUnselected set the state, depth and tappability at
 * once, while Update moves the blend towards that state frame by frame.
 */
#include "menus/touch/squad/SquadSelectGuy.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "menus/touch/RurozUISlider.h"
#include "menus/touch/squad/RurozSquadSelect.h"

void SquadSelectGuy::Awake() {
    if (!myTexture) myTexture = engine::Ref<engine::Sprite>(GetComponent<engine::Sprite>());
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.push_back([self = engine::Ref<SquadSelectGuy>(this)](engine::Button&) {
            if (self) self->OnPress();
        });
}

void SquadSelectGuy::RememberRestingDepth() {
    // The resting depth is read once, before the first change. Reading it again on a highlighted
    // figure would store -100 as its resting place.
    if (initialized) return;
    oldZ = gameObject()->transform().localPosition().z;
    initialized = true;
}

void SquadSelectGuy::SetDepth(float z) {
    engine::Vector3 at = gameObject()->transform().localPosition();
    at.z = z;
    gameObject()->transform().setLocalPosition(at);
}

void SquadSelectGuy::SetTappable(bool on) {
    if (auto* button = GetComponent<engine::Button>()) button->setIsEnabled(on);
}

void SquadSelectGuy::showSelected() {
    RememberRestingDepth();
    selected = true;
    SetTappable(false);
    SetDepth(-100);
}

void SquadSelectGuy::showUnselected() {
    RememberRestingDepth();
    selected = false;
    SetDepth(oldZ);
    SetTappable(true);
}

float SquadSelectGuy::ScaleAt(float t) const {
    const bool tall = mySquadID == 2 || mySquadID == 6 || mySquadID == 7;
    const float from = tall ? 380.f : 360.f;
    return from + 20.f * t;
}

void SquadSelectGuy::Update() {
    // The full blend takes 0.2 seconds whatever the frame rate, and a reversal continues from the
    // current value without a jump.
    const float step = 5.f * engine::Time::deltaTime();
    lerpy = selected ? std::min(1.f, lerpy + step) : std::max(0.f, lerpy - step);
    if (myTexture)
        myTexture->color = engine::Color::Lerp({0.5f, 0.5f, 0.5f, 0.5f}, engine::Color::white(), lerpy);
    // Written each frame, so a scale set from elsewhere doesn't last.
    const float s = ScaleAt(lerpy);
    gameObject()->transform().setLocalScale({s, s, 1});
}

void SquadSelectGuy::OnPress() {
    RurozUISlider* root = RurozUISlider::Instance();
    // A tap that belongs to a scroll must not change the highlighted squad.
    if (root && !root->NotScrolling()) return;
    if (squadSelect) squadSelect->selectGuy(mySquadID);
}
