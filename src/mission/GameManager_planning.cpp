// The planning phase: the focused soldier, the open order and its tool, confirming, and keeping the squad's
// planned moves from ending on the same cells.
#include <memory>

#include "ai/orders/DrawFire.h"
#include "ai/orders/FirstShot.h"
#include "ai/orders/GhostMove.h"
#include "ai/orders/MoveHalfSpeed.h"
#include "ai/orders/MoveIndividual.h"
#include "ai/orders/Regeneration.h"
#include "ai/orders/Sprint.h"
#include "ai/orders/TacticHelper.h"
#include "ai/orders/ThrowAndGo.h"
#include "ai/orders/UseItem.h"
#include "ai/orders/UseStabilize.h"
#include "ai/orders/WedgeDoor.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/Grenade.h"
#include "engine/log/Log.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "mission/BattleView.h"
#include "mission/GameManager.h"
#include "planning/ChooseSprintPath.h"
#include "planning/ChooseThrowAndGo.h"
#include "planning/ChooseWaypointPath.h"
#include "shell/LocStrings.h"
#include "shell/ScDebug.h"

using Kind = Character::TacticVariation;

namespace {

// A cell without a room counts as outside. A soldier with no cell at all counts as inside, so he
// gets the ordinary order and not the breaching one.
bool outsideTheBuilding(const PlayerCharacter& pc) {
    GridCell* cell = pc.MyGridCell();
    return cell && !cell->MyRoom();
}

}  // namespace

void GameManager::FocusOnSoldier(PlayerCharacter& soldier) {
    FocusOnSoldierNoCameraMove(soldier);
    BattleView::Get().centerOver(soldier.MyGridCell());
}

void GameManager::FocusOnSoldierNoCameraMove(PlayerCharacter& soldier) {
    // Closing the old order and opening the new one both change state, so the mode on entry is
    // kept here. If it was ViewingInfo, the last step goes back to it, which closes the freshly
    // opened order again.
    const GameState entry = state;
    for (size_t i = 0; i < playerCharacters.size(); ++i)
        if (playerCharacters[i].get() == &soldier) setActiveHealthBlocks(int32_t(i));
    // This must run before the focus moves on: confirming and unassigning both write to
    // currentlyFocusedOnSoldier, so after the switch the old soldier's order would be booked on
    // the new one.
    closeOpenOrder(true);
    markFocusedSoldier(soldier);
    currentlyFocusedOnSoldier = engine::Ref<PlayerCharacter>(&soldier);
    // Reopens the tool that matches the soldier's planned kind. Refocusing the same soldier while
    // his order is not yet legal has just set him to Unassigned, so he starts again with a plain
    // move.
    switch (soldier.orders.tacticVariation) {
        case Kind::Unassigned:
        case Kind::Move:
            startChoosingForMoveIndividual();
            break;
        case Kind::MoveMoraleBoost:
            startChoosingForMoveMoraleBoost();
            break;
        case Kind::HoldPosition:
            startChoosingForHoldPosition();
            break;
        case Kind::Suppression:
            startChoosingForSuppressingFire();
            break;
        case Kind::HalfSpeed:
            startChoosingForMoveHalfSpeed();
            break;
        case Kind::Sprint:
            startChoosingForSprint();
            break;
        case Kind::Ghost:
            startChoosingForGhostMove();
            break;
        case Kind::DrawFire:
            startChoosingForDrawFire();
            break;
        case Kind::FirstShot:
            startChoosingForFirstShot();
            break;
        case Kind::Stabilize:
            startChoosingForStabilize();
            break;
        case Kind::Regeneration:
            startChoosingForRegeneration();
            break;
        case Kind::UseConsumable:
            startChoosingForUseItem();
            break;
        case Kind::WedgeDoor:
            startChoosingForWedgeDoor();
            break;
        case Kind::UseGrenade:
        case Kind::CatchTactic:
            // A throw is planned only with a grenade in hand.
            if (auto* grenade = dynamic_cast<Grenade*>(soldier.SelectedItem())) {
                // The order is built for the grenade now in hand. With anything else selected no
                // order opens, and currentTactic stays empty after the close above.
                const bool isFlash = grenade->behavior == Grenade::GrenadeBehavior::Flashbang;
                if (soldier.orders.tacticVariation == Kind::UseGrenade)
                    startChoosingForUseGrenade(isFlash);
                else
                    startChoosingForCatch(isFlash);
            }
            break;
        case Kind::ThrowAndGo:
            startChoosingForThrowAndGo();
            break;
        case Kind::Surprise:
            startChoosingForSurprise();
            break;
        default:
            // The kinds whose tools this battle does not plan yet keep the order they were laid with.
            break;
    }
    if (entry == GameState::ViewingInfo) turnOnInfoMode();
}

