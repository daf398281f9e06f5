#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// On-demand memory clean-up: a caller that has just dropped a large object writes the current frame
// number into `frameToGarbageCollect` of `Instance`, and the clean-up runs after that frame's updates.
// A frame number already past never runs, since the frame count only grows.
class GarbageDay : public engine::Component {
public:
    // The last GarbageDay created; none in a scene without one.
    static inline engine::Ref<GarbageDay> Instance;
    int frameToGarbageCollect = 0;

protected:
    void Awake() override;
    void LateUpdate() override;
};
