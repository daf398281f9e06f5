#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Material;
}

// Swaps its object's renderer between an obstructing and a clear look.
class EnvironmentalObstruction : public engine::Component {
public:
    // Material paths of the two looks, one per material slot.
    std::vector<std::string> notObstructing, obstructing;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("notObstructing", s.notObstructing);
        visit("obstructing", s.obstructing);
    }

    void SetObstructing(bool isObstructing);
};
