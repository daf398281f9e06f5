/*
 * Chooses where an enemy should go next and which way it faces there. Each finder starts with the
 * enemy's own cell as the best so far, walks the cells PlaceFinderScratch::reachable lists, skips
 * those the enemy may not enter and keeps the winner by its own measure: a CellRating, a distance,
 * nearby cover or evaluateFightingPosition. An enemy without a cell gets a placement with a null
 * cell and its present view direction. All finders but idealCoverOutOfSuppression claim the cell
 * their search chose, and some searches give up claimed cells, so the order in which enemies ask
 * can change the result.
 */
#include <algorithm>

#include "ai/EnemyCharacter.h"
#include "ai/behaviours/BehaviorKnowledge.h"
#include "ai/behaviours/CellRating.h"
#include "ai/behaviours/EnemyPlaceFinder.h"
#include "ai/behaviours/PlaceFinderScratch.h"
#include "combat/PlayerCharacter.h"
#include "grid/GridCell.h"
#include "grid/LineHelper.h"

// The highest rating need not win once a claimed cell was best: with a claimed own cell at 50,
// then free cells at 20 and 30, the 20 replaces the 50 and the 30 is returned.
CharacterPlacement EnemyPlaceFinder::idealSpotWithinRange(EnemyCharacter& enemy, float moveDistance) {
    GridCell* own = enemy.MyGridCell();
    if (!own) return CharacterPlacement(nullptr, enemy.sight.directionOfView);
    const CellRating rate(enemy);
    GridCell* best = own;
    float bestRating = rate.evaluate(*own);
    // Rating claims nothing, so whether the best is claimed changes only with the best.
    bool bestClaimed = own->isClaimed();
    for (GridCell* c : PlaceFinderScratch::reachable(*own, moveDistance)) {
        if (!enemy.allowedToGoToCell(*c)) continue;
        const float rating = rate.evaluate(*c);
        // A claimed best is given up for the next allowed cell, whatever it rates.
        if (rating > bestRating || bestClaimed) {
            best = c;
            bestRating = rating;
            bestClaimed = c->isClaimed();
        }
    }
    const float facing = bestWayToLookFromCell(enemy, *best, true);
    best->claim();
    return CharacterPlacement(best, facing);
}

CharacterPlacement EnemyPlaceFinder::idealSpotAwayFromCell(EnemyCharacter& enemy, float moveDistance,
                                                           GridCell& cellAvoiding, float howFarMax) {
    GridCell* own = enemy.MyGridCell();
    if (!own) return CharacterPlacement(nullptr, enemy.sight.directionOfView);
    GridCell* best = own;
    float bestDist = GridCell::LinearDistanceBetweenCells(*own, cellAvoiding);
    for (GridCell* c : PlaceFinderScratch::reachable(*own, std::min(howFarMax, moveDistance))) {
        if (!enemy.allowedToGoToCell(*c)) continue;
        const float d = GridCell::LinearDistanceBetweenCells(*c, cellAvoiding);
        if (d <= bestDist) continue;
        best = c;
        bestDist = d;
        // howFarMax limits the search and is also far enough to stop it: with 5, a cell 5.4 from
        // cellAvoiding ends the loop even if a later one lies at 7.
        if (d >= howFarMax) break;
    }
    best->claim();
    return CharacterPlacement(best, own->angleToFaceCell(*best));
}

CharacterPlacement EnemyPlaceFinder::idealCoverOutOfSuppression(EnemyCharacter& enemy, float moveDistance) {
    GridCell* own = enemy.MyGridCell();
    if (!own) return CharacterPlacement(nullptr, enemy.sight.directionOfView);
    GridCell* best = own;
    // Low enough that the first covered cell at any ordinary distance replaces the own cell, which
    // is returned only when no such cell turns up.
    float bestRating = -100;
    for (GridCell* c : PlaceFinderScratch::reachable(*own, moveDistance)) {
        if (!enemy.allowedToGoToCell(*c)) continue;
        int cover = 0;
        for (GridCell* n : {c->upCell(), c->downCell(), c->leftCell(), c->rightCell()})
            if (n) cover += n->isFullCover() ? 2 : (n->isHalfCover() || n->isThreeQuartersCover()) ? 1 : 0;
        if (cover == 0) continue;
        // One full and one half cover beside a cell make 3 points, so at distance 4 it rates 9 - 4
        // = 5 and beats a lone half cover at distance 1, which rates 2.
        const float rating = 3.0f * float(cover) - GridCell::LinearDistanceBetweenCells(*own, *c);
        if (rating > bestRating) {
            bestRating = rating;
            best = c;
        }
    }
    PlaceFinderScratch::Search search;
    return CharacterPlacement(best, bestWayToLookFromCell(enemy, *best, true));
}

