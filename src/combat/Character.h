#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class CharacterAI;
class GridCell;

// A combatant on the grid: the base of soldiers and enemies. This holds the grid placement, the view cone and
// the condition that the grid, sight and path code read; the combat rules add the rest.
class Character : public engine::Component {
public:
    enum class alignment : int32_t { player = 0, enemy = 1, hostage = 2 };
    enum class condition : int32_t { good = 0, dead = 1, dbno = 2, permadead = 3 };

    float timeDeadFor = 0;
    bool isPooled = false;
    int32_t angleOfView = 30;
    int32_t rigidVisionConeAngle = 10;
    float directionOfMove = 0;
    float directionOfView = 0;
    float desiredDirectionOfView = 0;
    float maxVisionDistance = 50;
    int32_t gridX = 0;
    int32_t gridZ = 0;
    GridCell* cellLeaningInto = nullptr;
    bool isCrouching = false;
    bool isLeaning = false;
    bool isLeaningLeft = false;
    bool isCrouchLeaning = false;
    bool isGhost = false;
    condition myCondition = condition::good;
    alignment myAlignment = alignment::player;
    // The controller acting for the character this turn, else none.
    engine::Ref<CharacterAI> myAI;
    std::vector<GridCell*> visibleCells;
    engine::Ref<Character> personShootingAt;
    bool isHidden = false;
    engine::Ref<engine::Object> virtuaMan;
    bool rotatingToFaceGuy = false;
    int32_t inabilityToMove = 0;
    GridCell* cellRotatingToFace = nullptr;
    bool observedDoorChange = false;

    virtual GridCell* MyGridCell() const;
    virtual void onNewCell(GridCell& cell);

    bool isDead() const { return isPooled || myCondition == condition::dead; }
    bool canBeRevived() const { return myCondition == condition::dead || myCondition == condition::dbno; }
    bool isEnemy() const { return myAlignment == alignment::enemy; }
    bool isPlayer() const { return myAlignment == alignment::player; }
    bool cannotMove() const;
    bool canSeeTargetCell(GridCell& target);

    // Grid placement through the virtual body: leaves the old cell's occupants, joins the new cell's.
    void setupGridCoordinates();
    void placeOnCell(GridCell& cell);

    void showMe() { isHidden = false; }
    void hideMe() { isHidden = true; }

protected:
    void OnDestroy() override;

private:
    void leaveCell();
    engine::Vector3 virtualBodyPosition() const;
};
