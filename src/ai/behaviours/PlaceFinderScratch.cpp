#include "ai/behaviours/PlaceFinderScratch.h"

#include <algorithm>

#include "ai/EnemyCharacter.h"
#include "ai/FieldOfViewHelper.h"
#include "combat/CharacterAI.h"
#include "engine/core/ResetRegistry.h"
#include "mission/GameManager.h"

namespace {
struct Sight {
    GridCell* from;
    GridCell* lean;
    int angle;
    float direction;
    float distance;
    std::vector<GridCell*> cells;
    std::vector<GridCell*> sorted;  // the same cells by address, for membership tests
};
struct Scratch {
    std::vector<GridCell*> cells;
    std::vector<Sight> sights;
    size_t sightsUsed = 0;
    std::vector<GridCell*> enemyCells;
    bool enemyCellsKnown = false;
    int openSearches = 0;
};
Scratch& scratch() {
    static Scratch s;
    return s;
}
const engine::ResetRegistration kReset{"Place finder scratch", engine::ResetScope::Process,
                                       [] { scratch() = Scratch{}; }};

void forget(Scratch& s) {
    s.sightsUsed = 0;
    s.enemyCellsKnown = false;
}

Sight& remembered(Scratch& s, GridCell& from, GridCell* lean, int angle, float direction, float distance) {
    for (size_t i = 0; i < s.sightsUsed; ++i) {
        Sight& k = s.sights[i];
        if (k.from == &from && k.lean == lean && k.angle == angle && k.direction == direction &&
            k.distance == distance)
            return k;
    }
    if (s.sightsUsed == s.sights.size()) s.sights.push_back(Sight{});
    Sight& k = s.sights[s.sightsUsed++];
    k.from = &from;
    k.lean = lean;
    k.angle = angle;
    k.direction = direction;
    k.distance = distance;
    FieldOfViewHelper::visibleCells(k.cells, from, lean, angle, direction, distance);
    k.sorted = k.cells;
    std::sort(k.sorted.begin(), k.sorted.end());
    return k;
}
}  // namespace

PlaceFinderScratch::Search::Search() {
    if (scratch().openSearches++ == 0) forget(scratch());
}

PlaceFinderScratch::Search::~Search() {
    if (--scratch().openSearches == 0) forget(scratch());
}

const std::vector<GridCell*>& PlaceFinderScratch::visible(GridCell& from, GridCell* lean, int angle,
                                                          float direction, float distance) {
    std::vector<GridCell*>& cells = scratch().cells;
    FieldOfViewHelper::visibleCells(cells, from, lean, angle, direction, distance);
    return cells;
}

bool PlaceFinderScratch::soldierSightShows(GridCell& from, GridCell* lean, int angle, float direction,
                                           float distance, const GridCell& cell) {
    Scratch& s = scratch();
    GridCell* wanted = const_cast<GridCell*>(&cell);
    if (s.openSearches == 0) {
        const std::vector<GridCell*>& seen = visible(from, lean, angle, direction, distance);
        return std::find(seen.begin(), seen.end(), wanted) != seen.end();
    }
    const std::vector<GridCell*>& sorted = remembered(s, from, lean, angle, direction, distance).sorted;
    return std::binary_search(sorted.begin(), sorted.end(), wanted);
}

const std::vector<GridCell*>& PlaceFinderScratch::enemyCells() {
    Scratch& s = scratch();
    if (s.openSearches > 0 && s.enemyCellsKnown) return s.enemyCells;
    s.enemyCells.clear();
    if (GameManager* gm = GameManager::m.get())
        for (const engine::Ref<EnemyCharacter>& ref : gm->enemyCharacters) {
            EnemyCharacter* other = ref.get();
            if (!other || other->isDead()) continue;
            // Enemies that chose before this one count where they will end the turn.
            const CharacterAI* ai = other->myAI.get();
            GridCell* where =
                ai && ai->endPlace && ai->endPlace->cell ? ai->endPlace->cell : other->MyGridCell();
            if (where) s.enemyCells.push_back(where);
        }
    s.enemyCellsKnown = s.openSearches > 0;
    return s.enemyCells;
}
