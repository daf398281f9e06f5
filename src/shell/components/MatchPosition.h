#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Object;
}

// Follows another object on the chosen world axes and keeps its own (scene-set) place on the others.
class MatchPosition : public engine::Component {
public:
    engine::Ref<engine::Object> transformToMatch;
    bool matchX = true;
    bool matchY = true;
    bool matchZ = true;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("matchX", s.matchX);
        visit("matchY", s.matchY);
        visit("matchZ", s.matchZ);
    }

    engine::Vector3 originalLocalPosition;

protected:
    void OnCloned(const engine::CloneMap& map) override;
    void Awake() override;
    void Update() override;
};
