/*
 * Turns a parsed order into a tactic object on a soldier and confirms it. Check tests the order's
 * soldiers, enemies and cells against the battle, and CheckFromHere tests throws from the
 * soldier's present cell. Lay runs the second test itself, but not the first, so Check has to pass
 * beforehand: building an order uses its cells and targets without testing them again. Hold is the
 * fallback that needs no order, and a failed Lay does not call it. Both finish the same way: the
 * soldier takes ownership of the tactic, his order fields are set, and confirm is called last.
 */
#include "mission/OrderLayer.h"

#include <algorithm>
#include <memory>

#include "ai/EnemyCharacter.h"
#include "ai/FieldOfViewHelper.h"
#include "ai/orders/CatchTactic.h"
#include "ai/orders/DrawFire.h"
#include "ai/orders/FirstShot.h"
#include "ai/orders/GhostMove.h"
#include "ai/orders/MoveHalfSpeed.h"
#include "ai/orders/MoveIndividual.h"
#include "ai/orders/Regeneration.h"
#include "ai/orders/Sprint.h"
#include "ai/orders/SurpriseTactic.h"
#include "ai/orders/ThrowRange.h"
#include "ai/orders/UseGrenade.h"
#include "ai/orders/UseItem.h"
#include "ai/orders/UseStabilize.h"
#include "ai/orders/WedgeDoor.h"
#include "combat/CharacterAI.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/Grenade.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/CurvedPath.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "grid/PathHelper.h"
#include "grid/WaypointPath.h"
#include "mission/BattleView.h"
#include "mission/GameManager.h"
#include "planning/ChooseThrownLocation.h"
#include "planning/ChooseWaypointPath.h"