CharacterPlacement EnemyPlaceFinder::spotWithinRangeClosestToPlayer(EnemyCharacter& enemy,
                                                                    PlayerCharacter& player,
                                                                    float moveDistance) {
    GridCell* own = enemy.MyGridCell();
    GridCell* his = player.MyGridCell();
    if (!own || !his) return CharacterPlacement(own, enemy.sight.directionOfView);
    const CellRating rate(enemy);
    // An enemy outside any room that has an entry door is searched for from that door, so
    // moveDistance counts from there, while the distance to beat is still the own cell's.
    GridCell* from = !own->MyRoom() && enemy.place.entryDoor ? enemy.place.entryDoor : own;
    GridCell* best = own;
    float bestDist = GridCell::LinearDistanceBetweenCells(*own, *his);
    float bestRating = 0;
    // bestRating holds the best cell's rating only while this is true. If a cell at 3 replaces a
    // best at 5, the flag is cleared; a second cell at 3 then has both rated, and a third at 3
    // rates only itself.
    bool rated = false;
    for (GridCell* c : PlaceFinderScratch::reachable(*from, moveDistance)) {
        if (!enemy.allowedToGoToCell(*c)) continue;
        const float d = GridCell::LinearDistanceBetweenCells(*c, *his);
        // A claimed best gives way even to a farther cell, so bestDist can grow during the loop.
        bool take = d < bestDist || best->isClaimed();
        if (!take && d == bestDist) {
            // Equally near: the better-rated cell wins (the best's rating is worked out once, on demand).
            if (!rated) bestRating = rate.evaluate(*best);
            rated = true;
            const float r = rate.evaluate(*c);
            if (r > bestRating) {
                take = true;
                bestRating = r;
            }
        } else if (take) {
            rated = false;
        }
        if (take) {
            best = c;
            bestDist = d;
        }
    }
    const float facing = bestWayToLookFromCell(enemy, *best, true);
    best->claim();
    return CharacterPlacement(best, facing);
}

CharacterPlacement EnemyPlaceFinder::findFightingPosWithinRange(EnemyCharacter& enemy, float moveDistance) {
    GridCell* own = enemy.MyGridCell();
    if (!own) return CharacterPlacement(nullptr, enemy.sight.directionOfView);
    static const std::vector<Character*> kNobody;
    const std::vector<Character*>& engaged =
        enemy.behaviorKnowledge ? enemy.behaviorKnowledge->guysEngagedWith : kNobody;
    // Opened before reachable is called: within a search the list is kept until the search closes,
    // whereas outside one it sits in a single shared buffer that the next reachable call
    // overwrites.
    PlaceFinderScratch::Search search;
    GridCell* best = own;
    float bestRating = evaluateFightingPosition(enemy, *own, engaged);
    for (GridCell* c : PlaceFinderScratch::reachable(*own, moveDistance)) {
        if (!enemy.allowedToGoToCell(*c)) continue;
        const float rating = evaluateFightingPosition(enemy, *c, engaged);
        if (rating > bestRating || best->isClaimed()) {
            best = c;
            bestRating = rating;
        }
    }
    const float facing = bestWayToLookFromCell(enemy, *best, true);
    best->claim();
    return CharacterPlacement(best, facing);
}

float EnemyPlaceFinder::evaluateFightingPosition(EnemyCharacter& enemy, GridCell& cell,
                                                 const std::vector<Character*>& guysEngagedWith) {
    const EnemyCharacter::OutOfCoverPreferences& w = *enemy.outOfCoverPrefs;
    float rating = 100;
    // Stays at 1000 when no engaged soldier has a cell. Each candidate then gets the same distance
    // term, for example 500 at a weight of 0.5, so the ranking does not shift.
    float nearest = 1000;
    for (Character* guy : guysEngagedWith) {
        GridCell* hisCell = guy ? guy->MyGridCell() : nullptr;
        if (!hisCell) continue;
        // A leaning opponent is measured from the cell he leans into for the shot, our cover and
        // the distance, but the flank test below uses the cell he stands in.
        GridCell& origin =
            guy->body.isLeaning && guy->sight.cellLeaningInto ? *guy->sight.cellLeaningInto : *hisCell;
        if (LineHelper::shotBlocked(origin, cell)) {
            rating += w.outOfSightWeight;
        } else {
            if (cell.hasHalfCoverFromCell(origin)) rating += w.coverFromOpponentsWeight;
            if (!hisCell->hasHalfCoverFromCell(cell)) rating += w.flanksOpponentWeight;
        }
        nearest = std::min(nearest, GridCell::LinearDistanceBetweenCells(origin, cell));
    }
    rating += nearest * w.distanceFromOpponentsWeight;
    if (GridCell* own = enemy.MyGridCell())
        rating += GridCell::LinearDistanceBetweenCells(*own, cell) * w.distanceFromCurrentSpotWeight;
    for (GridCell* n : {cell.upCell(), cell.downCell(), cell.leftCell(), cell.rightCell(), cell.upLeftCell(),
                        cell.upRightCell(), cell.downLeftCell(), cell.downRightCell()}) {
        if (!n) continue;
        if (n->isFullCover())
            rating += w.nextToFullCoverWeight;
        else if (n->isHalfCover() || n->isThreeQuartersCover())
            rating += w.nextToHalfCoverWeight;
    }
    return rating + rateFuzziness(enemy);
}
