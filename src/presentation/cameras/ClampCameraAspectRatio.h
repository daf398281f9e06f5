/*
 * Start derives the limits and target from the ratio pairs, and lockRatio turns the target into a
 * viewport rectangle.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace engine {
class Camera;
}

// Letterboxes its camera to an aspect between 4:3 and 16:9, once, when first enabled.
class ClampCameraAspectRatio : public engine::Component {
public:
    engine::Ref<engine::Camera> thisCam;
    float targetaspect = 0;
    float screenWidth = 0, screenHeight = 0;
    engine::Vector2 minAspectV{4, 3};
    float minAspect = 0;
    engine::Vector2 maxAspectV{16, 9};
    float maxAspect = 0;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        // Only the ratio pairs are visited as fields; the remaining values are computed at Start.
        visit("minAspectV", s.minAspectV);
        visit("maxAspectV", s.maxAspectV);
    }

    void lockRatio();

protected:
    void Start() override;
};
