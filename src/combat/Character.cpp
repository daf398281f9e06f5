/*
 * Keeps a combatant's place on the grid, owns his orders and controllers for the turn, and answers
 * questions about his class, gear and condition. Placement runs from the virtual body's position
 * through rounding to gridX and gridZ, which select the cell whose occupants list names him. He
 * therefore has to leave the old cell before the coordinates change and join the new one after.
 * Orders and controllers live in owned_, while the orders fields merely refer to them, so the
 * references are cleared before the owners are emptied.
 */
#include "combat/Character.h"

#include <algorithm>

#include "ai/EnemyCharacter.h"
#include "ai/orders/MoveIndividual.h"
#include "ai/orders/Tactic.h"
#include "combat/CharacterAI.h"
#include "combat/equipment/Gun.h"
#include "combat/equipment/Helmet.h"
#include "combat/equipment/TorsoWear.h"
#include "engine/core/Assert.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "grid/LineHelper.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "planning/ChooseWaypointPath.h"

Character::~Character() = default;

Character::TurnObjects::TurnObjects() = default;
// The unique_ptr lists cannot be copied, so this hand-written copy that takes nothing is what lets
// a Character be copied at all.
Character::TurnObjects::TurnObjects(const TurnObjects&) {}
// The assigned-to character keeps his own orders and controllers, so references into them stay
// valid.
Character::TurnObjects& Character::TurnObjects::operator=(const TurnObjects&) {
    return *this;
}
// Defined here because destroying the lists needs the full Tactic and CharacterAI types, which the
// header only declares.
Character::TurnObjects::~TurnObjects() = default;

// Stores the order without making it personalTactic; the caller does that. Later additions may
// move the pointers but not the orders, so the returned reference holds until
// dropOrdersAndControllers.
Tactic& Character::adoptOrder(std::unique_ptr<Tactic> order) {
    STACKUP_ASSERT(order, "an adopted order exists");
    owned_.orders.push_back(std::move(order));
    return *owned_.orders.back();
}

CharacterAI& Character::assignController(std::unique_ptr<CharacterAI> controller) {
    STACKUP_ASSERT(controller, "an assigned controller exists");
    owned_.controllers.push_back(std::move(controller));
    orders.myAI = owned_.controllers.back().get();
    return *owned_.controllers.back();
}

void Character::dropOrdersAndControllers() {
    orders.personalTactic = nullptr;
    orders.myAI = nullptr;
    // A pass of its own, so all the orders still exist while their visuals are released.
    for (const std::unique_ptr<Tactic>& order : owned_.orders) order->releaseVisuals();
    owned_.orders.clear();
    owned_.controllers.clear();
}

GameManager* Character::battleOnGrid() const {
    GridManager* manager = CellManager();
    return manager ? manager->battle.get() : nullptr;
}

// The heading passed on is that of the move, not of the view, since the two can differ.
void Character::onNewCell(GridCell& cell) {
    if (cell.isDoor() && cell.myDoorState != GridCell::doorState::Open &&
        cell.myDoorState != GridCell::doorState::Broken)
        cell.openDoor(LineHelper::isSecondaryDoorDirection(sight.directionOfMove), 5, this);
}

// Not an exact inverse of MyAnimState. A croucher with isStandingOverride set is recorded as not
// crouching with the gun up; setting that back clears isCrouching and sets isGunUp, but leaves
// isStandingOverride alone.
void Character::setMyAnimState(const CharAnimState& s) {
    body.isMoving = s._isMoving;
    body.isSprinting = s._isSprinting;
    body.isHalfSpeed = s._isHalfSpeed;
    body.isShooting = s._isShooting;
    body.isCrouching = s._isCrouching;
    body.isLeaning = s._isLeaning;
    body.isLeaningLeft = s._isLeaningLeft;
    body.isCrouchLeaning = s._isCrouchLeaning;
    body.isSuppressedAnim = s._isSuppressedAnim;
    body.isFiddling = s._isFiddling;
    body.isDefusing = s._isDefusing;
    body.isGunUp = s._isGunUp;
}

EquipmentPiece* Character::SelectedItem() const {
    // Compared unsigned: a negative slot reads the second item like any slot above 1.
    return uint32_t(gear.currItemSlot) < 2 ? gear.itemOne.get() : gear.itemTwo.get();
}

void Character::setSelectedItem(EquipmentPiece* item) {
    // Slot 0 is the default (enemies always use it) and reads the first item, so it writes the first item.
    if (uint32_t(gear.currItemSlot) < 2) {
        // One step of history per slot: a second change overwrites the backup. A null item empties
        // the slot.
        gear.backupOne = gear.itemOne;
        gear.itemOne = item;
    } else {
        gear.backupTwo = gear.itemTwo;
        gear.itemTwo = item;
    }
}

