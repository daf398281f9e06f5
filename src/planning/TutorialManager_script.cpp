// The training level's script: each soldier's prescribed move per guided turn and the enemies' fixed moves.
#include <array>
#include <memory>

#include "ai/EnemyCharacter.h"
#include "ai/controllers/MoveAlongCurvedPathAI.h"
#include "engine/log/Log.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/CurvedPath.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "grid/PathHelper.h"
#include "mission/GameManager.h"
#include "planning/TutorialManager.h"

namespace {

// One prescribed move: the cell to end on and the facing wanted there, with an optional cell on
// the way. The mid fields are read only when hasMidLine is set; the zeros in the other rows are
// fillers, not cell (0, 0).
struct ScriptedMove {
    int x, z;
    float facing;
    bool autoRotate;
    bool hasMidLine;
    int midX, midZ;
    float midFacing;
};

// Indexed by [turn - 1][soldier].
constexpr std::array<std::array<ScriptedMove, 4>, 4> kMoves{{
    {{{23, 10, 270, true, false, 0, 0, 0},
      {23, 12, 270, true, false, 0, 0, 0},
      {24, 11, 270, true, false, 0, 0, 0},
      {24, 10, 270, true, false, 0, 0, 0}}},
    {{{18, 6, 285, true, false, 0, 0, 0},
      {18, 13, 271, true, false, 0, 0, 0},
      {23, 16, 285, true, false, 0, 0, 0},
      {23, 8, 270, true, false, 0, 0, 0}}},
    {{{16, 12, 0, false, false, 0, 0, 0},
      {15, 16, 60, false, false, 0, 0, 0},
      {23, 21, 270, false, false, 0, 0, 0},
      {21, 12, 320, false, false, 0, 0, 0}}},
    {{{14, 21, 270, false, true, 15, 14, 270},
      {18, 30, 250, false, true, 19, 23, 270},
      {17, 21, 270, false, true, 20, 20, 0},
      {12, 15, 300, false, true, 19, 12, 0}}},
}};

// The text shown on a portrait press of the turn (turn 1 only for the first soldier).
const char* pressText(int turn, int soldier) {
    // An empty string means that the portrait press leaves the message box as it is.
    if (turn == 1) return soldier == 3 ? "tMovementMode" : "";
    if (turn == 3) return "tVisionCone";
    if (turn == 4) return "tAdditionalWaypoints";
    return "";
}

// A fixed move of one enemy: `turn` is matched against the battle's currentTurn, and `enemy` is an
// index into its enemyCharacters, so the order of that list matters.
struct EnemyMove {
    int turn;
    size_t enemy;
    int x, z;
    float facing;
};
// The first row, for example, sends enemy 2 to cell (10, 11) on turn 2 and has him end facing 90.
constexpr std::array<EnemyMove, 4> kEnemyMoves{{
    {2, 2, 10, 11, 90},
    {2, 3, 13, 7, 110},
    {3, 4, 19, 18, 180},
    {4, 5, 19, 24, 180},
}};

}  // namespace

std::optional<TutorialManager::Goal> TutorialManager::goalFor(int32_t turn, int32_t soldier) {
    // Turns count from 1 and soldiers from 0, and both index the table below, so anything outside
    // it must stop here.
    if (turn < 1 || turn > 4 || soldier < 0 || soldier > 3) return std::nullopt;
    // Turn 4 with soldier 3 reads kMoves[3][3]: end on (12, 15) facing 300, passing (19, 12)
    // facing 0.
    const ScriptedMove& m = kMoves[size_t(turn - 1)][size_t(soldier)];
    Goal goal;
    goal.settings.goalCell = {float(m.x), float(m.z)};
    goal.settings.goalCellRotation = m.facing;
    goal.settings.autoRotate = m.autoRotate;
    if (m.hasMidLine) {
        // The grid is needed just for moves with a cell on the way, so the other goals can be
        // built without one. If that cell can't be found, the goal is still returned, with
        // midLineRotations left empty.
        GridManager* grid = GridManager::gridManager.get();
        GridCell* mid = grid ? grid->getCell(m.midX, m.midZ) : nullptr;
        if (mid)
            goal.settings.midLineRotations.emplace_back(mid, m.midFacing);
        else
            engine::Log::Error("the tutorial's cell on the way (" + std::to_string(m.midX) + ", " +
                               std::to_string(m.midZ) +
                               ") is not on the grid; the move has no step on the way");
    }
    goal.text = pressText(turn, soldier);
    return goal;
}

// Takes each row due this turn from a found route to a path, then to a curve, then to a controller
// that walks it. A row that can't be played is skipped without holding up the others.
void TutorialManager::moveScriptedEnemies(GameManager& battle) const {
    GridManager* grid = GridManager::gridManager.get();
    if (!grid) return;
    for (const EnemyMove& move : kEnemyMoves) {
        // The bounds test lets the script run in a battle with fewer enemies than the table names.
        if (move.turn != battle.currentTurn || move.enemy >= battle.enemyCharacters.size()) continue;
        EnemyCharacter* enemy = battle.enemyCharacters[move.enemy].get();
        // A dead or pooled enemy keeps still: the script moves only those still in the fight.
        if (!enemy || enemy->isDead() || enemy->life.isPooled) continue;
        GridCell* from = enemy->MyGridCell();
        GridCell* to = grid->getCell(move.x, move.z);
        std::shared_ptr<CharacterPlacementPath> found =
            from && to ? PathHelper::findPathAStar(*from, *to, true) : nullptr;
        // An empty route is refused along with a missing one, because the code below needs a last
        // placement and uses Length() - 1 as its index.
        if (!found || found->Length() == 0) {
            engine::Log::Warning("the tutorial's enemy " + std::to_string(move.enemy) + " finds no way to (" +
                                 std::to_string(move.x) + ", " + std::to_string(move.z) + ") and stays");
            continue;
        }
        auto path = std::make_shared<CharacterPlacementPath>();
        path->AddCellsFromPath(*found);
        // The final facing and the frame point on the last placement are set before the rotations
        // are recalculated, and the curve is built last, from the placements as they then stand. A
        // change made to the path after that would come too late for the curve's construction.
        path->lastPlacement()->rot = move.facing;
        path->makeFramePoint(path->Length() - 1, false);
        path->recalculateRotations();
        auto curve = std::make_shared<CurvedPath>(*path->placements, false, true);
        CharacterAI& ai =
            enemy->assignController(std::make_unique<MoveAlongCurvedPathAI>(*enemy, path, curve));
        // The destination is claimed before the round begins and before the next row's route is
        // searched, so it is already held when later enemies are handled.
        if (ai.endPlace && ai.endPlace->cell) ai.endPlace->cell->claim();
        ai.beginRound();
    }
}
