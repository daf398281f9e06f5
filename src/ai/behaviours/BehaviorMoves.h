#pragma once
#include <memory>
#include <vector>

#include "grid/CharacterPlacement.h"

class CharacterAI;
class CharacterPlacementPath;
class EnemyCharacter;
class GridCell;

// What the move behaviours share: the count of fellow enemies backing this one up, the two ways of
// choosing among candidates, and the build of the move to the chosen placement.
class BehaviorMoves {
public:
    // 1 for the enemy, plus every other enemy shooting at one of its engaged soldiers, or turning to face
    // someone while shooting at no one.
    static int supportCount(const EnemyCharacter& enemy);
    static int engagedCount(const EnemyCharacter& enemy);
    // The candidate nearest the enemy's cell; the first wins ties. None for an empty list.
    static const CharacterPlacement* nearest(const EnemyCharacter& enemy,
                                             const std::vector<CharacterPlacement>& from);
    static GridCell* nearest(const EnemyCharacter& enemy, const std::vector<GridCell*>& from);
    // Of the candidates after the first (whose straight distance is the bound to beat), the one whose path
    // is the shortest, keeping away from active soldiers by 2 cells; fills `path`.
    static const CharacterPlacement* shortestPath(EnemyCharacter& enemy,
                                                  const std::vector<CharacterPlacement>& from,
                                                  std::shared_ptr<CharacterPlacementPath>& path);
    // The move to the placement, arriving with its facing; with `lookAlongTheWay` the middle of a longer path
    // gets a facing too. None without a path.
    static std::unique_ptr<CharacterAI> moveTo(EnemyCharacter& enemy, const CharacterPlacement& to,
                                               std::shared_ptr<CharacterPlacementPath> path = nullptr,
                                               bool lookAlongTheWay = false);
};