// The sum is rounded, not its parts: with neither worn, 2.5 + 1.25 = 3.75 gives 4.
int32_t Character::TotalSpeedMod() const {
    float vest = gear.myVest ? gear.myVest->speedImpact : 2.5f;
    float helmet = gear.myHelmet ? gear.myHelmet->speedImpact : 1.25f;
    return engine::Mathf::RoundToInt(vest + helmet);
}

// Without a virtual body the visible one stands in, and without either the world origin does.
engine::Vector3 Character::virtualBodyPosition() const {
    if (engine::Object* body = place.virtuaMan.get()) return body->transform().position();
    return gameObject() ? gameObject()->transform().position() : engine::Vector3{};
}

// Finds the cell through gridX and gridZ, so it must run while they still name the old cell. Off
// the grid, or when not listed, nothing happens.
void Character::leaveCell() {
    if (GridCell* cell = MyGridCell()) {
        auto& list = cell->occupants;
        auto it = std::find(list.begin(), list.end(), this);
        if (it != list.end()) list.erase(it);
    }
}

void Character::setupGridCoordinates() {
    GridManager* manager = GridManager::current();
    if (!manager || !manager->hasGrid()) return;
    leaveCell();
    engine::Vector3 body = virtualBodyPosition();
    engine::Vector3 first = manager->grid().firstCellPosition;
    // Cells lie one unit apart, so a body at x 7.3 with the first cell at 2 gets gridX 5.
    // Coordinates outside the grid are stored too, but then he joins no cell.
    place.gridX = engine::Mathf::RoundToInt(body.x - first.x);
    place.gridZ = engine::Mathf::RoundToInt(body.z - first.z);
    if (GridCell* cell = MyGridCell()) {
        // A character stands on one cell at a time; listed twice, it would stay behind when it leaves.
        STACKUP_ASSERT(
            std::find(cell->occupants.begin(), cell->occupants.end(), this) == cell->occupants.end(),
            "a character joins cell " + cell->ToString() + " where it is already listed");
        cell->occupants.push_back(this);
    }
}

// Moves neither body. A later setupGridCoordinates derives the cell from the virtual body again,
// so that body has to follow.
void Character::moveOccupancyTo(GridCell& cell) {
    leaveCell();
    place.gridX = cell.xCoordinate;
    place.gridZ = cell.zCoordinate;
    STACKUP_ASSERT(std::find(cell.occupants.begin(), cell.occupants.end(), this) == cell.occupants.end(),
                   "a character enters cell " + cell.ToString() + " where it is already listed");
    cell.occupants.push_back(this);
}

void Character::moveBody(engine::Object* body, GridCell& cell) {
    engine::Vector3 point = cell.position();
    point.y = -0.5f;
    if (body) body->transform().setPosition(point);
}

void Character::placeOnCell(GridCell& cell) {
    moveBody(place.virtuaMan ? place.virtuaMan.get() : gameObject(), cell);
    setupGridCoordinates();
}

// When a virtual body exists, the coordinates still come from it and not from the body moved here.
void Character::placeActualOnCell(GridCell& cell) {
    moveBody(gameObject(), cell);
    setupGridCoordinates();
}

// Works from the stored coordinates, so the visible body is realigned without any change of
// occupancy.
void Character::snapToCurrCell() {
    if (GridCell* cell = MyGridCell()) moveBody(gameObject(), *cell);
}

// Same rounding as setupGridCoordinates, but nothing is stored, so the result can differ from
// MyGridCell while the body is between updates.
GridCell* Character::closestGridCell() const {
    GridManager* manager = GridManager::current();
    if (!manager || !manager->hasGrid()) return nullptr;
    engine::Vector3 body = virtualBodyPosition();
    engine::Vector3 first = manager->grid().firstCellPosition;
    return manager->getCell(engine::Mathf::RoundToInt(body.x - first.x),
                            engine::Mathf::RoundToInt(body.z - first.z));
}

// From cell 0,0 the loops try x and z from -1 to 1, and the negative ones yield no cell.
std::vector<GridCell*> Character::adjacentCells() const {
    std::vector<GridCell*> cells;
    GridManager* manager = GridManager::current();
    GridCell* own = MyGridCell();
    if (!manager || !own) return cells;
    for (int32_t x = own->xCoordinate - 1; x <= own->xCoordinate + 1; ++x)
        for (int32_t z = own->zCoordinate - 1; z <= own->zCoordinate + 1; ++z)
            if (GridCell* cell = manager->getCell(x, z)) cells.push_back(cell);
    return cells;
}

std::string Character::myCoordinateString() const {
    return std::to_string(place.gridX) + "," + std::to_string(place.gridZ);
}

// Down since 10.0, he passes after 15.0, not at it. The condition is tested too because timeDbno
// starts at -666.
bool Character::isPostDbno() const {
    return life.myCondition == condition::dbno && GameRecording::VirtualTotalTime() - life.timeDbno > 5.0f;
}

