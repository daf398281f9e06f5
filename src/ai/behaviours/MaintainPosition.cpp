/*
 * Yields a move along a path of one place, the enemy's present cell and view direction, so it ends
 * where it starts.
 */
#include "ai/behaviours/MaintainPosition.h"

#include "ai/EnemyCharacter.h"
#include "ai/controllers/MoveAlongCurvedPathAI.h"
#include "grid/CharacterPlacementPath.h"

std::unique_ptr<CharacterAI> MaintainPosition::aiToApply() {
    auto path = std::make_shared<CharacterPlacementPath>();
    path->AddPlace(
        std::make_shared<CharacterPlacement>(character->MyGridCell(), character->sight.directionOfView));
    return character->moveAlong(path);
}
