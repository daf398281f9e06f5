#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "grid/GridDebugLine.h"

class ArchetypeZone;

enum class ArchetypeSplit : int32_t { DoNotSplit = 0, SplitHorizontal = 1, SplitVertical = 2 };

// A level-layout marker: the size of a layout in cells, how it may be split, its zones and door positions.
// Only the level tools read it.
class Archetype : public engine::Component {
public:
    bool fullLevel = false;
    ArchetypeSplit splitType = ArchetypeSplit::DoNotSplit;
    int32_t width = 0;
    int32_t height = 0;
    std::vector<engine::Ref<ArchetypeZone>> zones;
    std::vector<engine::Ref<ArchetypeZone>> entryZones;
    std::vector<engine::Ref<ArchetypeZone>> exitZones;
    // Door positions, x and z in cells.
    std::vector<engine::Vector2> doorVecs;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("fullLevel", s.fullLevel);
        const engine::EnumNames<ArchetypeSplit, 3> splits{{"DoNotSplit", "SplitHorizontal", "SplitVertical"}};
        visit("splitType", s.splitType, splits);
        visit("width", s.width);
        visit("height", s.height);
        visit("doorVecs", s.doorVecs);
    }

    // The editor's drawing: the scene's grid, the layout's outline in green and a yellow box at each door.
    std::vector<GridDebugLine> DrawGizmos() const;
};
