/*
 * Builds unranked lists of places an enemy could move to. Each search walks the reachable cells,
 * drops those the enemy may not go to, and keeps the rest by a test for cover, hiding or a flank.
 * The fall-back and advance lists run a cover list through byMeanDistance. Apart from plain half
 * cover, which reads the soldiers' aims from the game manager, the lists need the enemy's
 * behaviorKnowledge and come back empty without it, so the summary has to be refreshed first.
 */
#include "ai/behaviours/EnemyPlaceFinder.h"

#include <algorithm>

#include "ai/EnemyCharacter.h"
#include "ai/behaviours/BehaviorKnowledge.h"
#include "ai/behaviours/PlaceFinderScratch.h"
#include "combat/PlayerCharacter.h"
#include "grid/GridCell.h"
#include "grid/GridCell_cover.h"
#include "grid/LineHelper.h"
#include "mission/GameManager.h"

std::vector<CharacterPlacement> EnemyPlaceFinder::halfCoverWithinRange(EnemyCharacter& enemy,
                                                                       float moveDistance) {
    std::vector<CharacterPlacement> found;
    GameManager* gm = GameManager::m.get();
    GridCell* own = enemy.MyGridCell();
    if (!gm || !own) return found;
    std::vector<GridCell*> engaged;
    for (const engine::Ref<PlayerCharacter>& ref : gm->playerCharacters) {
        PlayerCharacter* pc = ref.get();
        if (!pc || pc->isOutOfTheGame() || !pc->MyGridCell()) continue;
        // Engaged means that either one is shooting at the other, so a soldier aiming at this
        // enemy counts even when it aims at someone else.
        if (pc->aim.personShootingAt.get() == &enemy || enemy.aim.personShootingAt.get() == pc)
            engaged.push_back(pc->MyGridCell());
    }
    PlaceFinderScratch::Search search;
    for (GridCell* c : PlaceFinderScratch::reachable(*own, moveDistance)) {
        if (!enemy.allowedToGoToCell(*c)) continue;
        for (GridCell* from : engaged)
            if (PlaceFinderScratch::hasHalfCoverFrom(*c, *from)) {
                // The placement faces the first engaged soldier the cell has half cover from, and
                // the break keeps each reachable cell to one placement. With nobody engaged the
                // list stays empty.
                found.emplace_back(c, c->angleToFaceCell(*from));
                break;
            }
    }
    return found;
}

std::vector<CharacterPlacement> EnemyPlaceFinder::fullCoverWithinRange(EnemyCharacter& enemy,
                                                                       float moveDistance) {
    std::vector<CharacterPlacement> found;
    GridCell* own = enemy.MyGridCell();
    if (!own || !enemy.behaviorKnowledge) return found;
    const std::vector<Character*>& engaged = enemy.behaviorKnowledge->guysEngagedWith;
    for (GridCell* c : PlaceFinderScratch::reachable(*own, moveDistance)) {
        if (!enemy.allowedToGoToCell(*c)) continue;
        // There is no break here: a cell with full cover from two engaged soldiers is listed
        // twice, once facing each of them. Callers must not take the cells to be unique.
        for (Character* guy : engaged) {
            GridCell* his = guy->MyGridCell();
            if (his && c->hasFullCoverFromCharacter(enemy, *guy))
                found.emplace_back(c, c->angleToFaceCell(*his));
        }
    }
    return found;
}

std::vector<CharacterPlacement> EnemyPlaceFinder::byMeanDistance(EnemyCharacter& enemy,
                                                                 const std::vector<CharacterPlacement>& from,
                                                                 bool fallBack) {
    std::vector<CharacterPlacement> kept;
    GridCell* own = enemy.MyGridCell();
    if (!own || !enemy.behaviorKnowledge) return kept;
    std::vector<GridCell*> cells;
    for (Character* guy : enemy.behaviorKnowledge->guysEngagedWith)
        if (GridCell* c = guy->MyGridCell()) cells.push_back(c);
    // Without a cell to measure to there is nothing to compare, and the mean below would divide by
    // zero.
    if (cells.empty()) return kept;
    auto mean = [&](const GridCell& at) {
        float sum = 0;
        for (GridCell* c : cells) sum += GridCell::LinearDistanceBetweenCells(at, *c);
        return sum / float(cells.size());
    };
    const float current = mean(*own);
    for (const CharacterPlacement& p : from) {
        const float m = mean(*p.cell);
        // The margin is strict. With engaged soldiers 4 and 8 cells away the enemy's own mean is
        // 6, so falling back keeps means above 7.5 and advancing keeps those below 4.5; a mean of
        // exactly 7.5 is dropped. Each placement must have a cell.
        if (fallBack ? m > current + 1.5f : m < current - 1.5f) kept.push_back(p);
    }
    return kept;
}

