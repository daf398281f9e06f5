#include "ai/behaviours/EnemyPlaceFinder.h"

#include <algorithm>

#include "ai/EnemyCharacter.h"
#include "ai/behaviours/BehaviorKnowledge.h"
#include "combat/PlayerCharacter.h"
#include "grid/GridCell.h"
#include "mission/GameManager.h"

CharacterPlacement EnemyPlaceFinder::idealSpotAwayFromCell(EnemyCharacter& enemy, float moveDistance,
                                                           GridCell& cellAvoiding, float howFarMax) {
    GridCell* own = enemy.MyGridCell();
    if (!own) return CharacterPlacement(nullptr, enemy.directionOfView);
    GridCell* best = own;
    float bestDist = GridCell::LinearDistanceBetweenCells(*own, cellAvoiding);
    for (GridCell* c : own->reachableCells(std::min(howFarMax, moveDistance))) {
        if (!enemy.allowedToGoToCell(*c)) continue;
        const float d = GridCell::LinearDistanceBetweenCells(*c, cellAvoiding);
        if (d <= bestDist) continue;
        best = c;
        bestDist = d;
        if (d >= howFarMax) break;
    }
    best->claim();
    return CharacterPlacement(best, own->angleToFaceCell(*best));
}

CharacterPlacement EnemyPlaceFinder::idealCoverOutOfSuppression(EnemyCharacter& enemy, float moveDistance) {
    GridCell* own = enemy.MyGridCell();
    GridCell* best = own;
    float bestRating = -100;
    if (own)
        for (GridCell* c : own->reachableCells(moveDistance)) {
            if (!enemy.allowedToGoToCell(*c)) continue;
            int cover = 0;
            for (GridCell* n : c->GetDirectlyAdjacentCells())
                cover += n->isFullCover() ? 2 : (n->isHalfCover() || n->isThreeQuartersCover()) ? 1 : 0;
            if (cover == 0) continue;
            const float rating = 3.0f * float(cover) - GridCell::LinearDistanceBetweenCells(*own, *c);
            if (rating > bestRating) {
                bestRating = rating;
                best = c;
            }
        }
    return CharacterPlacement(best, enemy.directionOfView);
}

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
        if (pc->personShootingAt.get() == &enemy || enemy.personShootingAt.get() == pc)
            engaged.push_back(pc->MyGridCell());
    }
    for (GridCell* c : own->reachableCells(moveDistance)) {
        if (!enemy.allowedToGoToCell(*c)) continue;
        for (GridCell* from : engaged)
            if (c->hasHalfCoverFromCell(*from)) {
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
    for (GridCell* c : own->reachableCells(moveDistance)) {
        if (!enemy.allowedToGoToCell(*c)) continue;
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
    if (cells.empty()) return kept;
    auto mean = [&](const GridCell& at) {
        float sum = 0;
        for (GridCell* c : cells) sum += GridCell::LinearDistanceBetweenCells(at, *c);
        return sum / float(cells.size());
    };
    const float current = mean(*own);
    for (const CharacterPlacement& p : from) {
        const float m = mean(*p.cell);
        if (fallBack ? m > current + 1.5f : m < current - 1.5f) kept.push_back(p);
    }
    return kept;
}

std::vector<CharacterPlacement> EnemyPlaceFinder::fullCoverFallBackWithinRange(EnemyCharacter& enemy,
                                                                               float d) {
    return byMeanDistance(enemy, fullCoverWithinRange(enemy, d), true);
}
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
