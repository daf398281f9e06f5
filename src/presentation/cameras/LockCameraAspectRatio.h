#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
}

// Notes a 16:9 target for its camera; the viewport is left as it is.
class LockCameraAspectRatio : public engine::Component {
public:
    engine::Ref<engine::Camera> thisCam;
    float targetWidth = 16, targetHeight = 9;
    float targetaspect = 0;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("targetWidth", s.targetWidth);
        visit("targetHeight", s.targetHeight);
    }

    void lockRatio() {}

protected:
    void Start() override;
};