std::vector<CharacterPlacement> EnemyPlaceFinder::fullCoverFallBackWithinRange(EnemyCharacter& enemy,
                                                                               float d) {
    return byMeanDistance(enemy, fullCoverWithinRange(enemy, d), true);
}
// Two sources meet here: the cells come from the aims at this moment, the distances from the
// engaged list in behaviorKnowledge. If either has nobody, the result is empty.
std::vector<CharacterPlacement> EnemyPlaceFinder::halfCoverFallBackWithinRange(EnemyCharacter& enemy,
                                                                               float d) {
    return byMeanDistance(enemy, halfCoverWithinRange(enemy, d), true);
}
std::vector<CharacterPlacement> EnemyPlaceFinder::fullCoverAdvanceWithinRange(EnemyCharacter& enemy,
                                                                              float d) {
    return byMeanDistance(enemy, fullCoverWithinRange(enemy, d), false);
}
std::vector<CharacterPlacement> EnemyPlaceFinder::halfCoverAdvanceWithinRange(EnemyCharacter& enemy,
                                                                              float d) {
    return byMeanDistance(enemy, halfCoverWithinRange(enemy, d), false);
}

std::vector<GridCell*> EnemyPlaceFinder::hiddenWithinRange(EnemyCharacter& enemy, float moveDistance) {
    std::vector<GridCell*> found;
    GridCell* own = enemy.MyGridCell();
    if (!own || !enemy.behaviorKnowledge) return found;
    const std::vector<GridCell*>& opposing = enemy.behaviorKnowledge->opposingCells;
    for (GridCell* c : PlaceFinderScratch::reachable(*own, moveDistance)) {
        if (!enemy.allowedToGoToCell(*c)) continue;
        // The line is tested from the opposing cell toward the candidate, and the test stops at
        // the first opposing cell that has a clear one.
        const bool hidden = std::all_of(opposing.begin(), opposing.end(),
                                        [&](GridCell* o) { return LineHelper::shotBlocked(*o, *c); });
        if (hidden) found.push_back(c);
    }
    return found;
}

std::vector<CharacterPlacement> EnemyPlaceFinder::outOfSightWithinRange(EnemyCharacter& enemy,
                                                                        float moveDistance) {
    std::vector<CharacterPlacement> found;
    // Held open across the loop, so that what is worked out while choosing one cell's facing can
    // serve the next. The facing search opens a search of its own inside this one.
    PlaceFinderScratch::Search search;
    for (GridCell* c : hiddenWithinRange(enemy, moveDistance))
        found.emplace_back(c, bestWayToLookFromCell(enemy, *c, true));
    return found;
}

std::vector<CharacterPlacement> EnemyPlaceFinder::flanking(EnemyCharacter& enemy, float moveDistance,
                                                           bool fromCover) {
    std::vector<CharacterPlacement> found;
    GridCell* own = enemy.MyGridCell();
    if (!own || !enemy.behaviorKnowledge) return found;
    const std::vector<GridCell*>& opposing = enemy.behaviorKnowledge->opposingCells;
    // A flank needs a target, so the walk over the reachable cells is skipped when no opposing
    // cell is known.
    if (opposing.empty()) return found;
    PlaceFinderScratch::Search search;
    for (GridCell* c : PlaceFinderScratch::reachable(*own, moveDistance)) {
        if (!enemy.allowedToGoToCell(*c)) continue;
        // Made once per cell, then asked for a different heading for each opposing cell.
        const LeanLookup leans(*c);
        for (GridCell* o : opposing) {
            const float h = angleToFaceCell(*c, *o);
            GridCell* lean = leans.standing(h);
            // GridCell::flanksCell, with the shot and the cover remembered.
            GridCell& from = lean ? *lean : *c;
            // A flank needs a clear line from the look-out and a target without half cover against
            // it. If the cell offers a lean toward the target, the lean alone is judged, even when
            // the cell itself would have passed.
            if (PlaceFinderScratch::shotBlocked(from, *o) ||
                PlaceFinderScratch::towardHasHalfCoverFrom(from, *o))
                continue;
            // Leaning counts as having cover, so only a cell without a lean must show half cover
            // from the target.
            if (fromCover && !lean && !PlaceFinderScratch::hasHalfCoverFrom(*c, *o)) continue;
            // The enemy is placed on the cell itself, not on its lean. The first opposing cell
            // flanked, in list order, sets the facing and ends the search for this cell.
            found.emplace_back(c, h);
            break;
        }
    }
    return found;
}

std::vector<CharacterPlacement> EnemyPlaceFinder::flankingWithinRange(EnemyCharacter& enemy,
                                                                      float moveDistance) {
    return flanking(enemy, moveDistance, false);
}

std::vector<CharacterPlacement> EnemyPlaceFinder::flankingWithCoverWithinRange(EnemyCharacter& enemy,
                                                                               float moveDistance) {
    return flanking(enemy, moveDistance, true);
}
