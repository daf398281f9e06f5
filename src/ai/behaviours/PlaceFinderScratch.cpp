#include "ai/behaviours/PlaceFinderScratch.h"

#include <algorithm>
#include <cstdint>

#include "ai/EnemyCharacter.h"
#include "ai/FieldOfViewHelper.h"
#include "combat/CharacterAI.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/ResetRegistry.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "grid/LineHelper.h"
#include "mission/GameManager.h"

namespace {
struct Sight {
    GridCell* from;
    int angle;
    float direction;
    float distance;
    std::vector<GridCell*> sorted;  // the cells seen, by address for membership tests
};
// The shots toward one cell: per grid cell (by index) 0 not yet known, 1 open, 2 blocked.
struct ShotsTo {
    const GridCell* to;
    std::vector<uint8_t> state;
};
struct Scratch {
    std::vector<GridCell*> cells;
    std::vector<Sight> sights;
    size_t sightsUsed = 0;
    std::vector<GridCell*> enemyCells;
    bool enemyCellsKnown = false;
    std::vector<PlaceFinderScratch::KnownSoldier> known;
    const EnemyCharacter* knownOf = nullptr;
    std::vector<ShotsTo> shots;
    size_t shotsUsed = 0;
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
    s.knownOf = nullptr;
    s.shotsUsed = 0;
}

// The lean cell follows from the cell and the heading, so those key the sight.
Sight& remembered(Scratch& s, GridCell& from, int angle, float direction, float distance) {
    for (size_t i = 0; i < s.sightsUsed; ++i) {
        Sight& k = s.sights[i];
        if (k.from == &from && k.angle == angle && k.direction == direction && k.distance == distance)
            return k;
    }
    if (s.sightsUsed == s.sights.size()) s.sights.push_back(Sight{});
    Sight& k = s.sights[s.sightsUsed++];
    GridCell* lean = from.cellLeaningIntoForCover(direction);
    k.from = &from;
    k.angle = angle;
    k.direction = direction;
    k.distance = distance;
    FieldOfViewHelper::visibleCells(k.sorted, from, lean, angle, direction, distance);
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

bool PlaceFinderScratch::soldierSightShows(GridCell& from, int angle, float direction, float distance,
                                           const GridCell& cell) {
    Scratch& s = scratch();
    GridCell* wanted = const_cast<GridCell*>(&cell);
    if (s.openSearches == 0) {
        const std::vector<GridCell*>& seen =
            visible(from, from.cellLeaningIntoForCover(direction), angle, direction, distance);
        return std::find(seen.begin(), seen.end(), wanted) != seen.end();
    }
    const std::vector<GridCell*>& sorted = remembered(s, from, angle, direction, distance).sorted;
    return std::binary_search(sorted.begin(), sorted.end(), wanted);
}

bool PlaceFinderScratch::shotBlocked(const GridCell& from, const GridCell& to) {
    Scratch& s = scratch();
    GridManager* manager = GridManager::gridManager.get();
    if (s.openSearches == 0 || !manager || !manager->hasGrid()) return LineHelper::shotBlocked(from, to);
    const GridManager::Grid& grid = manager->grid();
    if (!grid.contains(from.xCoordinate, from.zCoordinate) ||
        grid.get(from.xCoordinate, from.zCoordinate) != &from)
        return LineHelper::shotBlocked(from, to);
    ShotsTo* shots = nullptr;
    for (size_t i = 0; i < s.shotsUsed && !shots; ++i)
        if (s.shots[i].to == &to) shots = &s.shots[i];
    if (!shots) {
        if (s.shotsUsed == s.shots.size()) s.shots.push_back(ShotsTo{});
        shots = &s.shots[s.shotsUsed++];
        shots->to = &to;
        shots->state.assign(size_t(grid.cellsWide) * size_t(grid.cellsLong), 0);
    }
    uint8_t& known =
        shots->state[size_t(from.xCoordinate) + size_t(from.zCoordinate) * size_t(grid.cellsWide)];
    if (known == 0) known = LineHelper::shotBlocked(from, to) ? 2 : 1;
    return known == 2;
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

const std::vector<PlaceFinderScratch::KnownSoldier>& PlaceFinderScratch::knownSoldiers(
    const EnemyCharacter& enemy) {
    Scratch& s = scratch();
    if (s.openSearches > 0 && s.knownOf == &enemy) return s.known;
    s.known.clear();
    for (const EnemyCharacter::SoldierKnowledge& entry : enemy.knowledge.knownPlayerSoldiers) {
        const PlayerCharacter* pc = entry.soldier.get();
        if (!pc || pc->isOutOfTheGame()) continue;
        if (GridCell* believed = entry.believedCell()) s.known.push_back({&entry, believed});
    }
    s.knownOf = s.openSearches > 0 ? &enemy : nullptr;
    return s.known;
}
