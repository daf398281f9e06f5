#include "grid/GridTypes.h"

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "grid/GridManager.h"
#include "mission/Room.h"
#include "mission/Zone.h"

namespace {
// A list of [x, z] pairs. Read here rather than through the field reader's list form, whose elements
// outlive the JSON they are read from.
void readPairs(const engine::FieldReader& f, const std::string& key, std::vector<engine::Vector2>& out) {
    const nlohmann::json* list = f.Raw(key);
    if (!list) return;
    std::vector<engine::Vector2> pairs;
    bool ok = list->is_array();
    for (size_t i = 0; ok && i < list->size(); ++i) {
        const nlohmann::json& p = (*list)[i];
        ok = p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number();
        if (ok) pairs.push_back({p[0].get<float>(), p[1].get<float>()});
    }
    if (!ok) {
        engine::Log::Warning("level field " + key + " must be a list of [x, z] pairs; ignored");
        return;
    }
    out = std::move(pairs);
}

void readZone(Zone& z, const engine::FieldReader& f) {
    readPairs(f, "bottomLeftCellVec", z.bottomLeftCellVec);
    readPairs(f, "upperRightCellVec", z.upperRightCellVec);
}
}  // namespace

void GridTypes::Register() {
    engine::ComponentRegistry::Register<GridManager>(
        "GridManager",
        [](GridManager& m, const engine::FieldReader& f) { f.Read("gridResource", m.gridResource); });
    engine::ComponentRegistry::Register<Zone>("Zone", readZone);
    engine::ComponentRegistry::Register<Room>("Room", [](Room& r, const engine::FieldReader& f) {
        readZone(r, f);
        readPairs(f, "doorVecs", r.doorVecs);
        f.Read("roomOverheadHeight", r.roomOverheadHeight);
    });
}
