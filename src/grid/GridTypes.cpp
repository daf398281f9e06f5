#include "grid/GridTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "grid/GridManager.h"
#include "grid/PathNodeGraphic.h"
#include "mission/Room.h"
#include "mission/Zone.h"
#include "planning/WorldDoor.h"

void GridTypes::Register() {
    engine::ComponentRegistry::Register<GridManager>("GridManager");
    engine::ComponentRegistry::Register<Zone>("Zone");
    engine::ComponentRegistry::Register<Room>("Room");
    engine::ComponentRegistry::Register<WorldDoor>("WorldDoor");
    // The pooled path markers, so their templates can be copied into the pools.
    engine::ComponentRegistry::Register<PathNodeGraphic>("PathNodeGraphic");
}
