#include "grid/GridTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "grid/GridManager.h"
#include "grid/PathNodeGraphic.h"
#include "mission/Room.h"
#include "mission/Zone.h"
#include "presentation/markers/TimeTextObject.h"

namespace {
void readZone(Zone& z, const engine::FieldReader& f) {
    f.Read("bottomLeftCellVec", z.bottomLeftCellVec);
    f.Read("upperRightCellVec", z.upperRightCellVec);
}
}  // namespace

void GridTypes::Register() {
    engine::ComponentRegistry::Register<GridManager>(
        "GridManager",
        [](GridManager& m, const engine::FieldReader& f) { f.Read("gridResource", m.gridResource); });
    engine::ComponentRegistry::Register<Zone>("Zone", readZone);
    engine::ComponentRegistry::Register<Room>("Room", [](Room& r, const engine::FieldReader& f) {
        readZone(r, f);
        f.Read("doorVecs", r.doorVecs);
        f.Read("roomOverheadHeight", r.roomOverheadHeight);
    });
    // The pooled path markers and time labels, so their templates can be copied into the pools.
    engine::ComponentRegistry::Register<PathNodeGraphic>("PathNodeGraphic");
    engine::ComponentRegistry::Register<TimeTextObject>("TimeTextObject");
}
