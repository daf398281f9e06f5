#pragma once
#include <cstdint>
#include <functional>

#include "engine/math/Vector3.h"

// A place and heading to look from: the door view's camera.
struct CameraPlace {
    engine::Vector3 position;
    engine::Vector3 eulerAngles;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("position", s.position);
        visit("eulerAngles", s.eulerAngles);
    }
};

// Where an entry door's letter floats and where the door view looks at it from, for a level that places
// neither (the level builder writes the same). The door's outward direction is the axis across its wall,
// signed toward its first stack slot; the letter floats 2 above the door cell, the camera stands 5 cells out
// and 7 up, pitched 55 degrees down and turned toward the door.
struct DoorViewPoints {
    static constexpr float kIconHeight = 2, kCameraOut = 5, kCameraHeight = 7, kCameraPitch = 55;

    // The outward direction: one of (±1, 0) and (0, ±1) in cells.
    int32_t outX = 0, outZ = -1;
    engine::Vector3 iconDrawPoint;
    CameraPlace camera;

    // `doorPoint` is the door cell's world point; `closed(x, z)` tells a cell beside the door that is no open
    // floor (wall or door). A slot on the door cell itself gives no side: the camera then stands to -z.
    static DoorViewPoints Make(int32_t doorX, int32_t doorZ, int32_t slotX, int32_t slotZ,
                               engine::Vector3 doorPoint,
                               const std::function<bool(int32_t, int32_t)>& closed);
};