namespace {

using TV = Character::TacticVariation;

// Names the orders whose cells are walked rather than aimed at. Check asks for walkable cells on
// this ground, and BuildOrder sends these kinds through RouteThrough, so a new walking order has
// to be added here as well as in RouteOrder.
bool IsRouteKind(TV v) {
    switch (v) {
        case TV::Move:
        case TV::MoveMoraleBoost:
        case TV::HalfSpeed:
        case TV::Sprint:
        case TV::Ghost:
        case TV::FirstShot:
        case TV::DrawFire:
        case TV::WedgeDoor:
            return true;
        default:
            return false;
    }
}

// Null when there is no grid yet or the grid has no such cell; Check reports both as off the grid.
GridCell* CellAt(const PlannedOrder::Cell& c) {
    GridManager* grid = GridManager::gridManager.get();
    return grid ? grid->getCell(c.x, c.z) : nullptr;
}

std::string CellName(const PlannedOrder::Cell& c) {
    return std::to_string(c.x) + "," + std::to_string(c.z);
}

// A negative index becomes a huge number in the cast to size_t, so the one comparison turns away
// both ends of the range. The result is also null when the squad's slot holds an empty reference.
PlayerCharacter* SoldierOf(const GameManager& battle, int32_t index) {
    return size_t(index) < battle.playerCharacters.size() ? battle.playerCharacters[size_t(index)].get()
                                                          : nullptr;
}

// The route through the waypoints as the waypoint tool lays it from the same taps: each waypoint is added
// to the tool's path model, which gives it the facing of the waypoint before (turned away from a door it
// would face into), and the facing written replaces that as a turn of the finger would.
// A soldier still outside the building goes through his breaching place first, as the tools lay it.
std::shared_ptr<CharacterPlacementPath> RouteThrough(PlayerCharacter& soldier,
                                                     const std::vector<PlannedOrder::Cell>& waypoints,
                                                     std::optional<CharacterPlacement> breach, bool sprinting,
                                                     std::string& why) {
    GridCell* start = soldier.MyGridCell();
    if (!start) {
        why = "the soldier stands on no cell";
        return nullptr;
    }
    // The constructor with a breach takes that place's cell and facing as well as the soldier's
    // start; without one the path model begins at his own cell only.
    const float facing = ChooseWaypointPath::startFacing(soldier);
    WaypointPath plan = breach ? WaypointPath(start, facing, breach->cell, breach->rot, sprinting)
                               : WaypointPath(start, facing, sprinting);
    plan.generatePath();
    for (const PlannedOrder::Cell& waypoint : waypoints) {
        // Each leg starts where the path model now ends, not at the soldier, so for "4,7 6,7" the
        // second search runs from 4,7 to 6,7.
        GridCell* from = plan.lastCell();
        GridCell* to = CellAt(waypoint);
        if (to == from) {
            // A second tap on the path's end: only its facing is chosen again.
            if (waypoint.facing) plan.changeRotation(plan.lastWaypoint(), *waypoint.facing);
            continue;
        }
        std::shared_ptr<CharacterPlacementPath> leg = PathHelper::findPathAStar(*from, *to);
        // A leg needs at least two places, its start and its end; anything shorter counts as no
        // way. The search here only proves that the waypoint can be reached: the route returned
        // comes from the path model's generatePath after the loop.
        if (!leg || leg->Length() < 2) {
            why = "no way from " + from->ToString() + " to " + CellName(waypoint);
            // The markers of the waypoints already added have to go on this early return too, or
            // they would stay on the map for an order that was never laid.
            plan.clearVisuals();
            return nullptr;
        }
        plan.addWaypoint(to);
        // The facing goes to the selected waypoint, the one just added, so it must be set before
        // the selection is dropped. Without a written facing the one the path model chose stays.
        if (waypoint.facing) plan.setSelectedRotation(*waypoint.facing);
        plan.unselectWaypoint();
    }
    std::shared_ptr<CharacterPlacementPath> route = plan.generatePath();
    // The order draws nothing: the markers the path model placed go back.
    plan.clearVisuals();
    return route;
}

// Builds a route of a single place, the soldier's own cell with the given facing, and one frame
// point for it. Holding and suppressing can then be laid as ordinary moves that go nowhere. The
// soldier must be standing on a cell.
std::shared_ptr<CharacterPlacementPath> StayPut(PlayerCharacter& soldier, float facing) {
    auto route = std::make_shared<CharacterPlacementPath>();
    route->AddPlace(std::make_shared<CharacterPlacement>(soldier.MyGridCell(), facing));
    route->makeFramePoint(0, false);
    return route;
}

// The soldier's item slot (0 the first, 1 the second) as the order menu would choose it, which then shows
// the same choice.
void ChooseSlot(PlayerCharacter& soldier, int slot) {
    soldier.gear.currItemSlot = slot == 0 ? 0 : 2;
    BattleView::Get().setSoldierCurrInv(soldier.record.recordingId, slot);
}

// Selects the item slot holding what the order uses; false when the soldier carries none. The first item
// is read from currItemSlot 0, the second from 2 (0 and 1 both read the first item).
bool SelectItem(PlayerCharacter& soldier, bool (*fits)(const EquipmentPiece&)) {
    // The first item wins when both fit: a soldier with a grenade in each slot throws the one in
    // slot 0. When neither fits, the slot chosen before is left alone.
    if (soldier.gear.itemOne && fits(*soldier.gear.itemOne)) {
        ChooseSlot(soldier, 0);
        return true;
    }
    if (soldier.gear.itemTwo && fits(*soldier.gear.itemTwo)) {
        ChooseSlot(soldier, 1);
        return true;
    }
    return false;
}

// The cells the throw tools offer the thrower: within his reach and in sight once the doors beside him are
// open. The doors go back exactly as they were (the tool's own put-back forgets a lock).
std::vector<GridCell*> ThrowableCells(PlayerCharacter& thrower, GridCell& own) {
    // The order of steps matters: the door states are noted first, then the doors are opened, the
    // cells are gathered while they stand open, and only then are the states put back.
    std::vector<std::pair<GridCell*, GridCell::doorState>> before;
    GridManager* grid = GridManager::gridManager.get();
    // Looks at the nine cells of the three by three block around the thrower, his own cell and the
    // diagonals included, and notes those that are doors.
    for (int dx = -1; dx <= 1 && grid; ++dx)
        for (int dz = -1; dz <= 1; ++dz)
            if (GridCell* c = grid->getCell(own.xCoordinate + dx, own.zCoordinate + dz); c && c->isDoor())
                before.emplace_back(c, c->myDoorState);
    ChooseThrownLocation::openAdjacentDoors(own);
    std::vector<GridCell*> cells = FieldOfViewHelper::cellsCanThrowTo(own, ThrowRange::forGrenade(thrower));
    for (auto [door, state] : before) {
        door->setDoorState(state);
        door->wasWedged = false;
    }
    return cells;
}

// Makes the empty tactic for a walking order; the caller lays the path on it. Plain moves and
// morale boost moves share the default branch and differ only in the flag.
std::unique_ptr<Tactic> RouteOrder(TV kind, PlayerCharacter& soldier) {
    switch (kind) {
        case TV::HalfSpeed:
            return std::make_unique<MoveHalfSpeed>(soldier);
        case TV::Sprint:
            return std::make_unique<Sprint>(soldier);
        case TV::Ghost:
            return std::make_unique<GhostMove>(soldier);
        case TV::FirstShot:
            return std::make_unique<FirstShot>(soldier);
        case TV::DrawFire:
            return std::make_unique<DrawFire>(soldier);
        case TV::WedgeDoor:
            return std::make_unique<WedgeDoor>(soldier);
        default: {
            auto move = std::make_unique<MoveIndividual>(soldier);
            move->isMoraleBoost = kind == TV::MoveMoraleBoost;
            return move;
        }
    }
}

// Creates and fills the tactic but does not give it to the soldier. A null result comes with the
// reason in why. It relies on the parser for the number of cells and for the presence of targets
// and slots, and on Check for their being in the battle.
std::unique_ptr<Tactic> BuildOrder(const PlannedOrder& order, PlayerCharacter& soldier, GameManager& battle,
                                   std::string& why) {
    const TV kind = order.variation;
    if (IsRouteKind(kind)) {
        // The wedge has no breaching form: the door it wedges is inside, between two rooms.
        GridCell* own = soldier.MyGridCell();
        // A soldier counts as outside when his cell belongs to no room; only then is a breaching
        // place asked for.
        const bool outside = own && !own->MyRoom() && kind != TV::WedgeDoor;
        std::shared_ptr<CharacterPlacementPath> route =
            RouteThrough(soldier, order.cells, outside ? battle.breachingPlace(soldier) : std::nullopt,
                         kind == TV::Sprint || kind == TV::Ghost, why);
        // RouteThrough has already written the reason, so it is passed on as it is.
        if (!route) return nullptr;
        std::unique_ptr<Tactic> laid = RouteOrder(kind, soldier);
        laid->layPath(route);
        // The sprint tool (which also plans the ghost move) and the wedge tool lay their curve without the
        // facings: the mover keeps his pace and the wedger walks straight to the door.
        if (kind == TV::Sprint || kind == TV::Ghost || kind == TV::WedgeDoor)
            laid->curvedPaths = {std::make_shared<CurvedPath>(*route->placements, false, false)};
        return laid;
    }
    switch (kind) {
        case TV::HoldPosition:
        case TV::Suppression: {
            auto move = std::make_unique<MoveIndividual>(soldier);
            // Holding and suppressing are the same one-place move, told apart by this flag. A hold
            // without a written facing keeps the direction the soldier is looking in.
            move->isSuppressing = kind == TV::Suppression;
            move->layPath(StayPut(soldier, order.facing.value_or(soldier.sight.directionOfView)));
            return move;
        }
        case TV::UseGrenade:
        case TV::CatchTactic: {
            const bool flash = order.isFlash;
            // The plus sign turns each lambda into a plain function pointer. Two lambdas have two
            // unrelated types, and without it the conditional would have no common type to give.
            auto fits = flash ? +[](const EquipmentPiece& p) {
                auto* g = dynamic_cast<const Grenade*>(&p);
                return g && g->behavior == Grenade::GrenadeBehavior::Flashbang;
            }
                              : +[](const EquipmentPiece& p) {
                                    auto* g = dynamic_cast<const Grenade*>(&p);
                                    return g && g->behavior != Grenade::GrenadeBehavior::Flashbang;
                                };
            // The slot is chosen before the tactic is built, and the choice stays even if the
            // order fails later.
            if (!SelectItem(soldier, fits)) {
                why = std::string("the soldier carries no ") + (flash ? "flashbang" : "grenade");
                return nullptr;
            }
            GridCell* own = soldier.MyGridCell();
            // The parser lets a one-cell order through only with exactly one cell and a two-cell
            // order only with two, which is what makes these fixed indexes valid.
            GridCell* first = CellAt(order.cells[0]);
            if (kind == TV::UseGrenade) {
                auto throwing = std::make_unique<UseGrenade>(soldier, flash);
                throwing->cellToThrowTo = first;
                throwing->angleToThrow = own->angleToFaceCell(*first);
                return throwing;
            }
            GridCell* second = CellAt(order.cells[1]);
            auto throwing = std::make_unique<CatchTactic>(soldier, flash);
            throwing->cellToThrowTo = first;
            throwing->angleToThrow = own->angleToFaceCell(*first);
            throwing->cellToThrowTo2 = second;
            throwing->angleToThrow2 = own->angleToFaceCell(*second);
            return throwing;
        }
        case TV::Stabilize: {
            auto stabilize = std::make_unique<UseStabilize>(soldier);
            stabilize->targetCharacter = SoldierOf(battle, *order.targetSoldier);
            return stabilize;
        }
        case TV::UseConsumable: {
            // The item slot is 0 or 1 here, as the parser guarantees, so anything but 0 means the
            // second item.
            EquipmentPiece* item =
                *order.itemSlot == 0 ? soldier.gear.itemOne.get() : soldier.gear.itemTwo.get();
            if (!item) {
                why = "the soldier's item slot " + std::to_string(*order.itemSlot) + " is empty";
                return nullptr;
            }
            ChooseSlot(soldier, *order.itemSlot == 0 ? 0 : 1);
            auto use = std::make_unique<UseItem>(soldier);
            // The target is settled in this order: a named soldier, then whoever stands on a named
            // cell, then the soldier himself. "item 1 2" is used on soldier 2, "item 1 4,7" on the
            // enemies at 4,7, and "item 1" on the user.
            if (order.targetSoldier) {
                use->targetCharacters.emplace_back(SoldierOf(battle, *order.targetSoldier));
            } else if (!order.cells.empty()) {
                // A support strike on the enemy standing on the cell.
                GridCell* cell = CellAt(order.cells[0]);
                // No enemy on the cell is not an error: the order is still built, with an empty
                // target list.
                for (const engine::Ref<EnemyCharacter>& e : battle.enemyCharacters)
                    if (e && e->MyGridCell() == cell) use->targetCharacters.emplace_back(e.get());
            } else {
                use->targetCharacters.emplace_back(&soldier);
            }
            return use;
        }
        case TV::Surprise: {
            auto surprise = std::make_unique<SurpriseTactic>(soldier);
            // The index is the enemy's place in the battle's list; Check has compared it with the
            // list's size.
            surprise->targetCharacter = battle.enemyCharacters[size_t(*order.targetEnemy)].get();
            return surprise;
        }
        case TV::Regeneration:
            return std::make_unique<Regeneration>(soldier);
        default:
            // Each kind the orders file can name is handled above, so this is reached only when a
            // new kind is added to the file's table and not here.
            why = "order kind " + order.kind + " is not laid by this form";
            return nullptr;
    }
}

}  // namespace

