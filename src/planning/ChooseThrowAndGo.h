#pragma once
#include <memory>

#include "engine/core/Handle.h"
#include "planning/Choice.h"

class ChooseThrownLocation;
class ChooseWaypointPath;
class GridCell;
class PlayerCharacter;
class Tactic;

// The tool of the throw-and-go order: first the grenade's target (the thrown-location tool), then, as soon
// as the finger lifts off a new target, the move that follows the throw (the waypoint tool, limited to 3 s
// of movement with its tick marks counted from second 2). Undo walks back through both steps.
class ChooseThrowAndGo : public Choice {
public:
    static constexpr float moveTime = 3;
    static constexpr int32_t tickMarkStart = 2;

    ChooseThrowAndGo(PlayerCharacter& soldier, float throwDistance);
    ChooseThrowAndGo(PlayerCharacter& soldier, float throwDistance, GridCell* secondWaypointCell,
                     float secondRotation);
    // Re-planning: the old throw target and the old path are offered again.
    explicit ChooseThrowAndGo(ChooseThrowAndGo& oldChoice);

    std::shared_ptr<ChooseWaypointPath> choosePath;
    std::shared_ptr<ChooseThrownLocation> chooseThrow;
    bool choosingForMove = false;
    GridCell* cellThrowingTo = nullptr;
    engine::Ref<PlayerCharacter> activeCharacter;

    // The order makes itself the owner of this tool and of both steps.
    void ownedBy(Tactic& order);

    void initialize() override;
    void checkChoice() override;
    void choiceConfirmed(bool confirmAudio) override;
    void choiceCanceled() override;
    bool legalToConfirm() override;

    void switchToMoveChoice();
    void switchToGrenadeChoice();
    void undo();
};
