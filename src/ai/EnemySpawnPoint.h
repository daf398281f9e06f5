#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ai/EnemyCharacter.h"
#include "combat/Character.h"
#include "engine/core/Handle.h"
#include "engine/core/TemplateField.h"
#include "mission/CharacterSpawnPoint.h"

class Zone;

// A level marker holding one enemy of a mission layout: its template, its ratings per difficulty, its role
// and the settings copied into it. The battle asks the markers of the chosen layout to spawn their enemies.
class EnemySpawnPoint : public CharacterSpawnPoint {
public:
    enum class behaviorType : int32_t { Aggressive = 0, Cowardly = 1, Defensive = 2, Tactical = 3 };
    enum class IdleAnimationType : int32_t {
        RandomIdle = 0,
        RandomAny = 1,
        RandomTalk = 2,
        IdleLookAround = 3,
        IdleSmoke = 4,
        IdleChill = 5,
        Talk1 = 6,
        Talk2 = 7,
        Walk1 = 8,
        Walk2 = 9,
        RandomWalk = 10,
    };
    // Base ratings and the step each difficulty above very easy adds.
    struct EnemyStats {
        int32_t healthBaseRating = 40, speedBaseRating = 40, accuracyBaseRating = 40, reactionBaseRating = 40,
                evasionBaseRating = 40, specialBaseRating = 40;
        int32_t modHealthPerDifficulty = 5, modSpeedPerDifficulty = 5, modAccuracyPerDifficulty = 5,
                modReactionPerDifficulty = 5, modEvasionPerDifficulty = 5, modSpecialPerDifficulty = 5;

        template <class S, class V>
        static void VisitFields(S& s, V& visit) {
            visit("healthBaseRating", s.healthBaseRating);
            visit("speedBaseRating", s.speedBaseRating);
            visit("accuracyBaseRating", s.accuracyBaseRating);
            visit("reactionBaseRating", s.reactionBaseRating);
            visit("evasionBaseRating", s.evasionBaseRating);
            visit("specialBaseRating", s.specialBaseRating);
            visit("modHealthPerDifficulty", s.modHealthPerDifficulty);
            visit("modSpeedPerDifficulty", s.modSpeedPerDifficulty);
            visit("modAccuracyPerDifficulty", s.modAccuracyPerDifficulty);
            visit("modReactionPerDifficulty", s.modReactionPerDifficulty);
            visit("modEvasionPerDifficulty", s.modEvasionPerDifficulty);
            visit("modSpecialPerDifficulty", s.modSpecialPerDifficulty);
        }
    };

    // The stats are stored as one nested object.
    struct StatsObject {
        bool Read(const engine::FieldReader& f, const std::string& key, EnemyStats& out) const {
            const nlohmann::json* v = f.Raw(key);
            if (!v || !v->is_object()) return f.Warn(key, "is not an object");
            engine::ReadFields(out, f.Nested(*v, key));
            return true;
        }
        nlohmann::json Write(const EnemyStats& stats) const { return engine::WriteFields(stats); }
    };

    std::string enemyClassName;
    bool doesntRevealWithRoom = false;
    float pathMoveDistanceMultiplier = 1;
    std::string gunToUse;
    bool hasGrenade = false;
    bool isMarksman = false;
    bool isPursuer = false;
    float timeBetweenReevaluatingPersual = 0.5f;
    bool immuneToCrits = false;
    Character::shotHitType _missesTreatedAs = Character::shotHitType::miss;
    Character::shotHitType _grazesTreatedAs = Character::shotHitType::graze;
    Character::shotHitType _hitsTreatedAs = Character::shotHitType::hit;
    Character::shotHitType _critsTreatedAs = Character::shotHitType::crit;
    behaviorType combatBehavior = behaviorType::Aggressive;
    behaviorType alertedBehavior = behaviorType::Aggressive;
    // The enemy to copy; a bare enemy when the level names none.
    engine::Ref<EnemyCharacter> enemyTemplate;
    EnemyStats myStats;
    IdleAnimationType idleAnimation = IdleAnimationType::RandomIdle;
    engine::Ref<EnemyCharacter> spawnedMan;
    // --- The enemy's weight records: level data, handed to the spawned enemy (shared, not copied).
    std::shared_ptr<EnemyCharacter::Personality> myPersonality =
        std::make_shared<EnemyCharacter::Personality>();
    std::shared_ptr<EnemyCharacter::TacticalPositionPreferences> tacPosPrefs =
        std::make_shared<EnemyCharacter::TacticalPositionPreferences>();
    std::shared_ptr<EnemyCharacter::OutOfCoverPreferences> outOfCoverPrefs =
        std::make_shared<EnemyCharacter::OutOfCoverPreferences>();
    template <class S, class V>
    static void VisitWeights(S& s, V& visit) {
        visit("myPersonality", s.myPersonality, EnemyCharacter::NestedWeights{});
        visit("tacPosPrefs", s.tacPosPrefs, EnemyCharacter::NestedWeights{});
        visit("outOfCoverPrefs", s.outOfCoverPrefs, EnemyCharacter::NestedWeights{});
    }
    // --- End of the weight records.

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        CharacterSpawnPoint::VisitFields(s, visit);
        visit("enemyClassName", s.enemyClassName);
        visit("doesntRevealWithRoom", s.doesntRevealWithRoom);
        visit("pathMoveDistanceMultiplier", s.pathMoveDistanceMultiplier);
        visit("gunToUse", s.gunToUse);
        visit("hasGrenade", s.hasGrenade);
        visit("isMarksman", s.isMarksman);
        visit("isPursuer", s.isPursuer);
        visit("timeBetweenReevaluatingPersual", s.timeBetweenReevaluatingPersual);
        visit("immuneToCrits", s.immuneToCrits);
        visit("_missesTreatedAs", s._missesTreatedAs);
        visit("_grazesTreatedAs", s._grazesTreatedAs);
        visit("_hitsTreatedAs", s._hitsTreatedAs);
        visit("_critsTreatedAs", s._critsTreatedAs);
        const engine::EnumNames<behaviorType, 4> behaviours{
            {"Aggressive", "Cowardly", "Defensive", "Tactical"}};
        visit("combatBehavior", s.combatBehavior, behaviours);
        visit("alertedBehavior", s.alertedBehavior, behaviours);
        visit("template", s.enemyTemplate, engine::TemplateByPath<EnemyCharacter>{"EnemyCharacter", true});
        visit("myStats", s.myStats, StatsObject{});
        visit("idleAnimation", s.idleAnimation);
        VisitWeights(s, visit);
    }

    // Spawns and sets up the marker's enemy for the difficulty (1..5), on the marker's cell.
    Character* Spawn(int32_t difficulty);
    // The same for an enemy held in reserve: pooled before its set-up, so it takes no cell.
    Character* SpawnInPool(int32_t difficulty);
    // Copies the marker's settings into the enemy.
    void setupGuy(EnemyCharacter& ec);

private:
    EnemyCharacter& makeEnemy(int32_t difficulty);
};
