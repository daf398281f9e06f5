#pragma once
#include <cstdint>
#include <optional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"

class GridCell;

// What every planning tool asks of the pointer and the tactical camera: the ground point under the
// pointer, whether the camera is busy, and the claim that keeps a drag on the plan from panning it.
namespace PlanningPointer {
// The ray from the tactical camera through the pointer's last position, against the passable-grid layer.
std::optional<engine::Vector3> groundHit();
// The same ray against any layers (masks 1280 and 2304 add the soldiers' and enemies' colliders).
std::optional<engine::RaycastHit> hit(int32_t layerMask);
// The pointer's last position projected from a world point; none without a camera.
std::optional<engine::Vector3> toScreen(engine::Vector3 world);
// Where the tactical camera shows a point of the grid on the floor (x and z in cells; fractions lie between
// cells), in pixels from the bottom left; none without a grid or a camera, or off the screen. A replayed
// script's cell taps land there (InputScript::SetCellToScreen).
std::optional<engine::Vector2> cellToScreen(engine::Vector2 cell);
// The camera's yaw in degrees.
float cameraYaw();
bool cameraMoving();
// The tactical camera is switched off while the pointer is over no widget: tools leave the pointer alone.
bool cameraSwitchedOff();
void claim(bool claimed);
bool claimed();
void allowCameraMovement(bool allowed);
bool pointerOverUi();
}  // namespace PlanningPointer