// A down character is not listed here, so he can still be hit.
bool Character::unableToTakeDamage() const {
    return life.isPooled || life.myCondition == condition::dead || life.myCondition == condition::permadead;
}

bool Character::hasEffectiveClass(CharacterInfo::EnumeratedSpec spec) const {
    return record.myInfo && record.myInfo->myOverridenClass() == spec;
}

bool Character::isInnocuous() const {
    // isMedic is false without a record, so it must come before the level is read.
    return isPlayer() && isMedic() && record.myInfo->level >= 10;
}

bool Character::isZedezuer() const {
    return hasEffectiveClass(CharacterInfo::EnumeratedSpec::Zedezuer);
}
bool Character::isMedic() const {
    return hasEffectiveClass(CharacterInfo::EnumeratedSpec::Medic);
}
bool Character::isDirectAction() const {
    return hasEffectiveClass(CharacterInfo::EnumeratedSpec::DirectAction);
}
bool Character::isFireTeamLeader() const {
    return hasEffectiveClass(CharacterInfo::EnumeratedSpec::FireteamLeader);
}
bool Character::isIntelligence() const {
    return hasEffectiveClass(CharacterInfo::EnumeratedSpec::Intelligence);
}
bool Character::isWeaponsSergeant() const {
    return hasEffectiveClass(CharacterInfo::EnumeratedSpec::WeaponsSergeant);
}

bool Character::isPlayerSniper() const {
    return isPlayer() && gear.myGun && gear.myGun->myType == Gun::sniper;
}

// An empty id list gives false, as does a missing record.
bool Character::hasPatch(std::initializer_list<int32_t> idNums) const {
    if (!record.myInfo) return false;
    return std::any_of(idNums.begin(), idNums.end(), [&](int32_t id) {
        return record.myInfo->patchID == id || record.myInfo->patchID2 == id;
    });
}

// Replaced items kept as backups do not count.
bool Character::HasConsumableOfType(EquipmentPiece::ConsumableType conType) const {
    auto holds = [&](const engine::Ref<EquipmentPiece>& item) {
        return item && item->equipmentType == EquipmentPiece::EquipmentType::Consumable &&
               item->consumableType == conType;
    };
    return holds(gear.itemOne) || holds(gear.itemTwo);
}

bool Character::hasFirstShotted(const Character& guy) const {
    return std::find(aim.firstShotted.begin(), aim.firstShotted.end(), &guy) != aim.firstShotted.end();
}

// Clearing at both start and end keeps one spell's targets from counting in the next.
void Character::startFirstShot() {
    aim.isFirstShot = true;
    aim.firstShotted.clear();
}

void Character::endFirstShot() {
    aim.isFirstShot = false;
    aim.firstShotted.clear();
}

void Character::moveDone() {
    body.isMoving = false;
    body.isSprinting = false;
    body.isHalfSpeed = false;
}

void Character::inflictBlindness() {
    aim.personShootingAt.reset();
    // A counter rather than a flag, so overlapping effects each need their own recovery before
    // sight returns.
    ++status.blindness;
}

// Immobility decides first, without the grid. Otherwise the cell must be suppressed and also
// suppressed through its cover; off the grid he can move.
bool Character::cannotMove() const {
    if (status.inabilityToMove > 0) return true;
    GridCell* cell = MyGridCell();
    return cell && cell->isSuppressed() && cell->isSuppressedThroughCover();
}

void Character::OnDestroy() {
    // Otherwise the cell would go on listing a destroyed character.
    leaveCell();
}

namespace {

// The path tool of a waypoint move, when the order has one.
const ChooseWaypointPath* waypointTool(const Tactic* order) {
    // The cast gives null for a null order or another kind of order, so both end up without a
    // tool.
    const auto* move = dynamic_cast<const MoveIndividual*>(order);
    return move ? move->cwp.get() : nullptr;
}

}  // namespace

bool Character::holdPositionMode() const {
    const Tactic* order = orders.personalTactic.get();
    if (!order) return true;
    const ChooseWaypointPath* tool = waypointTool(order);
    // An order without a path tool counts as not holding, unlike having no order.
    return tool && tool->holdPositionMode && !tool->isSuppressing;
}

bool Character::isHoldingPosition() const {
    const Tactic* order = orders.personalTactic.get();
    if (!order) return true;
    const ChooseWaypointPath* tool = waypointTool(order);
    return tool && (tool->holdingPosition || tool->holdPositionMode) && !tool->isSuppressing;
}

engine::Vector3 Character::onScreenPosition(const engine::Camera& camera) const {
    // Reads the transform directly, so the character must have an object.
    return camera.WorldToScreenPoint(gameObject()->transform().position());
}

std::optional<engine::Vector3> Character::onScreenPosition() const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    return onScreenPosition(*camera);
}