// Moves the focus without opening a tool: the soldier's kind is not looked at, currentTactic stays
// empty and the health rings are left as they were. The old order is closed first because closing
// acts on the soldier still in focus.
void GameManager::FocusOnSoldierDontStartTactic(PlayerCharacter& soldier) {
    const GameState entry = state;
    closeOpenOrder(false);
    markFocusedSoldier(soldier);
    currentlyFocusedOnSoldier = engine::Ref<PlayerCharacter>(&soldier);
    if (entry == GameState::ViewingInfo) turnOnInfoMode();
}

void GameManager::markFocusedSoldier(const PlayerCharacter& soldier) {
    BattleView& view = BattleView::Get();
    for (size_t i = 0; i < playerCharacters.size(); ++i)
        if (playerCharacters[i].get() == &soldier) view.markFocusedRing(int32_t(i));
    // The mark is lifted 0.1 above the cell's position. Without a cell it is not touched, so it
    // stays where it was last shown.
    if (const GridCell* cell = soldier.MyGridCell())
        view.showPlanningMark(BattleView::PlanningMark::FootSquare,
                              cell->position() + engine::Vector3{0, 0.1f, 0});
}

void GameManager::hideFootSquare() {
    BattleView::Get().showPlanningMark(BattleView::PlanningMark::FootSquare, std::nullopt);
}

// Shows the ring of soldier k alone, or those of the whole squad for -1. With k = 2 the rings of
// soldiers 0, 1 and 3 go off and that of 2 goes on.
void GameManager::setActiveHealthBlocks(int32_t k) {
    for (size_t i = 0; i < playerCharacters.size(); ++i) {
        PlayerCharacter* pc = playerCharacters[i].get();
        engine::Component* ring = pc ? pc->look.myHealthBlocks.get() : nullptr;
        if (ring) ring->gameObject()->SetActive(k == -1 || int32_t(i) == k);
    }
}

// Settles the open order one way or the other: a legal one is confirmed, any other is cancelled
// and its soldier set back to Unassigned. Either way currentTactic is empty afterwards, so the
// next openOrder has nothing left to overwrite.
void GameManager::closeOpenOrder(bool confirmAudio) {
    if (Tactic* open = currentTactic.get()) {
        if (!ConfirmCurrentTactic(confirmAudio)) {
            open->cancel();
            unassignCurrentGuyTactic();
        }
    }
    currentTactic.reset();
}

void GameManager::turnOnInfoMode() {
    // Comes before the state change because ConfirmCurrentTactic accepts only ChoosingForTactic.
    // The other way round, even a legal order would be refused, cancelled and lost.
    closeOpenOrder(false);
    state = GameState::ViewingInfo;
    BattleView::Get().slideCameraButton(true);
}

void GameManager::turnOffInfoMode() {
    state = GameState::ChoosingForTactic;
    BattleView::Get().slideCameraButton(false);
}

void GameManager::turnOffInfoModeRestartCurrentTactic() {
    // Leaves the info state first. Otherwise FocusOnSoldier would see ViewingInfo as its entry
    // state and turn the info mode straight back on.
    turnOffInfoMode();
    if (PlayerCharacter* pc = currentlyFocusedOnSoldier.get()) FocusOnSoldier(*pc);
    BattleView::Get().UpdateManBarTactics();
}

// Refuses, changing nothing, unless a tool is being used and its order is legal. On success
// currentTactic still refers to the confirmed order; clearing it is left to the caller, as
// closeOpenOrder does.
bool GameManager::ConfirmCurrentTactic(bool confirmAudio) {
    ScDebug::Log("pressed to confirm");
    Tactic* open = currentTactic.get();
    if (state != GameState::ChoosingForTactic || !open || !open->legalToConfirm()) return false;
    state = GameState::SelectingSoldier;
    open->confirm(confirmAudio);
    if (PlayerCharacter* pc = currentlyFocusedOnSoldier.get()) {
        pc->orders.personalTactic = engine::Ref<Tactic>(open);
        // The kind follows the soldier's hold mode, so that focusing him later reopens the hold
        // tool and not the one the order was started with.
        if (pc->holdPositionMode()) pc->orders.tacticVariation = Kind::HoldPosition;
    }
    return true;
}

