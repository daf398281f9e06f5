/*
 * Steers a zombie tick by tick by adding weighted directions: its present facing, then a chase, a
 * remembered place or a wander, then the pull of its flock and a push away from obstacles. It
 * turns gradually toward the sum and steps along its new facing. Players in view drive the chase
 * and the attacks. Lost players, shots and sounds leave timed memories, which steer it only while
 * nobody is in view. All timers run on the recording's delta time.
 */
#include "ai/Zombie.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "combat/PlayerCharacter.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "grid/LineHelper.h"
#include "grid/PathHelper.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/RecEvent.h"

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180;

// The body object comes first because it is the one runFrameTick moves; a character with neither
// object counts as standing at the origin.
engine::Vector3 positionOf(const Character& c) {
    if (engine::Object* body = c.place.virtuaMan.get()) return body->transform().position();
    return c.gameObject() ? c.gameObject()->transform().position() : engine::Vector3{};
}

// Height is dropped, and world z becomes the y of the 2D vectors used for steering.
engine::Vector2 ground(engine::Vector3 v) {
    return {v.x, v.z};
}

// A unit vector with 0 degrees along +z: 0 gives (0, 1) and 90 gives (1, 0).
engine::Vector2 facingVector(float degrees) {
    return {std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)};
}

// The inverse of facingVector, in -180 to 180: (-1, 0) gives -90, not 270, so a stored facing has
// to be wrapped afterwards.
float headingOf(engine::Vector2 v) {
    return std::atan2(v.x, v.y) / kDegToRad;
}

GridManager* grid() {
    GridManager* manager = GridManager::gridManager.get();
    return manager ? manager : GridManager::current();
}

}  // namespace

// True once the time has run out, which makes it the removal test in decayMemories.
bool Zombie::Memory::decay() {
    timeLeft -= GameRecording::recordingDeltaTime;
    return timeLeft <= 0;
}

engine::Vector3 Zombie::bodyPosition() const {
    return positionOf(*this);
}

// Any sound alerts the zombie, but one from a cell in its view leaves no memory and returns false.
bool Zombie::hearSound(GridCell& source, bool /*shareWithEnemies*/) {
    becomeAlerted();
    if (canSeeTargetCell(source)) return false;
    addSoundHeardMemory(source);
    return true;
}

// Keeps the cell the shooter stands on now, not the shooter, so the memory does not follow him
// when he moves.
void Zombie::addShotAtMemory(Character& guyShotBy) {
    if (GridCell* cell = guyShotBy.MyGridCell())
        memories.emplace_back(MemoryType::playerSeen, *cell, shotAtMemoryDuration);
}

void Zombie::addSoundHeardMemory(GridCell& source) {
    memories.emplace_back(MemoryType::sound, source, soundMemoryDuration);
}

void Zombie::addPlayerLostMemory(Character& lostPlayer) {
    if (GridCell* cell = lostPlayer.MyGridCell())
        memories.emplace_back(MemoryType::playerSeen, *cell, playerLostMemoryDuration);
}

std::vector<Character*> Zombie::playersCanSee() {
    std::vector<Character*> seen;
    if (!GameManager::m) return seen;
    for (const engine::Ref<PlayerCharacter>& ref : GameManager::m->playerCharacters)
        if (PlayerCharacter* pc = ref.get(); pc && !pc->isOutOfTheGame() && canSeeTargetGuy(*pc))
            seen.push_back(pc);
    return seen;
}