// Stops at the first problem and names the order's line in the file. It reads the battle without
// changing it and does not look at where the soldier stands or what he carries; those are tested
// when the order is laid.
std::string OrderLayer::Check(const PlannedOrder& order, const GameManager& battle) {
    const std::string at = "line " + std::to_string(order.line) + ": ";
    if (!SoldierOf(battle, order.soldier))
        return at + "the battle has no soldier " + std::to_string(order.soldier);
    if (order.targetSoldier && !SoldierOf(battle, *order.targetSoldier))
        return at + "the battle has no soldier " + std::to_string(*order.targetSoldier);
    // Enemies are tested by index alone. The cast makes a negative number fail this test as well.
    if (order.targetEnemy && size_t(*order.targetEnemy) >= battle.enemyCharacters.size())
        return at + "the battle has no enemy " + std::to_string(*order.targetEnemy) + " (it has " +
               std::to_string(battle.enemyCharacters.size()) + ")";
    for (const PlannedOrder::Cell& c : order.cells) {
        GridCell* cell = CellAt(c);
        if (!cell) return at + "cell " + CellName(c) + " is off the grid";
        // Only walked cells must be passable. A grenade or a support item may be aimed at a cell
        // nobody can stand on, as long as it is on the grid.
        if (IsRouteKind(order.variation) && !cell->isPassable())
            return at + "cell " + CellName(c) + " cannot be walked";
    }
    return {};
}