// The common last step of the start operations that build an order. The soldier takes over the
// built order, and the current, personal and remembered references are all pointed at that one
// object. An order still open is overwritten here without being cancelled, so callers have to
// cancel or close it beforehand.
Tactic& GameManager::openOrder(PlayerCharacter& pc, std::unique_ptr<Tactic> built,
                               engine::Ref<Tactic>& remembered) {
    Tactic& order = pc.adoptOrder(std::move(built));
    state = GameState::ChoosingForTactic;
    currentTactic = engine::Ref<Tactic>(&order);
    pc.orders.personalTactic = engine::Ref<Tactic>(&order);
    remembered = engine::Ref<Tactic>(&order);
    // Runs last, so the state and the references already describe this order when its choices
    // begin.
    order.startChoices();
    return order;
}

void GameManager::unassignCurrentGuyTactic() {
    if (PlayerCharacter* pc = currentlyFocusedOnSoldier.get()) pc->orders.tacticVariation = Kind::Unassigned;
    BattleView::Get().UpdateManBarTactics();
}

namespace {

// Cancels without clearing currentTactic, which goes on referring to the cancelled order until
// openOrder replaces it. The soldier's kind is not changed either, unlike in closeOpenOrder.
void cancelOpen(GameManager& battle) {
    if (Tactic* open = battle.currentTactic.get()) open->cancel();
}

// The order of the kind: a copy of `source` when there is one, the breaching variant while the soldier
// stands outside, else a new one; every form comes with its tool.
template <class Order>
std::unique_ptr<Order> buildPathOrder(GameManager& battle, PlayerCharacter& pc, Tactic* source) {
    // A source of another class, or none, gives null here and falls through to a new order. A
    // usable source wins even while the soldier stands outside.
    if (auto* old = dynamic_cast<Order*>(source)) return std::make_unique<Order>(*old);
    // breachingPlace() works from the focused soldier, so pc has to be that soldier. If it finds
    // no place, the ordinary order below is built instead.
    if (outsideTheBuilding(pc))
        if (std::optional<CharacterPlacement> place = battle.breachingPlace())
            return std::make_unique<Order>(pc, place->cell, place->rot, PlanningTool(battle));
    return std::make_unique<Order>(pc, PlanningTool(battle));
}

// The move family (move, morale boost, hold, suppression) shares one order class: pressing another of them
// while such an order is open switches its tool instead of building another order.
MoveIndividual* openMoveOrder(GameManager& battle, PlayerCharacter& pc, engine::Ref<Tactic>& remembered,
                              void (*mode)(ChooseWaypointPath&)) {
    // An open move order is reused only while it has its tool. The reuse leaves the remembered
    // reference as it was, since no new order is made.
    if (auto* open = dynamic_cast<MoveIndividual*>(battle.currentTactic.get()); open && open->cwp) {
        mode(*open->cwp);
        return open;
    }
    cancelOpen(battle);
    // The soldier's own order is preferred over the remembered one. If he has a suppression order
    // and hold is pressed, the path of that order is copied, not an older remembered path.
    Tactic* source = dynamic_cast<MoveIndividual*>(pc.orders.personalTactic.get())
                         ? pc.orders.personalTactic.get()
                         : remembered.get();
    // The cast relies on adoptOrder returning the same MoveIndividual that was handed to it.
    auto& order = static_cast<MoveIndividual&>(
        battle.openOrder(pc, buildPathOrder<MoveIndividual>(battle, pc, source), remembered));
    if (order.cwp) mode(*order.cwp);
    return &order;
}

}  // namespace

void GameManager::startChoosingForMoveIndividual() {
    PlayerCharacter* pc = currentlyFocusedOnSoldier.get();
    if (!pc) return;
    pc->orders.tacticVariation = Kind::Move;
    // The flag is written each time because the order may have been opened or copied as a morale
    // boost. Pressing boost and then move keeps the same order open and only turns its flag from
    // true to false.
    if (MoveIndividual* move =
            openMoveOrder(*this, *pc, pc->rememberedMoveIndividual, [](ChooseWaypointPath& t) {
                if (t.holdPositionMode) t.setMove();
            }))
        move->isMoraleBoost = false;
}

