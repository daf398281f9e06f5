#include "grid/GridGround.h"

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "grid/GridManager.h"

namespace GridGround {

engine::BoxCollider* Fit(GridManager& manager) {
    if (!manager.hasGrid()) return nullptr;
    const GridManager::Grid& g = manager.grid();
    engine::Object* ground = manager.gameObject()->FindChild(kObjectName);
    if (!ground) ground = engine::Object::Create(kObjectName, manager.gameObject());
    ground->setLayer(kLayer);
    auto* box = ground->GetComponent<engine::BoxCollider>();
    if (!box) box = ground->AddComponent<engine::BoxCollider>();

    // Cell (x, z) is centred on firstCellPosition + (x, 0, z) * cellSize, so the cells' outer edges lie half
    // a cell beyond the first and last centres. The box is placed and turned in world space, as the cells
    // are, whatever the grid object's own position and rotation.
    float wide = float(g.cellsWide) * g.cellSize, length = float(g.cellsLong) * g.cellSize;
    float thickness = g.cellSize;
    engine::Vector3 first = g.firstCellPosition;
    ground->transform().setPosition({first.x - g.cellSize * 0.5f + wide * 0.5f, first.y - thickness * 0.5f,
                                     first.z - g.cellSize * 0.5f + length * 0.5f});
    ground->transform().setRotation(engine::Quaternion::identity());
    ground->transform().setLocalScale(engine::Vector3::one());
    box->center = engine::Vector3::zero();
    box->size = {wide, thickness, length};
    return box;
}

}  // namespace GridGround
