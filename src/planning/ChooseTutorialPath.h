#pragma once
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "planning/ChooseWaypointPath.h"
#include "planning/TutorialPathSettings.h"

// The tool of the tutorial's scripted moves: a waypoint tool that accepts only the move the script asks
// for: one goal cell, a facing within 30 degrees of the goal's, and where asked a waypoint on a given cell
// on the way with its own facing. What it shows the player (the texts, the guide markers and the pointing
// finger) it keeps for the tutorial's director and HUD to show.
class ChooseTutorialPath : public ChooseWaypointPath {
public:
    using TutorialPathSettings = ::TutorialPathSettings;

    // How the HUD's pointing finger moves.
    enum class FingerMovement : int32_t { None = 0, Hover = 4, Orbit = 5 };
    // A guide marker parked out of sight.
    static constexpr engine::Vector3 hiddenMarker{0, 500, 0};
    static constexpr float tutorialSnapDistance = 2;
    static constexpr float facingTolerance = 30;

    ChooseTutorialPath(PlayerCharacter& soldier, TutorialPathSettings settings);
    ChooseTutorialPath(PlayerCharacter& soldier, TutorialPathSettings settings, GridCell* secondWaypointCell,
                       float secondRotation);

    TutorialPathSettings tps;
    bool waitingForMidRotation = false;
    bool doneChoosing = false;

    // What the tool asks the director (when there is one) to show: the last text (a key of the string
    // tables) and whether the scripted move is done.
    std::string shownText;
    int32_t textsAsked = 0;
    bool directorToldDone = false;
    // The director's markers: the ghost showing a wanted facing and the ring around a wanted cell.
    engine::Vector3 ghostPosition = hiddenMarker;
    engine::Vector3 ghostEulerAngles;
    engine::Vector3 cellRadiusPosition = hiddenMarker;
    // The HUD's pointing finger.
    FingerMovement fingerMovement = FingerMovement::None;
    engine::Vector3 fingerWorldPosition;

    // The script's allowed cells: only the goal cell.
    std::vector<GridCell*> TutorialAllowedCells();

    // Lays the scripted move at once, as the pointer leaves it when the player does what is asked: the goal
    // with its facing, then the step on the way with its own, and the move is done. False, with the plan
    // left as far as it got, when the level does not allow it (the goal is taken or off the grid, or the
    // step on the way is not on the route to the goal). For a player without a pointer (the headless one).
    bool LayScriptedMove();

    void initialize() override;
    void checkChoice() override;
    void choiceConfirmed(bool confirmAudio) override;
    void resetAllowedCells() override;
    void startRotation() override;
    void endRotation() override;

private:
    // One planning frame's input, once the move is not yet done.
    void frameWork();
    // Puts the director's ghost and ring and the HUD's finger where this tool wants them.
    void showMarkers() const;
    GridCell* goalGridCell() const;
    GridCell* midLineCell() const;
    // The cell under the pointer with the script's snapping; none when the touch is ignored.
    GridCell* tutorialPointedCell() const;
    void pressFrame();
    void releaseFrame();
    void addTutorialWaypoint(GridCell* cell);
    void startGoalFacingChoice();
    void showWantedFacing(const GridCell& cell, float facing);
    void moveDone();
    void setText(const std::string& key);
    int soldierIndex() const;
    int tutorialTurn() const;
    // A soldier still standing, without an order, is on the cell.
    bool standingUnorderedSoldierOn(const GridCell& cell) const;
};
