#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "planning/CellMarkers.h"
#include "planning/Choice.h"

class Grenade;
class GridCell;
class PlayerCharacter;

// Where a grenade lands and how the thrower gets it there: from his own cell, or leaning out of cover,
// and which of the doors beside him he opens first.
struct ThrowSolution {
    GridCell* cellToLeanTo = nullptr;
    float angleToThrow = 0;
    GridCell* doorNeedToOpen = nullptr;
};

// What a grenade tool shows: the grenade over the picked cell with its fuse label, and the blast ring.
struct GrenadeMarker {
    // Exists between the tool's first initialise and its confirm or cancel; pooled by type name.
    bool exists = false;
    std::string prefabName;
    bool shown = false;
    engine::Vector3 position;
    engine::Vector3 eulerAngles;
    bool timerShown = false;
    // What the fuse label reads, in seconds.
    float fuseSeconds = 2;
    // Which of the view's grenade marks shows it (the two-grenade tool has two).
    int slot = 0;
    void showAt(const GridCell& cell);
    void hide();
    void spin(float degrees);
    // Back to none, the view's mark hidden.
    void reset();
    // Tells the view what shows.
    void publish() const;
};
struct BlastRing {
    bool shown = false;
    float startSize = 0;
    engine::Vector3 position;
    // Sized by the grenade's outer radius (twice it, held to 2..12) and placed over the cell.
    void showAt(const GridCell& cell, const Grenade* grenade);
    void moveTo(const GridCell& cell);
    void hide();
    void publish() const;
};

// The tool of the grenade order: the cell the soldier throws a frag or flashbang at, among the cells in his
// throw range. While it plans, the closed doors beside the thrower stand open in the grid so that he may aim
// through them; confirm and cancel shut them again.
class ChooseThrownLocation : public Choice {
public:
    static constexpr float snapDistance = 1.5f;
    static constexpr float spinPerSecond = 150;

    ChooseThrownLocation(PlayerCharacter& thrower, float throwDistance, bool isFlash);
    // Re-planning: the old target is offered again.
    ChooseThrownLocation(PlayerCharacter& thrower, float throwDistance, GridCell* target, bool isFlash);

    engine::Ref<PlayerCharacter> activeCharacter;
    float maxThrowDistance = 10;
    std::vector<GridCell*> allowedCells;
    std::vector<GridCell*> doorsOpened;
    // The cells whose "AllowedGrenadeCell" markers show.
    CellMarkers allowedMoveIndicators{CellMarkers::AllowedMove};
    GrenadeMarker grenadeModel;
    BlastRing blastRing;
    GridCell* cellToThrowTo = nullptr;
    GridCell* doorNeedToOpen = nullptr;
    GridCell* cellToLeanTo = nullptr;
    float angleToThrow = 0;
    bool isFlash = false;

    void initialize() override;
    void checkChoice() override;
    void choiceConfirmed(bool confirmAudio) override;
    void choiceCanceled() override;
    bool legalToConfirm() override { return cellToThrowTo != nullptr; }

    void unselectLocation();
    // Gives back the claim this tool's confirm made (a copy of the order re-plans the soldier).
    void releaseClaim();
    void clearOutAllowedCells();

    // Shared with the two-grenade tool.
    // Opens the closed (locked, closed or wedged) doors of the 3 x 3 block around the cell, in block order,
    // remembering which were wedged; answers them.
    static std::vector<GridCell*> openAdjacentDoors(GridCell& thrower);
    // Shuts a held door again if it is still open: wedged when it was wedged, else closed.
    static void putBack(GridCell& door);
    // Every direction from the own cell within the distance.
    static std::vector<GridCell*> visibleFromOwnCell(GridCell& own, float distance);
    // Puts the held doors back one by one in order; the first whose closing hides the target from `seen`
    // is the door to open.
    static GridCell* doorToOpen(GridCell& target, const std::vector<GridCell*>& doors,
                                const std::function<std::vector<GridCell*>()>& seen);
    // The throw from the own cell (the target is in its every-direction view).
    static ThrowSolution fromOwnCell(GridCell& own, GridCell& target, float distance,
                                     const std::vector<GridCell*>& doors);
    // The lean cell of the diagonal (standing, else crouching); none when the cell has neither.
    static GridCell* leanCellFor(GridCell& own, float diagonal);
    // The throw leaning into `lean` on the quadrant starting at `quadrant` (0, 90, 180, 270).
    static ThrowSolution fromLeanCell(GridCell& own, GridCell& lean, int quadrant, GridCell& target,
                                      float distance, const std::vector<GridCell*>& doors);
    // The grenade he throws: his selected item (Character::itemChoice), when it is a grenade.
    static Grenade* chosenGrenade(const PlayerCharacter& thrower);
    // The cell under the pointer, snapped to the nearest allowed cell within 1.5 units; none without a hit.
    static GridCell* pointedCell(const std::vector<GridCell*>& allowed, engine::Vector3* hitPoint = nullptr);
    static bool contains(const std::vector<GridCell*>& cells, const GridCell* cell);

private:
    void setTarget(GridCell& cell);
    void showBlastRing();
    void resolveThrow();
    // The thrower's cell when this tool's confirm claimed it.
    GridCell* claimedOwnCell_ = nullptr;
};
