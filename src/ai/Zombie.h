#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "ai/EnemyCharacter.h"
#include "engine/math/Vector2.h"

// A swarm enemy: it takes no part in the turn's decisions and never shoots. Every simulation tick it steers
// by a weighted sum of forces (the nearest soldier it sees, else its most attractive short-lived memory,
// else a wander; flocking with its kind; avoiding walls), walks along its facing and strikes a soldier who
// comes within reach. Steering vectors lie in the ground plane: x is world x, y is world z.
class Zombie : public EnemyCharacter {
public:
    enum class MemoryType : int32_t { sound = 0, playerSeen = 1 };
    struct Memory {
        Memory(MemoryType memType, GridCell& sourceCell, float timeLeft)
            : memType(memType), timeLeft(timeLeft), sourceCell(&sourceCell) {}
        MemoryType memType;
        float timeLeft;
        GridCell* sourceCell;
        GridCell* getCell() const { return sourceCell; }
        float getTimeLeft() const { return timeLeft; }
        // One tick older; true once its time is up.
        bool decay();
    };
    struct MemoryPreferences {
        float memoryDistanceWeight = -1;
        float memoryIsCloseWeight = 10;
        // World units.
        float closenessRequirement = 5;
        float timeLeftWeight = 2;
        float alreadyTargetedWeight = 8;
    };

    std::vector<Memory> memories;
    std::optional<Memory> targetMemory;
    MemoryPreferences memoryPrefs;
    // The soldiers seen on the previous tick.
    std::vector<engine::Ref<Character>> visibleDudes;
    float wanderWeight = 1.5f, obstacleAvoidanceWeight = 100, separationWeight = 3, alignmentWeight = 1.5f,
          cohesionWeight = 1.5f, chaseWeight = 15, pursueMemoryWeight = 10;
    // Seconds a memory of each cause lasts.
    float soundMemoryDuration = 5, playerLostMemoryDuration = 6, shotAtMemoryDuration = 5;
    // Seconds from the start of a strike to its hit.
    float timeToDealDamage = 0.2f;
    int32_t attackDamage = 50;
    bool doingAttack = false;
    engine::Ref<Character> attackTarget;
    float timeLeftToDealDamage = 0;
    // The wander: a point on a circle ahead, whose world direction drifts by up to angleChange / 2 a tick.
    float wanderCircleDistance = 1, wanderAngle = 0, wanderCircleRadius = 0.95f, angleChange = 200;
    // World units ahead at which the way is probed.
    float obstacleCheckDistance1 = 0.1f, obstacleCheckDistance2 = 0.5f, obstacleCheckDistance3 = 1;
    // Cells.
    float flockRadius = 5;
    // World units.
    float separationDistance = 1.5f;

    bool findSomeoneToShoot() override { return false; }
    // The steering tick; it replaces the enemy's own tick and always reports true.
    bool runFrameTick() override;
    void shotAt(Character& shooter) override { addShotAtMemory(shooter); }
    void chooseAIForRound(GameManager& /*battle*/) override {}
    bool hearSound(GridCell& source, bool shareWithEnemies) override;
    void seeGrenade(GridCell& /*targetCell*/, float /*radius*/) override {}

    void addShotAtMemory(Character& guyShotBy);
    void addSoundHeardMemory(GridCell& source);
    void addPlayerLostMemory(Character& lostPlayer);
    // The soldiers still in the game whom the swarm enemy sees, in squad order.
    std::vector<Character*> playersCanSee();
    Character* closestCharacter(const std::vector<Character*>& dudes) const;
    engine::Vector2 chaseVector(Character& c);
    engine::Vector2 chaseVector(GridCell& cell);
    bool hasMemories() const { return !memories.empty(); }
    // The best rated memory (the earlier on a tie); none without memories.
    Memory* favoriteMemory();
    float rateMemory(const Memory& m) const;
    void decayMemories();
    engine::Vector2 wander(engine::Vector2 currVector);
    std::vector<Zombie*> myFlock();
    engine::Vector2 cohesion(const std::vector<Zombie*>& zombies, engine::Vector2 currVector) const;
    engine::Vector2 alignment(const std::vector<Zombie*>& zombies, engine::Vector2 currVector) const;
    engine::Vector2 separation(const std::vector<Zombie*>& zombies, engine::Vector2 currVector) const;
    engine::Vector2 obstacleAvoidance(engine::Vector2 currVector);
    // Passable and no soldier on it.
    bool ableToMoveTo(GridCell& cell) const;
    void damageTarget();
    void attack(Character& target);

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        EnemyCharacter::VisitFields(s, visit);
        visit("wanderWeight", s.wanderWeight);
        visit("obstacleAvoidanceWeight", s.obstacleAvoidanceWeight);
        visit("separationWeight", s.separationWeight);
        visit("alignmentWeight", s.alignmentWeight);
        visit("cohesionWeight", s.cohesionWeight);
        visit("chaseWeight", s.chaseWeight);
        visit("pursueMemoryWeight", s.pursueMemoryWeight);
        visit("soundMemoryDuration", s.soundMemoryDuration);
        visit("playerLostMemoryDuration", s.playerLostMemoryDuration);
        visit("shotAtMemoryDuration", s.shotAtMemoryDuration);
        visit("timeToDealDamage", s.timeToDealDamage);
        visit("attackDamage", s.attackDamage);
        visit("wanderCircleDistance", s.wanderCircleDistance);
        visit("wanderCircleRadius", s.wanderCircleRadius);
        visit("angleChange", s.angleChange);
        visit("obstacleCheckDistance1", s.obstacleCheckDistance1);
        visit("obstacleCheckDistance2", s.obstacleCheckDistance2);
        visit("obstacleCheckDistance3", s.obstacleCheckDistance3);
        visit("flockRadius", s.flockRadius);
        visit("separationDistance", s.separationDistance);
    }

private:
    engine::Vector3 bodyPosition() const;
    // The soldier still in the game, among those seen, who stands within reach; the last such one.
    Character* targetWithinReach(const std::vector<Character*>& seen) const;
};
