#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

class GridCell;

// The component on a wall, cover or door object that leads from the object back to its cell. It also holds
// the look that the door and painting operations change (material colour and path, collider switches), which
// the renderer and the physics layer read once they exist.
class GridCellWorld : public engine::Component {
public:
    int32_t xCoordCache = -1;
    int32_t zCoordCache = -1;

    bool hasRenderer = true;
    bool rendererEnabled = true;
    engine::Color materialColor = engine::Color::white();
    std::string materialPath;
    bool hasCollider = true;
    bool colliderEnabled = true;
    bool colliderIsTrigger = false;

    GridCell* AssociatedGridCell() const;
    GridCell* MyGridCell(engine::Vector3 hitPoint) const;
};