void GameManager::startChoosingForMoveMoraleBoost() {
    PlayerCharacter* pc = currentlyFocusedOnSoldier.get();
    if (!pc) return;
    pc->orders.tacticVariation = Kind::MoveMoraleBoost;
    // The same order class as a plain move, told apart by the flag. It has its own remembered
    // reference, but that one is consulted only when the soldier's personal order is not a
    // MoveIndividual.
    if (MoveIndividual* move =
            openMoveOrder(*this, *pc, pc->rememberedMoveMoraleBoost, [](ChooseWaypointPath& t) {
                if (t.holdPositionMode) t.setMove();
            }))
        move->isMoraleBoost = true;
}

void GameManager::startChoosingForHoldPosition() {
    PlayerCharacter* pc = currentlyFocusedOnSoldier.get();
    if (!pc) return;
    pc->orders.tacticVariation = Kind::HoldPosition;
    // Hold and suppression share the remembered reference of the plain move, so a path laid under
    // one of the three is the starting point for the others.
    openMoveOrder(*this, *pc, pc->rememberedMoveIndividual,
                  [](ChooseWaypointPath& t) { t.setHoldPosition(false); });
}

void GameManager::startChoosingForSuppressingFire() {
    PlayerCharacter* pc = currentlyFocusedOnSoldier.get();
    if (!pc) return;
    pc->orders.tacticVariation = Kind::Suppression;
    openMoveOrder(*this, *pc, pc->rememberedMoveIndividual, [](ChooseWaypointPath& t) { t.setSuppress(); });
}

void GameManager::startChoosingForMoveHalfSpeed() {
    PlayerCharacter* pc = currentlyFocusedOnSoldier.get();
    if (!pc) return;
    pc->orders.tacticVariation = Kind::HalfSpeed;
    cancelOpen(*this);
    // Like the move family, half speed copies the soldier's own order of this class first and
    // falls back to the remembered one. Sprint, ghost, draw fire and first shot look at the
    // remembered order only.
    Tactic* source = dynamic_cast<MoveHalfSpeed*>(pc->orders.personalTactic.get())
                         ? pc->orders.personalTactic.get()
                         : pc->rememberedHalfSpeed.get();
    openOrder(*pc, buildPathOrder<MoveHalfSpeed>(*this, *pc, source), pc->rememberedHalfSpeed);
}

void GameManager::startChoosingForSprint() {
    PlayerCharacter* pc = currentlyFocusedOnSoldier.get();
    if (!pc) return;
    // The callers (the order buttons) close the open order first.
    openOrder(*pc, buildPathOrder<Sprint>(*this, *pc, pc->rememberedSprint.get()), pc->rememberedSprint);
    pc->orders.tacticVariation = Kind::Sprint;
}

void GameManager::startChoosingForGhostMove() {
    PlayerCharacter* pc = currentlyFocusedOnSoldier.get();
    if (!pc) return;
    // openOrder would replace currentTactic without a word to the order still open, so that one is
    // cancelled first. Draw fire and first shot do the same.
    cancelOpen(*this);
    openOrder(*pc, buildPathOrder<GhostMove>(*this, *pc, pc->rememberedGhostMove.get()),
              pc->rememberedGhostMove);
    pc->orders.tacticVariation = Kind::Ghost;
}

void GameManager::startChoosingForDrawFire() {
    PlayerCharacter* pc = currentlyFocusedOnSoldier.get();
    if (!pc) return;
    cancelOpen(*this);
    openOrder(*pc, buildPathOrder<DrawFire>(*this, *pc, pc->rememberedDrawFire.get()),
              pc->rememberedDrawFire);
    pc->orders.tacticVariation = Kind::DrawFire;
}

void GameManager::startChoosingForFirstShot() {
    PlayerCharacter* pc = currentlyFocusedOnSoldier.get();
    if (!pc) return;
    cancelOpen(*this);
    openOrder(*pc, buildPathOrder<FirstShot>(*this, *pc, pc->rememberedFirstShot.get()),
              pc->rememberedFirstShot);
    pc->orders.tacticVariation = Kind::FirstShot;
}

