#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// Tuning values a scene keeps on an object; nothing acts on them.
class ModifyTransform : public engine::Component {
public:
    engine::Vector3 position{0, 0, 0};
    engine::Vector3 scale{1, 1, 1};
    int lineWidth = 0;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("position", s.position);
        visit("scale", s.scale);
        visit("lineWidth", s.lineWidth);
    }
};
