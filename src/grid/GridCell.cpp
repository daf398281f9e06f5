/*
 * Keeps a cell's flags, door state and height, mirrors what the searches need of them as trait
 * bits in its lanes, and answers cover, bomb, claim and occupancy questions. Each setter stores
 * the value first and then refreshes the bits; some also move the shared change counts, which tell
 * callers when a kept result is stale. Questions about the battle go through the registered grid
 * manager and get a plain no when the cell is not on its grid.
 */
#include "grid/GridCell.h"

#include <algorithm>
#include <bit>

#include "ai/EnemyCharacter.h"
#include "combat/Character.h"
#include "engine/core/Assert.h"
#include "engine/core/ResetRegistry.h"
#include "grid/FogOfWar.h"
#include "grid/GridManager.h"
#include "mission/Bomb.h"
#include "mission/GameManager.h"
#include "mission/Zone.h"

namespace {
uint64_t flagChangeCount = 0;
uint64_t sightChangeCount = 0;
// A reset moves the counts on rather than back: a memory kept from before can then never match again.
const engine::ResetRegistration kReset{"Grid cell flag changes", engine::ResetScope::Process, [] {
                                           ++flagChangeCount;
                                           ++sightChangeCount;
                                       }};

// A change of what sight reads of a cell is a change of its flags too.
void noteSightChange() {
    ++flagChangeCount;
    ++sightChangeCount;
}
}  // namespace

uint64_t GridCell::flagChanges() {
    return flagChangeCount;
}

uint64_t GridCell::sightChanges() {
    return sightChangeCount;
}

// The old slot is read before ownLanes_ is replaced at the end, because lanes_ may point into
// those very lanes. Search values are copied across, while trait bits are worked out afresh, which
// needs lanes_ and slot_ already set. Leaving a grid reads its lanes too, so they must still exist
// then.
void GridCell::bindLanes(GridCellLanes* lanes, size_t slot) {
    noteSightChange();
    GridCellLanes* from = lanes_;
    const size_t fromSlot = slot_;
    std::unique_ptr<GridCellLanes> own;
    if (!lanes) {
        own = std::make_unique<GridCellLanes>(1);
        lanes = own.get();
        slot = 0;
    }
    if (from) {
        lanes->status[slot] = from->status[fromSlot];
        lanes->distanceSoFar[slot] = from->distanceSoFar[fromSlot];
        lanes->estimatedDistance[slot] = from->estimatedDistance[fromSlot];
        lanes->estimatedTotalDistance[slot] = from->estimatedTotalDistance[fromSlot];
        lanes->parent[slot] = from->parent[fromSlot];
    } else {
        lanes->reset(slot);
    }
    lanes_ = lanes;
    slot_ = slot;
    ownLanes_ = std::move(own);  // drops the cell's own lanes once it sits in a grid's
    refreshTraits();
}

GridCellLanes& GridCell::lanes() {
    if (!lanes_) bindLanes(nullptr, 0);
    return *lanes_;
}

// A closed door of height 0 gives kWalkable, kDoor and kBlocksSight if nothing else applies;
// opening it drops only kBlocksSight. A setter of any value read here has to call refreshTraits,
// or the searches go on with old bits.
uint8_t GridCell::traits() const {
    uint8_t t = 0;
    if (passable_ || isDoor_) t |= GridCellLanes::kWalkable;
    if (isBomb_ && fowState_ != FogOfWarState::visible) t |= GridCellLanes::kHiddenBomb;
    if (isDoor_) t |= GridCellLanes::kDoor;
    if (numSuppressing_ > 0) t |= GridCellLanes::kSuppressed;
    if (isSightBlockingCell()) t |= GridCellLanes::kBlocksSight;
    if (isHalfCover() || isThreeQuartersCover()) t |= GridCellLanes::kCover;
    return t;
}

void GridCell::setPassableFlag(bool value) {
    passable_ = value;
    noteSightChange();
    refreshTraits();
}

void GridCell::setDoorFlag(bool value) {
    isDoor_ = value;
    noteSightChange();
    refreshTraits();
}

void GridCell::setDoorState(doorState state) {
    if (myDoorState == state) return;
    myDoorState = state;
    noteSightChange();
    refreshTraits();
}