std::string OrderLayer::CheckFromHere(const PlannedOrder& order, const GameManager& battle) {
    // Orders other than throws pass at once; a walking order's reach is found out when its route
    // is built.
    if (order.variation != TV::UseGrenade && order.variation != TV::CatchTactic) return {};
    PlayerCharacter* soldier = SoldierOf(battle, order.soldier);
    GridCell* own = soldier && !soldier->isOutOfTheGame() ? soldier->MyGridCell() : nullptr;
    if (!own) return {};
    const std::vector<GridCell*> allowed = ThrowableCells(*soldier, *own);
    // Each cell is tested on its own, so a double throw is refused if either cell is out of reach.
    // A cell off the grid is passed over here, being Check's to report.
    for (const PlannedOrder::Cell& c : order.cells) {
        GridCell* cell = CellAt(c);
        if (cell && std::find(allowed.begin(), allowed.end(), cell) == allowed.end())
            return "soldier " + std::to_string(order.soldier) + " at " + std::to_string(own->xCoordinate) +
                   "," + std::to_string(own->zCoordinate) + " cannot throw to cell " + CellName(c) +
                   " (out of his reach or out of his sight)";
    }
    return {};
}

bool OrderLayer::Lay(const PlannedOrder& order, GameManager& battle, std::string& why) {
    PlayerCharacter* soldier = SoldierOf(battle, order.soldier);
    if (!soldier || soldier->isOutOfTheGame()) {
        why = "the soldier is out of the game";
        return false;
    }
    // This test belongs here rather than in the earlier check because its answer depends on the
    // cell the soldier has reached by now and on the doors around it.
    why = CheckFromHere(order, battle);
    if (!why.empty()) return false;
    std::unique_ptr<Tactic> built = BuildOrder(order, *soldier, battle, why);
    if (!built) return false;
    // Ownership passes to the soldier here, so built is empty afterwards and the tactic is used
    // only through the reference that comes back.
    Tactic& laid = soldier->adoptOrder(std::move(built));
    soldier->orders.personalTactic = &laid;
    soldier->orders.tacticVariation = order.variation;
    laid.confirm(false);
    // Confirming is what should have produced the controller. On this failure the order has
    // already been adopted and stays in the soldier's fields, unlike the failures above, which
    // leave his earlier order in place.
    if (!soldier->orders.myAI) {
        why = "the order built no controller (see the log)";
        return false;
    }
    return true;
}

void OrderLayer::Hold(PlayerCharacter& soldier) {
    // Nothing is laid for a soldier who is out of the game or on no cell, and the caller is not
    // told: a hold needs a cell to build its one-place route from.
    if (soldier.isOutOfTheGame() || !soldier.MyGridCell()) return;
    auto hold = std::make_unique<MoveIndividual>(soldier);
    hold->layPath(StayPut(soldier, soldier.sight.directionOfView));
    Tactic& laid = soldier.adoptOrder(std::move(hold));
    soldier.orders.personalTactic = &laid;
    soldier.orders.tacticVariation = Character::TacticVariation::HoldPosition;
    laid.confirm(false);
}
