#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/EnemyBehaviorType.h"
#include "ai/EnemyCharacter.h"
#include "ai/behaviours/BehaviorFactory.h"
#include "combat/Character.h"
#include "engine/core/Handle.h"
#include "engine/core/TemplateField.h"
#include "mission/CharacterSpawnPoint.h"

class Zone;

// The patrol route of an enemy spawn point as level data writes it: its points by object name. It stands
// outside the marker's class: a nested class with member initialisers counts as default-constructible only
// once the enclosing class is complete, and the marker's std::optional of it asks before then.
struct EnemyPatrolData {
    bool doesPatrol = false;
    bool patrolLoops = false;
    int32_t patrolIncrement = 1;
    int32_t turnsBeforeResumingPatrol = 3;
    std::vector<std::string> patrolPoints;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("doesPatrol", s.doesPatrol);
        visit("patrolLoops", s.patrolLoops);
        visit("patrolIncrement", s.patrolIncrement);
        visit("turnsBeforeResumingPatrol", s.turnsBeforeResumingPatrol);
        visit("patrolPoints", s.patrolPoints);
    }
};

// A level marker holding one enemy of a mission layout: its template, its ratings per difficulty, its role
// and the settings copied into it. The battle asks the markers of the chosen layout to spawn their enemies.
class EnemySpawnPoint : public CharacterSpawnPoint {
public:
    using behaviorType = EnemyBehaviorType;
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

    using PatrolData = EnemyPatrolData;
    struct PatrolObject {
        bool Read(const engine::FieldReader& f, const std::string& key,
                  std::optional<PatrolData>& out) const {
            const nlohmann::json* v = f.Raw(key);
            if (!v || !v->is_object()) return f.Warn(key, "is not an object");
            out.emplace();
            engine::ReadFields(*out, f.Nested(*v, key));
            return true;
        }
        nlohmann::json Write(const std::optional<PatrolData>& data) const {
            return data ? engine::WriteFields(*data) : nlohmann::json();
        }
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
    // The patrol route, handed to every enemy the marker spawns: they share one object.
    std::shared_ptr<EnemyCharacter::PatrolInfo> myPatrolInfo;
    engine::Ref<Zone> areaOfOperations;
    bool usesAreaOfOperations = false;
    bool limitToAreaOfOperations = false;
    engine::Ref<Zone> areaOfAvoidance;
    bool usesAreaOfAvoidance = false;
    bool cantGoIntoAreaOfAvoidance = false;
    // Level data naming the patrol points and zones; resolved into the fields above at the first spawn.
    std::optional<PatrolData> patrol;
    std::string areaOfOperationsName, areaOfAvoidanceName;
    // The marker's display in the level tools.
    engine::Ref<engine::Object> visual;
    // The enemy spawned last.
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
        visit("myPatrolInfo", s.patrol, PatrolObject{});
        visit("areaOfOperations", s.areaOfOperationsName);
        visit("usesAreaOfOperations", s.usesAreaOfOperations);
        visit("limitToAreaOfOperations", s.limitToAreaOfOperations);
        visit("areaOfAvoidance", s.areaOfAvoidanceName);
        visit("usesAreaOfAvoidance", s.usesAreaOfAvoidance);
        visit("cantGoIntoAreaOfAvoidance", s.cantGoIntoAreaOfAvoidance);
    }

    // The base's Spawn() stays: it makes nothing, as the marker's enemies need a difficulty.
    using CharacterSpawnPoint::Spawn;
    // Spawns and sets up the marker's enemy for the difficulty (1..5), on the marker's cell.
    Character* Spawn(int32_t difficulty);
    // The same on another cell.
    EnemyCharacter* Spawn(int32_t difficulty, const GridCell& spawnCell);
    // The same for an enemy held in reserve: pooled before its set-up, so it takes no cell.
    Character* SpawnInPool(int32_t difficulty);
    // Copies the marker's settings into the enemy, builds its behaviour lists and sets it up; its idle
    // animation follows 0.1 s later.
    void setupGuy(EnemyCharacter& ec);
    // Fills the enemy's alerted and combat lists in the order of their personalities.
    void setupBehavior(EnemyCharacter& ec);
    // The behaviours of each list, in order; a type outside the four has none (the combat list keeps
    // its grenade throw).
    static std::vector<BehaviorKind> alertedBehaviorKinds(behaviorType type);
    static std::vector<BehaviorKind> combatBehaviorKinds(behaviorType type, bool withGrenade);
    // The idle animation of the enemy spawned last.
    void InvokeMe();
    void InitIdleAnimation(EnemyCharacter& ec);
    // Registers the marker's delayed operations by name (once, with the component types).
    static void RegisterMessages();
    // The level tools' display ("EnemySpawnVisual"): toggled, shown when missing, or removed.
    void toggleVisual();
    void turnOnVisual();
    void turnOffVisual();

protected:
    // The marker only holds data in the battle: the first time it is enabled it hides itself.
    void OnEnable() override;

private:
    EnemyCharacter& makeEnemy(int32_t difficulty, engine::Vector3 at);
    engine::Vector3 spawnPosition() const;
    engine::Object* makeVisual();
    // Finds the patrol points and zones the level data names (once; a missing one is logged and left out).
    void resolveLevelNames();
    bool hidOnce_ = false;
    bool resolved_ = false;
};