void GameManager::startChoosingForStabilize() {
    PlayerCharacter* pc = currentlyFocusedOnSoldier.get();
    if (!pc) return;
    // The callers (the order buttons, the revive) close the open order first.
    auto* old = dynamic_cast<UseStabilize*>(pc->rememberedUseStabilize.get());
    std::unique_ptr<UseStabilize> order =
        old ? std::make_unique<UseStabilize>(*old) : std::make_unique<UseStabilize>(*pc, PlanningTool(*this));
    openOrder(*pc, std::move(order), pc->rememberedUseStabilize);
    pc->orders.tacticVariation = Kind::Stabilize;
}

void GameManager::startChoosingForRegeneration() {
    PlayerCharacter* pc = currentlyFocusedOnSoldier.get();
    if (!pc) return;
    // openOrder needs a reference to fill in, but nothing is kept for this kind: the local one is
    // dropped on return, and each start builds a new order, which also has no planning tool.
    engine::Ref<Tactic> notRemembered;
    openOrder(*pc, std::make_unique<Regeneration>(*pc), notRemembered);
    pc->orders.tacticVariation = Kind::Regeneration;
}

void GameManager::announcePlanningPhase() {
    std::string text = LocStrings::strings["nowPlanningPhase"];
    // toupper is undefined for negative values other than EOF, and a plain char can be negative
    // for bytes above 127, hence the cast. The text is a copy, so the shared string table keeps
    // its spelling.
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    BattleView::Get().showIndicator(text + " " + std::to_string(currentTurn));
}

// Brings planned stabilize orders up to date once somebody is back on his feet. The focused
// soldier has his tool restarted whoever his target was; the others lose their order only if it
// was aimed at the revived character.
void GameManager::stabilizeOrdersAfterRevive(Character& revived) {
    for (const engine::Ref<PlayerCharacter>& ref : playerCharacters) {
        PlayerCharacter* pc = ref.get();
        if (!pc || pc->isOutOfTheGame() || pc->orders.tacticVariation != Kind::Stabilize) continue;
        if (pc == currentlyFocusedOnSoldier.get()) {
            // Cancelled directly, because closeOpenOrder would confirm the order if it still
            // counted as legal. The start operations below then find no open order.
            if (Tactic* open = currentTactic.get()) open->cancel();
            currentTactic.reset();
            if (TacticHelper::isStabilizeAvailable(*pc)) {
                startChoosingForStabilize();
            } else {
                startChoosingForMoveIndividual();
            }
            continue;
        }
        auto* planned = dynamic_cast<UseStabilize*>(pc->orders.personalTactic.get());
        if (!planned || planned->targetCharacter.get() != &revived) continue;
        // Order, controller and kind go together. With the kind back at Unassigned,
        // allSoldiersAssigned answers false until this soldier is given something new to do.
        pc->orders.personalTactic.reset();
        pc->orders.myAI.reset();
        pc->orders.tacticVariation = Kind::Unassigned;
    }
}

void GameManager::startChoosingForUseItem() {
    PlayerCharacter* pc = currentlyFocusedOnSoldier.get();
    if (!pc) return;
    // The callers (the item selection) close the open order first and set the kind.
    auto* old = dynamic_cast<UseItem*>(pc->rememberedUseItem.get());
    std::unique_ptr<UseItem> order =
        old ? std::make_unique<UseItem>(*old) : std::make_unique<UseItem>(*pc, PlanningTool(*this));
    openOrder(*pc, std::move(order), pc->rememberedUseItem);
}

void GameManager::startChoosingForWedgeDoor() {
    PlayerCharacter* pc = currentlyFocusedOnSoldier.get();
    if (!pc) return;
    // No breaching variant: the door to wedge is inside, between two rooms.
    auto* old = dynamic_cast<WedgeDoor*>(pc->rememberedWedgeDoor.get());
    std::unique_ptr<WedgeDoor> order =
        old ? std::make_unique<WedgeDoor>(*old) : std::make_unique<WedgeDoor>(*pc, PlanningTool(*this));
    openOrder(*pc, std::move(order), pc->rememberedWedgeDoor);
    pc->orders.tacticVariation = Kind::WedgeDoor;
}

// Opens an order that already exists. Unlike openOrder it hands nothing over to the soldier and
// sets neither his personal nor a remembered reference; the personal one follows when the order is
// confirmed.
void GameManager::startChoosingForTactic(Tactic& tac) {
    state = GameState::ChoosingForTactic;
    currentTactic = engine::Ref<Tactic>(&tac);
    tac.startChoices();
}