void GridCell::setHeightValue(float value) {
    // Compared by bits: a change of sign of zero or a NaN is a change too.
    if (std::bit_cast<uint32_t>(height.get()) == std::bit_cast<uint32_t>(value)) return;
    height = value;
    noteSightChange();
    refreshTraits();
}

// Neither count moves here or in setFowState, so a result that depends on kHiddenBomb cannot be
// kept on the strength of flagChanges().
void GridCell::setBombFlag(bool value) {
    isBomb_ = value;
    refreshTraits();
}

void GridCell::setFowState(FogOfWarState state) {
    fowState_ = state;
    refreshTraits();
}

// Sight does not read suppression, so only the flag count moves and results kept against
// sightChanges() stay valid.
void GridCell::setNumSuppressing(int32_t count) {
    numSuppressing_ = count;
    ++flagChangeCount;
    refreshTraits();
}

GameManager* GridCell::battleOnGrid() const {
    const GridManager* manager = GridManager::gridManager.get();
    if (!manager || manager->getCell(xCoordinate, zCoordinate) != this) return nullptr;
    return manager->battle.get();
}

Character* GridCell::occupant(size_t i) const {
    Character* character = occupants[i].get();
    STACKUP_ASSERT(character, "a destroyed character is still listed on cell " + ToString());
    return character;
}

// Not the opposite of isPassable(): for a closed door with passable_ false, both return true.
bool GridCell::isImpassable() const {
    if (passable_) return false;
    return !(isDoor_ && (myDoorState == doorState::Open || myDoorState == doorState::Broken));
}

std::vector<GridCell*> GridCell::GetDirectlyAdjacentCells() const {
    std::vector<GridCell*> cells;
    for (GridCell* c : {upCell(), downCell(), rightCell(), leftCell()})
        if (c) cells.push_back(c);
    return cells;
}

bool GridCell::hasHalfCover() const {
    for (GridCell* c : GetDirectlyAdjacentCells())
        if (c->height == 1.0f || (c->height > 1.0f && c->height < 1.3f)) return true;
    return false;
}

// A neighbour of exactly 1.3 gives neither half nor full cover, as both tests exclude that height.
bool GridCell::hasFullCover() const {
    for (GridCell* c : GetDirectlyAdjacentCells())
        if (c->height > 1.3f && !c->passable() && !c->isDoor()) return true;
    return false;
}

// Goes by the battle's bomb list and each bomb's isHidden, whereas the kHiddenBomb trait goes by
// the cell's bomb flag and fog state, so the two can differ.
bool GridCell::isHiddenBombCell() const {
    if (!GameManager::doingBombDefusal() || height != 1.0f) return false;
    GameManager* battle = battleOnGrid();
    if (!battle) return false;
    for (const engine::Ref<Bomb>& bomb : battle->bombs) {
        STACKUP_ASSERT(bomb, "a destroyed bomb is still listed in the battle");
        if (!bomb || !bomb->isHidden) continue;
        if (std::find(bomb->myGridCells.begin(), bomb->myGridCells.end(), this) != bomb->myGridCells.end())
            return true;
    }
    return false;
}

bool GridCell::isAdjacentToVisibleBomb() const {
    for (GridCell* c : GetDirectlyAdjacentCells())
        if (c->isBomb() && !c->isHiddenBombCell()) return true;
    return false;
}

bool GridCell::isSuppressedThroughCover() const {
    if (!suppressedFrom) return false;
    GridManager* manager = GridManager::gridManager.get();
    if (!manager || !manager->hasGrid()) return false;
    for (engine::Vector2 source : *suppressedFrom) {
        GridCell* from = manager->getCell(int32_t(source.x), int32_t(source.y));
        if (from && hasHalfCoverFromCell(*from)) return true;
    }
    return false;
}

// A claim lapses by itself: one made on turn 3 no longer counts once currentTurn is 4. During an
// extraction, cells of the zone do not count as claimed, whatever turnClaimed holds.
bool GridCell::isClaimed() const {
    GameManager* battle = battleOnGrid();
    if (GameManager::doingExtraction() && battle && battle->extractionZone &&
        battle->extractionZone->IsCellWithinZone(*this))
        return false;
    return battle && turnClaimed == battle->currentTurn;
}

