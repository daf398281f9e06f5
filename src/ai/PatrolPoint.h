#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class GridCell;
namespace engine {
class Object;
}

// A level marker on one cell of an enemy's patrol route, with the facing taken on arriving there.
class PatrolPoint : public engine::Component {
public:
    // Degrees in [0, 360).
    float directionToFace = 0;
    engine::Ref<engine::Object> visual;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("directionToFace", s.directionToFace);
    }

    // The grid cell closest to the marker; none without a grid.
    GridCell* cell() const;
};
