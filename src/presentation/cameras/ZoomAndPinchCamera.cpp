/*
 * Moves and turns the object to tweenHere's place over 1.25 seconds while its field of view
 * narrows, and keeps a short record of directions with their average. Without a tweenHere only the
 * view changes.
 */
#include "presentation/cameras/ZoomAndPinchCamera.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace {
constexpr float kEmpty = 10000;
constexpr float kFlyIn = 1.25f;
}  // namespace

void ZoomAndPinchCamera::Start() {
    // A zeroed entry would count as a real direction and pull the average down, so the entries are
    // marked empty before use.
    for (engine::Vector2& d : lastDirections) d = {kEmpty, kEmpty};
    if (engine::Object* goal = tweenHere.get()) {
        engine::Tween::MoveTo(*gameObject(), goal->transform().position(), {.time = kFlyIn});
        engine::Tween::RotateTo(*gameObject(), goal->transform().rotation(), {.time = kFlyIn});
    }
    engine::Tween::ValueTo(*gameObject(), 60, 25, {.time = kFlyIn, .ease = engine::Ease::EaseOutQuad},
                           [this](float v) { ZoomIn(v); });
}

void ZoomAndPinchCamera::ZoomIn(float fieldOfView) {
    if (auto* cam = gameObject()->GetComponent<engine::Camera>()) cam->fieldOfView = fieldOfView;
}

void ZoomAndPinchCamera::AddLastDirection(engine::Vector2 last) {
    for (engine::Vector2& d : lastDirections)
        if (d.x == kEmpty) {
            d = last;
            return;
        }
    // The new array is built in full before it is assigned, so the old entries are still intact
    // when they are read.
    lastDirections = {lastDirections[1], lastDirections[2], last};
}

engine::Vector2 ZoomAndPinchCamera::GetAverageLastDirection() const {
    engine::Vector2 sum{0, 0};
    int n = 0;
    for (const engine::Vector2& d : lastDirections)
        if (d.x != kEmpty) {
            sum = {sum.x + d.x, sum.y + d.y};
            ++n;
        }
    return n ? engine::Vector2{sum.x / float(n), sum.y / float(n)} : sum;
}