// Only the first occupant is judged. An enemy that cannot move counts even when alerted; otherwise
// being alerted, or having a patrol with points and doesPatrol set, rules it out.
bool GridCell::isOccupiedByStationaryEnemy() const {
    Character* first = occupants.empty() ? nullptr : occupant(0);
    if (!first || !first->isEnemy()) return false;
    if (first->cannotMove()) return true;
    auto* enemy = dynamic_cast<EnemyCharacter*>(first);
    if (!enemy) return true;
    if (enemy->isAlerted) return false;
    if (enemy->myPatrolInfo && !enemy->myPatrolInfo->patrolPoints.empty() && enemy->myPatrolInfo->doesPatrol)
        return false;
    return true;
}

std::string GridCell::ToString() const {
    return "(" + std::to_string(xCoordinate) + "," + std::to_string(zCoordinate) + ")";
}

engine::Vector2 GridCell::ToVector2() const {
    return {float(xCoordinate), float(zCoordinate)};
}

void GridCell::claim() {
    if (GameManager* battle = battleOnGrid()) turnClaimed = battle->currentTurn;
}

// Only the first viewer opens the cell; later ones just add to the count, so each seen() needs its
// own unseen() before numSeenBy is back at zero.
void GridCell::seen() {
    if (numSeenBy == 0) {
        showCell();
        numSeenBy = 1;
    } else {
        ++numSeenBy;
    }
}

void GridCell::showCell() {
    setFowState(FogOfWarState::visible);
    for (size_t i = 0; i < occupants.size(); ++i) {
        Character* here = occupant(i);
        if (!here || here->isPlayer()) continue;
        if (auto* enemy = dynamic_cast<EnemyCharacter*>(here);
            enemy && (enemy->doesntRevealWithRoom || enemy->life.isPooled))
            break;
        here->showMe();
    }
}

void GridCell::hideCell() {
    for (size_t i = 0; i < occupants.size(); ++i)
        if (Character* here = occupant(i); here && !here->isPlayer()) here->hideMe();
}

void GridCell::highlightCell(engine::Color colour) {
    GridManager* manager = GridManager::gridManager.get();
    if (!manager) return;
    if (FogOfWar* fog = manager->fogOfWar.get()) fog->highlightCell(xCoordinate, zCoordinate, colour);
}

// The source is listed first and the count raised last, so an enemy choosing a way out runs while
// suppressedFrom already holds the source but numSuppressing() does not yet include it. Everyone
// present has personShootingAt reset, but only enemies without half cover from the source are told
// to move.
void GridCell::applySuppression(const GridCell& source) {
    if (!suppressedFrom) suppressedFrom = std::make_unique<std::vector<engine::Vector2>>();
    suppressedFrom->push_back(source.ToVector2());
    // Copy the list: an enemy moving out of the suppression may leave this cell.
    std::vector<engine::Ref<Character>> present = occupants;
    for (const engine::Ref<Character>& ref : present) {
        Character* here = ref.get();
        STACKUP_ASSERT(here, "a destroyed character is still listed on cell " + ToString());
        if (!here) continue;
        here->aim.personShootingAt.reset();
        auto* enemy = dynamic_cast<EnemyCharacter*>(here);
        if (enemy && !hasHalfCoverFromCell(source)) enemy->chooseAItoMoveOutOfSuppression();
    }
    setNumSuppressing(numSuppressing_ + 1);
}

// Must be paired with an applySuppression from the same source, because the count drops whether or
// not the source is listed. Sources may repeat: with (2,5) listed twice, one call removes one
// entry and leaves the other.
void GridCell::unapplySuppression(const GridCell& source) {
    if (suppressedFrom) {
        auto it = std::find(suppressedFrom->begin(), suppressedFrom->end(), source.ToVector2());
        if (it != suppressedFrom->end()) suppressedFrom->erase(it);
    }
    setNumSuppressing(numSuppressing_ - 1);
}

// Passable cells and doors get 1 whatever their height; any other cell gets 2 at height 1.0 and 6
// at 1.1.
void GridCell::setDefaultSoundAbsorption() {
    if (passable_ || isDoor_)
        soundAbsorption = 1;
    else if (height <= 1.0f)
        soundAbsorption = 2;
    else
        soundAbsorption = 6;
}