std::optional<CharacterPlacement> GameManager::breachingPlace() const {
    const PlayerCharacter* pc = currentlyFocusedOnSoldier.get();
    if (!pc) {
        engine::Log::Warning("a breaching order was asked with no soldier focused");
        return std::nullopt;
    }
    return breachingPlace(*pc);
}

// Finds where a soldier waits outside his entry door and which way he looks. An empty result means
// no door, no grid or no unclaimed cell, and the callers here then build the ordinary order.
std::optional<CharacterPlacement> GameManager::breachingPlace(const PlayerCharacter& pc) const {
    GridCell* door = pc.place.entryDoor;
    GridManager* grid = GridManager::gridManager.get();
    if (!door || !grid) {
        engine::Log::Warning("a breaching order was asked for a soldier without an entry door");
        return std::nullopt;
    }
    const Room* room = door->MyRoom();
    // A neighbour counts as outside when it exists, is passable and does not belong to the door
    // cell's room.
    auto outside = [&](int dx, int dz) {
        GridCell* c = grid->getCell(door->xCoordinate + dx, door->zCoordinate + dz);
        return c && c->isPassable() && c->MyRoom() != room;
    };
    // Facing from the outside into the room: 0 faces +z, 90 faces +x.
    const float facing = outside(0, -1) ? 0.0f : outside(-1, 0) ? 90.0f : outside(1, 0) ? 270.0f : 180.0f;
    // The place may be some way from the door, but the facing worked out from the door cell is
    // kept.
    GridCell* cell = door->nearestUnclaimedCell();
    if (!cell) return std::nullopt;
    return CharacterPlacement(cell, facing);
}

// Has the tools of the other soldiers check their paths again. The focused soldier, those out of
// the game and those without an order are skipped.
void GameManager::makeCurrSoldierPathsLegal() {
    const PlayerCharacter* focused = currentlyFocusedOnSoldier.get();
    for (const engine::Ref<PlayerCharacter>& ref : playerCharacters) {
        PlayerCharacter* pc = ref.get();
        if (!pc || pc == focused || pc->isOutOfTheGame()) continue;
        Tactic* order = pc->orders.personalTactic.get();
        if (!order) continue;
        // Kind and order are stored separately and can disagree, so each case also checks the
        // class of the order and that it has its tool before using it.
        switch (pc->orders.tacticVariation) {
            case Kind::Move:
            case Kind::MoveMoraleBoost:
                if (auto* move = dynamic_cast<MoveIndividual*>(order); move && move->cwp)
                    move->cwp->makeWaypointPathLegal();
                break;
            case Kind::HalfSpeed:
                if (auto* half = dynamic_cast<MoveHalfSpeed*>(order); half && half->cwp)
                    half->cwp->makeWaypointPathLegal();
                break;
            case Kind::Sprint:
                if (auto* sprint = dynamic_cast<Sprint*>(order); sprint && sprint->csp)
                    sprint->csp->makeWaypointPathLegal();
                break;
            case Kind::Ghost:
                if (auto* ghost = dynamic_cast<GhostMove*>(order); ghost && ghost->csp)
                    ghost->csp->makeWaypointPathLegal();
                break;
            case Kind::ThrowAndGo:
                if (auto* throwAndGo = dynamic_cast<ThrowAndGo*>(order); throwAndGo && throwAndGo->ctag)
                    throwAndGo->ctag->choosePath->makeWaypointPathLegal();
                break;
            // Other kinds keep their paths unchecked, hold and suppression included, although they
            // use the same order class as a move.
            default:
                break;
        }
    }
}

bool GameManager::allSoldiersAssigned() const {
    // The door entry keeps its own assignments; until it exists no soldier is on a door.
    if (state == GameState::SelectingDoors) {
        const DoorEntryManager* doors = BattleView::Get().doorEntryManager();
        return doors && doors->allAssigned();
    }
    // Soldiers out of the game do not hold up the turn; anyone else still Unassigned does.
    for (const engine::Ref<PlayerCharacter>& ref : playerCharacters) {
        const PlayerCharacter* pc = ref.get();
        if (pc && !pc->isOutOfTheGame() && pc->orders.tacticVariation == Kind::Unassigned) return false;
    }
    // A kind is set as soon as a tool opens, so the loop above cannot tell an unfinished order
    // from a finished one. An open order therefore has to be legal as well.
    const Tactic* open = currentTactic.get();
    return !open || open->legalToConfirm();
}
