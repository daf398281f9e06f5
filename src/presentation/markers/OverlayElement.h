#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

// A screen marker tied to a world point: it projects the point through the battle's camera onto the
// overlay canvas (768 units high, origin at the screen centre) every frame the overlay manager ticks it.
// One whose isActive is false goes back to its pool at the manager's next pass.
class OverlayElement : public engine::Component {
public:
    enum OverlayMovement : int32_t {
        StayOnWorld = 0,
        BloomOnWorld = 1,  // rises 40 screen pixels over its life
        StayInPlace = 2,
        BloomInPlace = 3,
        Hover = 4,  // bobs 30 units up and down every 2 s
        Orbit = 5,  // circles 50 units about its point
    };

    // Real time since start-up when spawned, and the life in seconds (0: until its owner clears isActive).
    float spawnTime = 0;
    float lifetime = 0;
    // Local z on the canvas, which orders overlapping markers.
    float zDepth = 0;
    int32_t movementType = StayOnWorld;
    // The followed object (none: worldPosition is the world point itself) and the offset from it.
    engine::Ref<engine::Object> worldParent;
    engine::Vector3 worldPosition;
    // Screen pixels added after the projection.
    engine::Vector3 screenDifference;
    bool isActive = true;

    // Places the marker for this frame; expires it first when its life is over.
    virtual void Tick();

    // The canvas point of a world point for the current camera and screen, before the motion of the
    // marker's kind; false without a camera.
    static bool CanvasPoint(engine::Vector3 world, engine::Vector3 screenOffset, float rise, float& x,
                            float& y);

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("lifetime", s.lifetime);
        visit("movementType", s.movementType);
        visit("worldPosition", s.worldPosition);
        visit("screenDifference", s.screenDifference);
    }

protected:
    void Place();
};