// Null only for an empty list; at equal distances the earlier entry wins.
Character* Zombie::closestCharacter(const std::vector<Character*>& dudes) const {
    const engine::Vector3 me = bodyPosition();
    Character* best = nullptr;
    float bestDistance = 0;
    for (Character* c : dudes) {
        const float d = (positionOf(*c) - me).magnitude();
        if (!best || d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    return best;
}

// With a direct path it aims at the character's actual position, otherwise it goes by way of his
// cell. A zero result adds nothing to the steering sum.
engine::Vector2 Zombie::chaseVector(Character& c) {
    GridCell* own = MyGridCell();
    GridCell* theirs = c.MyGridCell();
    if (!own || !theirs) return engine::Vector2::zero();
    if (LineHelper::directPath(*own, *theirs)) return ground(positionOf(c) - bodyPosition()).normalized();
    return chaseVector(*theirs);
}

engine::Vector2 Zombie::chaseVector(GridCell& cell) {
    GridCell* own = MyGridCell();
    if (!own) return engine::Vector2::zero();
    if (LineHelper::directPath(*own, cell)) return ground(cell.position() - bodyPosition()).normalized();
    std::shared_ptr<CharacterPlacementPath> path = PathHelper::findPathAStar(*this, cell, true, 5);
    if (!path || path->Length() < 2) return engine::Vector2::zero();
    // Heads for the route's second cell only; the route is sought afresh on each call, so later
    // cells are never stored.
    return ground(path->getCell(1)->position() - bodyPosition()).normalized();
}

// The highest rating wins. Distance and remaining time count in proportion to their weights, while
// closeness and being the current target's cell each add a fixed amount.
float Zombie::rateMemory(const Memory& m) const {
    const float d = (m.sourceCell->position() - bodyPosition()).magnitude();
    float rating = d * memoryPrefs.memoryDistanceWeight;
    if (d <= memoryPrefs.closenessRequirement) rating += memoryPrefs.memoryIsCloseWeight;
    if (targetMemory && targetMemory->sourceCell == m.sourceCell) rating += memoryPrefs.alreadyTargetedWeight;
    return rating + m.timeLeft * memoryPrefs.timeLeftWeight;
}

// The result points into memories, so it must not be used after an entry is added or removed.
Zombie::Memory* Zombie::favoriteMemory() {
    Memory* best = nullptr;
    float bestRating = 0;
    for (Memory& m : memories) {
        const float rating = rateMemory(m);
        // The null test lets the first memory win even with a negative rating.
        if (!best || rating > bestRating) {
            best = &m;
            bestRating = rating;
        }
    }
    return best;
}

void Zombie::decayMemories() {
    std::erase_if(memories, [](Memory& m) { return m.decay(); });
}

// Aims at a point on a circle lying ahead of the current direction. The angle moves after it has
// been used, so each random draw shows in the next call's result.
engine::Vector2 Zombie::wander(engine::Vector2 currVector) {
    const engine::Vector2 centre = currVector.normalized() * wanderCircleDistance;
    const engine::Vector2 result = (centre + facingVector(wanderAngle) * wanderCircleRadius).normalized();
    // A step of at most half of angleChange either way: with angleChange 30, a draw of 0.9 gives
    // 27 - 15 = +12 degrees.
    wanderAngle += engine::Random::Game().value() * angleChange - angleChange / 2;
    wanderAngle = wanderAngle < 0 ? wanderAngle + 360 : std::fmod(wanderAngle, 360.0f);
    return result;
}

// Living zombies on a cell within flockRadius with no blocked shot line between them, so a wall
// splits a flock. The zombie itself is left out.
std::vector<Zombie*> Zombie::myFlock() {
    std::vector<Zombie*> flock;
    GridCell* own = MyGridCell();
    if (!own || !GameManager::m) return flock;
    for (const engine::Ref<EnemyCharacter>& ref : GameManager::m->enemyCharacters) {
        auto* other = dynamic_cast<Zombie*>(ref.get());
        GridCell* theirs = other ? other->MyGridCell() : nullptr;
        if (!other || other == this || other->isDead() || !theirs) continue;
        if (GridCell::LinearDistanceBetweenCells(*own, *theirs) <= flockRadius &&
            !LineHelper::shotBlocked(*own, *theirs))
            flock.push_back(other);
    }
    return flock;
}

// Direction to the flock's mean position: neighbours at x 2 and 4 seen from x 0 average 3, giving
// (1, 0). The list must not be empty, since its size is the divisor.
engine::Vector2 Zombie::cohesion(const std::vector<Zombie*>& zombies, engine::Vector2 /*currVector*/) const {
    engine::Vector2 sum;
    for (Zombie* z : zombies) sum += ground(positionOf(*z));
    return (sum / float(zombies.size()) - ground(bodyPosition())).normalized();
}

// Left unnormalized, so its length shows agreement: neighbours facing the same way give 1, two
// facing opposite ways cancel to 0. It too needs a filled list.
engine::Vector2 Zombie::alignment(const std::vector<Zombie*>& zombies, engine::Vector2 /*currVector*/) const {
    engine::Vector2 sum;
    for (Zombie* z : zombies) sum += facingVector(z->sight.directionOfView);
    return sum / float(zombies.size());
}

// Adds up the offsets to neighbours within separationDistance and turns the sum round: a single
// one at (0.5, 0) gives (-1, 0).
engine::Vector2 Zombie::separation(const std::vector<Zombie*>& zombies,
                                   engine::Vector2 /*currVector*/) const {
    const engine::Vector3 me = bodyPosition();
    engine::Vector2 sum;
    for (Zombie* z : zombies) {
        const engine::Vector3 toOther = positionOf(*z) - me;
        if (toOther.magnitude() <= separationDistance) sum += ground(toOther);
    }
    return -sum.normalized();
}

engine::Vector2 Zombie::obstacleAvoidance(engine::Vector2 currVector) {
    GridManager* manager = grid();
    GridCell* own = MyGridCell();
    if (!manager || !own) return engine::Vector2::zero();
    const engine::Vector2 n = currVector.normalized();
    const engine::Vector3 me = bodyPosition();
    for (float ahead : {obstacleCheckDistance1, obstacleCheckDistance2, obstacleCheckDistance3}) {
        GridCell* probe = manager->closestCell({me.x + n.x * ahead, me.y, me.z + n.y * ahead});
        // One passable cell among the three probes is enough to leave the direction alone.
        if (probe && probe->isPassable()) return engine::Vector2::zero();
    }
    const float heading = headingOf(n);
    GridCell* best = nullptr;
    float bestDifference = 0;
    for (GridCell* c : own->GetAdjacentCells(true)) {
        // DeltaAngle measures the short way round, so headings of 350 and 10 differ by 20, not
        // 340.
        const float difference = std::fabs(engine::Mathf::DeltaAngle(heading, own->angleToFaceCell(*c)));
        if (!best || difference < bestDifference) {
            best = c;
            bestDifference = difference;
        }
    }
    if (!best) return engine::Vector2::zero();
    const engine::Vector2 u = ground(best->position() - me).normalized();
    // The change from the present direction to the wanted one, not the wanted one itself: with n
    // (0, 1) and u (1, 0) it is about (0.71, -0.71), which bends the sum toward u.
    return (u - n).normalized();
}

// Only players block a passable cell; other zombies do not, so several may share one.
bool Zombie::ableToMoveTo(GridCell& cell) const {
    if (!cell.isPassable()) return false;
    for (const auto& occupant : cell.occupants)
        if (occupant && occupant->isPlayer()) return false;
    return true;
}

// Only starts the blow; runFrameTick counts the delay down and then deals the damage.
void Zombie::attack(Character& target) {
    attackTarget = &target;
    doingAttack = true;
    timeLeftToDealDamage = timeToDealDamage;
}

void Zombie::damageTarget() {
    Character* target = attackTarget.get();
    // The target is held by reference through the delay and may be gone by now; the blow then hits
    // nothing.
    if (!target) return;
    target->takeDamage(attackDamage, damageType::slash, engine::Vector3{}, this);
    GameRecording::AddEvent(std::make_unique<RecEventTakeDamage>(*this, *target, attackDamage, ""));
}

// With several players in reach, the last one in the list is returned, not the closest. The limit
// of 1.5 takes in a diagonal neighbour at about 1.41 but not a cell 2 away.
Character* Zombie::targetWithinReach(const std::vector<Character*>& seen) const {
    GridCell* own = MyGridCell();
    Character* last = nullptr;
    for (Character* c : seen) {
        auto* pc = dynamic_cast<PlayerCharacter*>(c);
        GridCell* theirs = c->MyGridCell();
        if (pc && !pc->isOutOfTheGame() && own && theirs &&
            GridCell::LinearDistanceBetweenCells(*own, *theirs) < 1.5f)
            last = c;
    }
    return last;
}

bool Zombie::runFrameTick() {
    const float dt = GameRecording::recordingDeltaTime;
    // It looks where it faces, like every enemy; the cells are refreshed only after a move or a turn.
    recalculateVisibleCells();
    // The sum starts from the present facing, so the zombie keeps going straight when the other
    // parts are zero.
    engine::Vector2 v = facingVector(sight.directionOfView);

    const std::vector<Character*> seen = playersCanSee();
    // Compares last tick's players with this tick's, so it must run before visibleDudes is
    // overwritten below.
    for (const engine::Ref<Character>& ref : visibleDudes)
        if (Character* c = ref.get(); c && std::find(seen.begin(), seen.end(), c) == seen.end())
            addPlayerLostMemory(*c);
    visibleDudes.assign(seen.begin(), seen.end());

    if (!seen.empty()) {
        v += chaseVector(*closestCharacter(seen)) * chaseWeight;
    } else if (Memory* favourite = favoriteMemory()) {
        // A copy, because the entry itself may be erased by decayMemories later in this tick.
        targetMemory = *favourite;
        v += chaseVector(*favourite->sourceCell) * pursueMemoryWeight;
    } else {
        v += wander(v) * wanderWeight;
    }
    // The emptiness test protects the averages, which divide by the flock's size.
    if (const std::vector<Zombie*> flock = myFlock(); !flock.empty()) {
        v += cohesion(flock, v) * cohesionWeight;
        v += alignment(flock, v) * alignmentWeight;
        v += separation(flock, v) * separationWeight;
    }
    // Added last because it probes along the direction combined so far.
    v += obstacleAvoidance(v) * obstacleAvoidanceWeight;
    v = v.normalized();

    // Closes a share of 5 * dt of the remaining angle: at dt 0.02 that is a tenth, so from 350
    // toward 10 it turns 2 degrees to 352.
    sight.directionOfView =
        engine::Mathf::Repeat(engine::Mathf::LerpAngle(sight.directionOfView, headingOf(v), 5 * dt), 360);
    engine::Object* body = place.virtuaMan.get() ? place.virtuaMan.get() : gameObject();
    if (GridManager* manager = grid(); manager && body) {
        const engine::Vector2 step = facingVector(sight.directionOfView) * (moveSpeed() * dt);
        const engine::Vector3 from = body->transform().position();
        const engine::Vector3 to{from.x + step.x, from.y, from.z + step.y};
        GridCell* cell = manager->closestCell(to);
        // When the way is barred it stays put but has already turned, so the next tick tries
        // another direction.
        if (cell && ableToMoveTo(*cell)) {
            body->transform().setPosition(to);
            // Reported only when the step crosses into another cell, not for movement within one.
            if (cell != MyGridCell()) onNewCell(*cell);
        }
    }
    sight.directionOfMove = sight.directionOfView;
    decayMemories();

    if (doingAttack) {
        Character* target = attackTarget.get();
        // If the target is gone or dead, the blow passes to another player in reach without
        // restarting its countdown.
        if (!target || target->isDead())
            if (Character* near = targetWithinReach(seen)) attackTarget = near;
        timeLeftToDealDamage -= dt;
        if (timeLeftToDealDamage <= 0) {
            damageTarget();
            doingAttack = false;
            attackTarget.reset();
        }
    } else if (Character* near = targetWithinReach(seen)) {
        // Reached only in a tick that began without an attack, so a new blow starts at the
        // earliest one tick after the last has landed.
        attack(*near);
    }
    return true;
}
