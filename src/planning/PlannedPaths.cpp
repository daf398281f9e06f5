/*
 * Works out where soldiers will stand once their orders are carried out, and from that which cells
 * a planning soldier finds taken. Soldiers count at their planned end, enemies where they stand
 * now.
 */
#include "planning/PlannedPaths.h"

#include "ai/EnemyCharacter.h"
#include "ai/orders/GhostMove.h"
#include "ai/orders/MoveIndividual.h"
#include "ai/orders/Sprint.h"
#include "combat/PlayerCharacter.h"
#include "grid/CharacterPlacementPath.h"
#include "mission/GameManager.h"
#include "planning/ChooseSprintPath.h"
#include "planning/ChooseWaypointPath.h"

namespace {
// Null without a tool, or while the tool has no path yet.
GridCell* toolEnd(const ChooseWaypointPath* tool) {
    return tool && tool->waypointPath ? tool->waypointPath->lastCell() : nullptr;
}
// An order laid without a tool ends where its laid route ends.
GridCell* laidEnd(const Tactic& order) {
    return !order.paths.empty() && order.paths[0] && order.paths[0]->Length() > 0 ? order.paths[0]->lastCell()
                                                                                  : nullptr;
}
}  // namespace

// An order that still has its tool is read from the tool alone; its laid route counts only without
// one. Whenever no end is found, for any other kind of order too, the soldier's present cell is
// the answer.
GridCell* PlannedPaths::plannedEndCell(const PlayerCharacter& soldier) {
    Tactic* order = soldier.orders.personalTactic.get();
    GridCell* end = nullptr;
    using Kind = Character::TacticVariation;
    if (order && soldier.orders.tacticVariation == Kind::Move) {
        if (auto* move = dynamic_cast<MoveIndividual*>(order))
            end = move->cwp ? toolEnd(move->cwp.get()) : laidEnd(*move);
    } else if (order && soldier.orders.tacticVariation == Kind::Sprint) {
        if (auto* sprint = dynamic_cast<Sprint*>(order))
            end = sprint->csp ? toolEnd(sprint->csp.get()) : laidEnd(*sprint);
    }
    return end ? end : soldier.MyGridCell();
}

// The planner's own cell is left out, as are soldiers out of the game and dead or hidden enemies.
// The list holds no nulls, but a cell can appear twice if two characters share it.
std::vector<GridCell*> PlannedPaths::cellsTakenByOthers(const GameManager& battle,
                                                        const PlayerCharacter& planner) {
    std::vector<GridCell*> taken;
    for (const engine::Ref<PlayerCharacter>& ref : battle.playerCharacters) {
        const PlayerCharacter* pc = ref.get();
        if (!pc || pc == &planner || pc->isOutOfTheGame()) continue;
        if (GridCell* c = plannedEndCell(*pc)) taken.push_back(c);
    }
    for (const engine::Ref<EnemyCharacter>& ref : battle.enemyCharacters) {
        const EnemyCharacter* e = ref.get();
        if (e && !e->isDead() && !e->look.isHidden)
            if (GridCell* c = e->MyGridCell()) taken.push_back(c);
    }
    return taken;
}
