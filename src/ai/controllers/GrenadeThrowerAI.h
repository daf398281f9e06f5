#pragma once
#include <cstdint>

#include "combat/CharacterAI.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

class Character;
class Grenade;
class GridCell;
class RecEventThrowGrenade;

// What the three grenade controllers share: the thrower's turn toward the throw facing, the release, the
// warning of enemies who see the grenade fly, and the blast. A blast damages soldiers and enemies alike
// (frag) or stuns enemies only (flashbang), by ring: inner within the inner radius, outer up to the outer
// radius; walls shield those more than 2 cells away.
class GrenadeThrowerAI : public CharacterAI {
public:
    // Turn time of the release, and the fuse counted from the turn's first tick.
    static constexpr float kReleaseTime = 0.925f;
    static constexpr float kFuse = 2.15f;

    engine::Ref<Character> character;
    // A soldier of the breach specialist class; his skill widens and strengthens the blast against enemies.
    bool isZedezuer = false;
    GridCell* targetCell = nullptr;
    GridCell* doorToOpen = nullptr;
    GridCell* cellLeaningInto = nullptr;
    float angleRotatingTo = 0;
    engine::Ref<Grenade> myGrenade;
    bool grenadeSpawned = false;
    engine::Vector3 startPos{0, 0, 0};
    engine::Vector3 endPos{0, 0, 0};
    float timeToGoOff = kFuse;
    // Owned by the turn's recording.
    RecEventThrowGrenade* throwEvent = nullptr;

    // How the blast scales, which differs between the controllers.
    struct BlastRules {
        bool equipmentRadius = true;   // the thrower's radius bonuses and the radius patch
        bool equipmentDamage = true;   // the thrower's damage bonuses
        bool patchInnerDamage = true;  // the patch's inner-ring damage boost
    };

    // One character's share of the blast of myGrenade at targetCell, landed at endPos.
    void DamageCharacter(Character& c, bool isFlash);

protected:
    // The thrower's cell when he leans nowhere.
    GrenadeThrowerAI(Character& dude, GridCell* targetCell, GridCell* doorToOpen, GridCell* cellLeaningInto,
                     float angleToRotateTo, bool soldierClassCounts);

    BlastRules rules;

    // Dead, or down but not out.
    bool throwerDead() const;
    // Records a lasting throw event for `grenade` at `target` exploding after `fuse`; null when no turn is
    // being recorded.
    RecEventThrowGrenade* recordThrow(Grenade* grenade, GridCell* target, float fuse);
    // The used-item counts and the analytics tag, for `grenades` grenades of this kind.
    void countUse(int32_t grenades);
    // Empties the selected item slot (its backup keeps the grenade) and opens doorToOpen.
    void takeGrenadeAndOpenDoor();
    // One tick's turn toward `angle`: the gap closes by the turn time's fraction of it.
    void turnToward(float angle);
    // Releases the first grenade at kReleaseTime; from then the throw completes even if the thrower dies.
    void releaseWhenDue();
    // Warns each enemy in the blast's reach who sees the grenade at its point in flight.
    // Counts the fuse down one tick; true once it has burnt down (the caller sets the grenade off). While it
    // burns, the enemies who see the grenade in flight are warned.
    bool fuseBurntDown();
    void warnEnemies(Grenade& grenade, GridCell& target, const engine::Vector3& from,
                     const engine::Vector3& to, float flightTime);
    // The blast of the current grenade at the current target: damage or stun, then the sound.
    void blast();
    // The thrower's return to the normal animation after the blast, when he is alive.
    void recordAnimationReset();
};
