#include "ai/behaviours/PlaceFinderScratch.h"

#include "ai/FieldOfViewHelper.h"
#include "engine/core/ResetRegistry.h"

namespace {
struct Sight {
    GridCell* from;
    GridCell* lean;
    int angle;
    float direction;
    float distance;
    std::vector<GridCell*> cells;
};
struct Scratch {
    std::vector<GridCell*> cells;
    std::vector<Sight> sights;
    size_t sightsUsed = 0;
    int openSearches = 0;
};
Scratch& scratch() {
    static Scratch s;
    return s;
}
const engine::ResetRegistration kReset{"Place finder scratch", engine::ResetScope::Process,
                                       [] { scratch() = Scratch{}; }};
}  // namespace

PlaceFinderScratch::Search::Search() {
    if (scratch().openSearches++ == 0) scratch().sightsUsed = 0;
}

PlaceFinderScratch::Search::~Search() {
    if (--scratch().openSearches == 0) scratch().sightsUsed = 0;
}

const std::vector<GridCell*>& PlaceFinderScratch::visible(GridCell& from, GridCell* lean, int angle,
                                                          float direction, float distance) {
    std::vector<GridCell*>& cells = scratch().cells;
    FieldOfViewHelper::visibleCells(from, lean, angle, direction, distance, cells);
    return cells;
}

const std::vector<GridCell*>& PlaceFinderScratch::soldierSight(GridCell& from, GridCell* lean, int angle,
                                                               float direction, float distance) {
    Scratch& s = scratch();
    if (s.openSearches == 0) return visible(from, lean, angle, direction, distance);
    for (size_t i = 0; i < s.sightsUsed; ++i) {
        const Sight& k = s.sights[i];
        if (k.from == &from && k.lean == lean && k.angle == angle && k.direction == direction &&
            k.distance == distance)
            return k.cells;
    }
    if (s.sightsUsed == s.sights.size()) s.sights.push_back(Sight{});
    Sight& k = s.sights[s.sightsUsed++];
    k.from = &from;
    k.lean = lean;
    k.angle = angle;
    k.direction = direction;
    k.distance = distance;
    FieldOfViewHelper::visibleCells(from, lean, angle, direction, distance, k.cells);
    return k.cells;
}
