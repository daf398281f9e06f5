#include "mission/DoorViewPoints.h"

#include <cmath>
#include <cstdlib>

DoorViewPoints DoorViewPoints::Make(int32_t doorX, int32_t doorZ, int32_t slotX, int32_t slotZ,
                                    engine::Vector3 doorPoint,
                                    const std::function<bool(int32_t, int32_t)>& closed) {
    const int32_t dx = slotX - doorX, dz = slotZ - doorZ;
    const bool wallAlongX = closed(doorX - 1, doorZ) && closed(doorX + 1, doorZ);
    const bool wallAlongZ = closed(doorX, doorZ - 1) && closed(doorX, doorZ + 1);
    // A door in a straight wall looks across it; one at a corner or standing free, toward its stack.
    bool acrossZ = std::abs(dz) >= std::abs(dx);
    if (wallAlongX != wallAlongZ) acrossZ = wallAlongX;
    DoorViewPoints v;
    if (acrossZ) {
        v.outX = 0;
        v.outZ = dz > 0 ? 1 : -1;
    } else {
        v.outX = dx > 0 ? 1 : -1;
        v.outZ = 0;
    }
    if (dx == 0 && dz == 0) v.outX = 0, v.outZ = -1;
    v.iconDrawPoint = doorPoint + engine::Vector3{0, kIconHeight, 0};
    v.camera.position =
        doorPoint + engine::Vector3{kCameraOut * float(v.outX), kCameraHeight, kCameraOut * float(v.outZ)};
    // Heading 0 looks to +z; the camera looks back along -n.
    float heading = std::atan2(-float(v.outX), -float(v.outZ)) * 57.29578f;
    if (heading < 0) heading += 360;
    v.camera.eulerAngles = {kCameraPitch, heading, 0};
    return v;
}
