#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/EnemyBehaviorType.h"
#include "ai/behaviours/BehaviorSelector.h"
#include "combat/Character.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Vector3.h"
#include "grid/GridCell.h"

class GridCell;
class PlayerCharacter;
class Zone;
struct DeathAction;
class BehaviorKnowledge;
class PatrolPoint;
class CharacterPlacementPath;
class MoveAlongCurvedPathAI;

// An enemy fighter. The grid reads its reveal and patrol flags; its decisions come with the enemy AI.
class EnemyCharacter : public Character {
public:
    // A patrol route: points visited in order, in a loop or back and forth.
    struct PatrolInfo {
        bool doesPatrol = false;
        std::vector<engine::Ref<PatrolPoint>> patrolPoints;
        bool patrolLoops = false;
        // The point last headed for.
        int32_t patrolIndex = 0;
        bool hasStartedPatroling = false;
        // Step through the list; its sign is the walking direction of a back-and-forth route.
        int32_t patrolIncrement = 1;
        // Turns an alerted patroller keeps to its behaviours after its last alert or shot.
        int32_t turnsBeforeResumingPatrol = 3;
        engine::Ref<EnemyCharacter> guy;

        // Stores the enemy, and brings level data the route cannot walk back into range (with a warning).
        void Init(EnemyCharacter& _guy);
        void donePatroling() { hasStartedPatroling = false; }
        int32_t nextPatrolIndex();
        // The route of this turn, as far as the enemy's move reaches; none without points.
        std::shared_ptr<CharacterPlacementPath> patrolPathForThisTurn();
    };

    EnemyCharacter() { record.myAlignment = alignment::enemy; }

    bool doesntRevealWithRoom = false;
    bool isAlerted = false;
    bool isMarksman = false;
    // Seconds of aiming before a marksman fires.
    // Seconds a marksman aims before he fires.
    float timeToTakeMarksmanShot = 5;
    engine::Ref<engine::Renderer> mySightLine;
    // The part of the enemy's health shown as armour.
    int32_t fakeArmor = 0;
    // Level data of the spawn point, shared with it (and with every reserve enemy it spawns); none without.
    std::shared_ptr<PatrolInfo> myPatrolInfo;
    int32_t numTurnsToResumePatrol = 0;
    // Set by the enemy's spawn point.
    std::string enemyClass;
    bool hasGrenade = false;
    bool isPursuer = false;
    float timeBetweenReevaluatingPersual = 0.5f;
    float timeToNextRePersual = 0;

    // --- Weights of the enemy's judgement of places, and its knowledge flags (level data). The enemy uses
    // the very objects its spawn point holds (shared, not copied), so a status effect that shifts the
    // fuzziness reaches the spawn point's record too.
    struct Personality {
        struct SpecialKnowledge {
            int32_t numRandomPlayerSoldiersHasFullKnowledgeOf = 0;
            bool hasFullKnowledgeOfAllPlayerSoldiers = false;
            bool gainsFullKnowedgeOfPlayersSeen = false;
            bool gainsFullKnowledgeOfPlayersHeard = false;
            bool gainsSomeKnowledgeOfPlayersHeard = false;
            bool gainsFullKnowledgeOfPlayersShotBy = false;
            template <class S, class V>
            static void VisitFields(S& s, V& visit) {
                visit("numRandomPlayerSoldiersHasFullKnowledgeOf",
                      s.numRandomPlayerSoldiersHasFullKnowledgeOf);
                visit("hasFullKnowledgeOfAllPlayerSoldiers", s.hasFullKnowledgeOfAllPlayerSoldiers);
                visit("gainsFullKnowedgeOfPlayersSeen", s.gainsFullKnowedgeOfPlayersSeen);
                visit("gainsFullKnowledgeOfPlayersHeard", s.gainsFullKnowledgeOfPlayersHeard);
                visit("gainsSomeKnowledgeOfPlayersHeard", s.gainsSomeKnowledgeOfPlayersHeard);
                visit("gainsFullKnowledgeOfPlayersShotBy", s.gainsFullKnowledgeOfPlayersShotBy);
            }
        };
        struct DistanceFromThingsWeights {
            float distanceFromCurrentSpotWeight = 1;
            float distanceFromPlayersWeight = -2;
            float distanceFromOtherEnemiesWeight = 1;
            template <class S, class V>
            static void VisitFields(S& s, V& visit) {
                visit("distanceFromCurrentSpotWeight", s.distanceFromCurrentSpotWeight);
                visit("distanceFromPlayersWeight", s.distanceFromPlayersWeight);
                visit("distanceFromOtherEnemiesWeight", s.distanceFromOtherEnemiesWeight);
            }
        };
        struct LineOfSightWeights {
            float lineOfSightToAtLeastOnePlayerWeight = 100;
            float lineOfSightToAtLeastOnePlayerInCoverWeight = 30;
            float lineOfSightToPlayersWeight = 10;
            float lineOfSightToPlayersInCoverWeight = 5;
            float lineOfSightToAtLeastOneSoundWeight = 20;
            float lineOfSightToSoundsWeight = 8;
            template <class S, class V>
            static void VisitFields(S& s, V& visit) {
                visit("lineOfSightToAtLeastOnePlayerWeight", s.lineOfSightToAtLeastOnePlayerWeight);
                visit("lineOfSightToAtLeastOnePlayerInCoverWeight",
                      s.lineOfSightToAtLeastOnePlayerInCoverWeight);
                visit("lineOfSightToPlayersWeight", s.lineOfSightToPlayersWeight);
                visit("lineOfSightToPlayersInCoverWeight", s.lineOfSightToPlayersInCoverWeight);
                visit("lineOfSightToAtLeastOneSoundWeight", s.lineOfSightToAtLeastOneSoundWeight);
                visit("lineOfSightToSoundsWeight", s.lineOfSightToSoundsWeight);
            }
        };
        struct HiddenAndCoverWeights {
            float hiddenFromPlayersWeight = 30;
            float inCoverFromPlayersWeight = 30;
            float inCoverFromPlayers360Weight = 20;
            float inCoverFromSounds360Weight = 10;
            float halfCoverWeight = 3;
            float fullCoverWeight = 4;
            float ableToLeanFromWeight = 8;
            template <class S, class V>
            static void VisitFields(S& s, V& visit) {
                visit("hiddenFromPlayersWeight", s.hiddenFromPlayersWeight);
                visit("inCoverFromPlayersWeight", s.inCoverFromPlayersWeight);
                visit("inCoverFromPlayers360Weight", s.inCoverFromPlayers360Weight);
                visit("inCoverFromSounds360Weight", s.inCoverFromSounds360Weight);
                visit("halfCoverWeight", s.halfCoverWeight);
                visit("fullCoverWeight", s.fullCoverWeight);
                visit("ableToLeanFromWeight", s.ableToLeanFromWeight);
            }
        };
        struct DeathCellWeights {
            int32_t turnsRememberDeath = 2;
            bool needsToSeeDeathToConsiderIt = false;
            // Cells this close to a remembered death are penalised, once per death.
            float distanceToStayAwayFromDeathCell = 4;
            float nearDeathCellPenaltyWeight = -10;
            template <class S, class V>
            static void VisitFields(S& s, V& visit) {
                visit("turnsRememberDeath", s.turnsRememberDeath);
                visit("needsToSeeDeathToConsiderIt", s.needsToSeeDeathToConsiderIt);
                visit("distanceToStayAwayFromDeathCell", s.distanceToStayAwayFromDeathCell);
                visit("nearDeathCellPenaltyWeight", s.nearDeathCellPenaltyWeight);
            }
        };
        struct AngleToFaceConsiderations {
            int32_t minNumCellsAngleSees = 2;
            float belowMinPenaltyWeight = -100;
            int32_t numCellsAngleSeesThreshold = 10;
            float numVisibleCellsAngleSeesWeight = 1;
            float numVisibleCellsAngleSeesBeyondThresholdWeight = 0.4f;
            float angleDiffersFromFacingSoundThreshold = 90;
            float angleDiffersFromFacingSoundAngleWeight = -0.1f;
            float angleDiffersFromFacingSoundAngleOutsideThresholdWeight = -0.3f;
            float angleDiffersFromFacingPersonThreshold = 90;
            float angleDiffersFromFacingPersonAngleWeight = -0.15f;
            float angleDiffersFromFacingPersonAngleOutsideThresholdWeight = -0.45f;
            float angleLeansIntoCoverWeight = 20;
            // Carried with the level data; no rating reads it.
            float distanceConsiderEnemiesWithinForAngleChoice = 4;
            template <class S, class V>
            static void VisitFields(S& s, V& visit) {
                visit("minNumCellsAngleSees", s.minNumCellsAngleSees);
                visit("belowMinPenaltyWeight", s.belowMinPenaltyWeight);
                visit("numCellsAngleSeesThreshold", s.numCellsAngleSeesThreshold);
                visit("numVisibleCellsAngleSeesWeight", s.numVisibleCellsAngleSeesWeight);
                visit("numVisibleCellsAngleSeesBeyondThresholdWeight",
                      s.numVisibleCellsAngleSeesBeyondThresholdWeight);
                visit("angleDiffersFromFacingSoundThreshold", s.angleDiffersFromFacingSoundThreshold);
                visit("angleDiffersFromFacingSoundAngleWeight", s.angleDiffersFromFacingSoundAngleWeight);
                visit("angleDiffersFromFacingSoundAngleOutsideThresholdWeight",
                      s.angleDiffersFromFacingSoundAngleOutsideThresholdWeight);
                visit("angleDiffersFromFacingPersonThreshold", s.angleDiffersFromFacingPersonThreshold);
                visit("angleDiffersFromFacingPersonAngleWeight", s.angleDiffersFromFacingPersonAngleWeight);
                visit("angleDiffersFromFacingPersonAngleOutsideThresholdWeight",
                      s.angleDiffersFromFacingPersonAngleOutsideThresholdWeight);
                visit("angleLeansIntoCoverWeight", s.angleLeansIntoCoverWeight);
                visit("distanceConsiderEnemiesWithinForAngleChoice",
                      s.distanceConsiderEnemiesWithinForAngleChoice);
            }
        };

        // A nested record missing from the level data keeps these defaults.
        SpecialKnowledge specialKnowledge;
        DistanceFromThingsWeights distanceWeights;
        LineOfSightWeights lineOfSightWeights;
        HiddenAndCoverWeights hiddenAndCoverWeights;
        DeathCellWeights deathCellWeights;
        float areaOfOperationsWeight = 100;
        float areaOfAvoidanceWeight = -100;
        AngleToFaceConsiderations angleToFaceConsiderations;
        // Upper ends of the random parts of a cell's and a facing's rating; may be negative.
        float cellFuzzinessWeight = 0;
        float angleFuzzinessWeight = 0;

        template <class S, class V>
        static void VisitFields(S& s, V& visit) {
            visit("specialKnowledge", s.specialKnowledge, NestedWeights{});
            visit("distanceWeights", s.distanceWeights, NestedWeights{});
            visit("lineOfSightWeights", s.lineOfSightWeights, NestedWeights{});
            visit("hiddenAndCoverWeights", s.hiddenAndCoverWeights, NestedWeights{});
            visit("deathCellWeights", s.deathCellWeights, NestedWeights{});
            visit("areaOfOperationsWeight", s.areaOfOperationsWeight);
            visit("areaOfAvoidanceWeight", s.areaOfAvoidanceWeight);
            visit("angleToFaceConsiderations", s.angleToFaceConsiderations, NestedWeights{});
            visit("cellFuzzinessWeight", s.cellFuzzinessWeight);
            visit("angleFuzzinessWeight", s.angleFuzzinessWeight);
        }
    };
    // Weights of the rating of a room's tactical positions.
    struct TacticalPositionPreferences {
        float seesAllLikelyEntryPointsWeight = 50;
        float likelyEntryPointSeenWeight = 10;
        float unlikelyEntryPointSeenWeight = 4;
        float inCornerWeight = 6;
        float isLeaningWeight = 4;
        float nextToCoverWeight = 3;
        float sneakySpotWeight = 20;
        float distanceToReachWeight = -1;
        template <class S, class V>
        static void VisitFields(S& s, V& visit) {
            visit("seesAllLikelyEntryPointsWeight", s.seesAllLikelyEntryPointsWeight);
            visit("likelyEntryPointSeenWeight", s.likelyEntryPointSeenWeight);
            visit("unlikelyEntryPointSeenWeight", s.unlikelyEntryPointSeenWeight);
            visit("inCornerWeight", s.inCornerWeight);
            visit("isLeaningWeight", s.isLeaningWeight);
            visit("nextToCoverWeight", s.nextToCoverWeight);
            visit("sneakySpotWeight", s.sneakySpotWeight);
            visit("distanceToReachWeight", s.distanceToReachWeight);
        }
    };
    // Weights of the rating of a fighting position in the open.
    struct OutOfCoverPreferences {
        float nextToHalfCoverWeight = 1;
        float nextToFullCoverWeight = 1;
        float coverFromOpponentsWeight = 10;
        float outOfSightWeight = 10;
        float flanksOpponentWeight = 5;
        float distanceFromCurrentSpotWeight = -2;
        float distanceFromOpponentsWeight = 1;
        template <class S, class V>
        static void VisitFields(S& s, V& visit) {
            visit("nextToHalfCoverWeight", s.nextToHalfCoverWeight);
            visit("nextToFullCoverWeight", s.nextToFullCoverWeight);
            visit("coverFromOpponentsWeight", s.coverFromOpponentsWeight);
            visit("outOfSightWeight", s.outOfSightWeight);
            visit("flanksOpponentWeight", s.flanksOpponentWeight);
            visit("distanceFromCurrentSpotWeight", s.distanceFromCurrentSpotWeight);
            visit("distanceFromOpponentsWeight", s.distanceFromOpponentsWeight);
        }
    };
    // Reads a weight record stored as a nested object over its current values; into a shared record it
    // reads a fresh copy, so objects shared before the read keep theirs.
    struct NestedWeights {
        template <class T>
        bool Read(const engine::FieldReader& f, const std::string& key, T& out) const {
            const nlohmann::json* v = f.Raw(key);
            if (!v || !v->is_object()) return f.Warn(key, "is not an object");
            engine::ReadFields(out, f.Nested(*v, key));
            return true;
        }
        template <class T>
        bool Read(const engine::FieldReader& f, const std::string& key, std::shared_ptr<T>& out) const {
            T fresh = out ? *out : T{};
            if (!Read(f, key, fresh)) return false;
            out = std::make_shared<T>(fresh);
            return true;
        }
        template <class T>
        nlohmann::json Write(const T& value) const {
            return engine::WriteFields(value);
        }
        template <class T>
        nlohmann::json Write(const std::shared_ptr<T>& value) const {
            return value ? engine::WriteFields(*value) : nlohmann::json::object();
        }
    };
    // Never none: a new enemy has records of its own until its spawn point hands over its records.
    std::shared_ptr<Personality> personality = std::make_shared<Personality>();
    std::shared_ptr<TacticalPositionPreferences> tacPosPrefs =
        std::make_shared<TacticalPositionPreferences>();
    std::shared_ptr<OutOfCoverPreferences> outOfCoverPrefs = std::make_shared<OutOfCoverPreferences>();
    // --- End of the weights.

    // What the enemy knows of one soldier: where and facing which way it last saw him, or (full knowledge)
    // where he is at every moment.
    struct SoldierKnowledge {
        explicit SoldierKnowledge(PlayerCharacter& guy, bool fullKnowledge = false);
        engine::Ref<PlayerCharacter> soldier;
        bool hasFullKnowledge = false;
        GridCell* lastKnownCell = nullptr;
        float lastKnownDirection = 0;
        // The soldier's current cell for full knowledge, else the last known one.
        GridCell* believedCell() const;
    };
    struct SoundKnowledge {
        explicit SoundKnowledge(GridCell& source) : cellFrom(&source) {}
        GridCell* cellFrom = nullptr;
        int32_t turnsToRemember = 2;
    };
    struct Knowledge {
        struct DeathKnowledge {
            DeathKnowledge(GridCell& _cell, int32_t _numTurnsRemember)
                : cell(&_cell), turnsToRemember(_numTurnsRemember) {}
            GridCell* cell = nullptr;
            int32_t turnsToRemember = 0;
        };
        std::vector<SoldierKnowledge> knownPlayerSoldiers;
        std::vector<SoundKnowledge> soundsHeard;
        std::vector<DeathKnowledge> deathsAwareOf;
        // The memory-loss effects now running on the enemy.
        int32_t sufferingMemoryLoss = 0;

        // A sighting updates the soldier's one entry (a full-knowledge entry needs no update: its readers
        // follow the soldier), or adds one when he is new.
        void seeSoldier(PlayerCharacter& seenGuy) { seeSoldier(seenGuy, false); }
        void seeSoldier(PlayerCharacter& seenGuy, bool gainsFullKnowledge);
        void hearSound(GridCell& sourceCell) { soundsHeard.emplace_back(sourceCell); }
        void observeDeath(GridCell& c, const EnemyCharacter& notingEnemy);
        // Once per turn, at the end of the action phase: sounds and deaths age by one turn.
        void forgetSounds();
        void sufferMemoryLoss() { ++sufferingMemoryLoss; }
        void recoverFromMemoryLoss() { --sufferingMemoryLoss; }
        bool isSufferingMemoryLoss() const { return sufferingMemoryLoss > 0; }
        const SoldierKnowledge* entryFor(const PlayerCharacter& guy) const;
    };
    Knowledge knowledge;

    engine::Ref<PlayerCharacter> guyPursuing;
    bool triggeredNewPursuitThisCell = false;
    GridCell* grenadeCell = nullptr;
    float timeToRunFromGrenade = 0;
    float grenadeRadius = 0;
    std::array<float, 4> timeSoldiersInRange{};
    // Where the enemy prefers to be, and where it should not go (level data).
    engine::Ref<Zone> areaOfOperations;
    bool usesAreaOfOperations = false;
    bool limitToAreaOfOperations = false;
    engine::Ref<Zone> areaOfAvoidance;
    bool usesAreaOfAvoidance = false;
    bool cantGoIntoAreaOfAvoidance = false;
    // The personalities the two behaviour lists were built for.
    EnemyBehaviorType combatBehavior = EnemyBehaviorType::Aggressive;
    EnemyBehaviorType alertedBehavior = EnemyBehaviorType::Aggressive;
    // The idle animation the model plays until alerted (its animator's "terrIdle"; 1 to 7).
    int32_t terrIdle = 0;
    // The behaviour lists: the combat one while a firefight involves the enemy, else the alerted one.
    BehaviorSelector behaviorSelectorForCombat{*this};
    BehaviorSelector behaviorSelectorForAlerted{*this};
    // The situation summary, made by the first behaviour selection and refreshed by each.
    std::shared_ptr<BehaviorKnowledge> behaviorKnowledge;

    // The decision of the turn, before the action phase: sets myAI (pursuit, behaviours or patrol), or
    // leaves none and the enemy holds its ground, turning and shooting in its tick.
    virtual void chooseAIForRound(GameManager& battle);
    // One simulation tick: re-pursuit, a marksman's turn toward his desired facing, the gun's cooldown, a
    // pending grenade dodge and the controller's step; true while the controller acts.
    bool runFrameTick() override;

    // A marksman holds still; any other enemy becomes alerted and sets out of the suppression.
    virtual void chooseAItoMoveOutOfSuppression();
    // A sound reached the enemy from the source cell: it turns toward it, is alerted and remembers it
    // unless it can see the cell. True when the sound added to its memory.
    virtual bool hearSound(GridCell& source, bool canShareWithEnemies);
    // A grenade in flight toward `targetCell` was seen; the throw warns each enemy once.
    virtual void seeGrenade(GridCell& targetCell, float radius);
    void chooseAIToAvoidGrenade(GridCell& cell, float radius);
    bool avoidingGrenade = false;
    bool waitingToRunFromGrenade = false;
    // A soldier fell: nothing changes for the enemy.
    virtual void playerDied(const DeathAction& /*death*/) {}
    // A fellow enemy died: a witness learns what the dead one knew; the death is remembered.
    virtual void enemyDied(Character& victim);

    // --- Memory and alerting.
    void becomeAlerted();
    bool checkIfSeeTargetPerson(PlayerCharacter& target);
    bool checkIfAlerted();
    void shotAt(Character& shooter) override;
    // A fellow enemy (or this one) was shot.
    void enemyShot(EnemyCharacter& badGuy);
    // What the enemy knows when the battle begins, once the battle's squad stands in place.
    void learnInitialKnowledge(const GameManager& battle);

    // --- Targeting and sight, asked by the shot rules every tick.
    // Picks whom to shoot among the soldiers in sight (and, under friendly fire, fellow enemies), or starts
    // a turn toward a soldier firing from outside the view; true when there is a target this tick.
    bool findSomeoneToShoot() override;
    bool checkIfCanShootAtPerson(Character& target) override;
    bool isEnemyMarksman() const override { return isMarksman; }
    // An Intelligence soldier above level 24, whom an enemy notices only after a while in view.
    static bool isPcSneaky(const PlayerCharacter& pC);
    // Seconds such a soldier must stay in view: none at 2 cells or nearer, 1.25 s from 10 cells on.
    float sneakyBoyTimeToSee(const PlayerCharacter& pC) const;
    void recalculateVisibleCells() override;
    // The view cone's cells; a marksman who has not finished turning also sees what he is turning to.
    void visCellCalc();

    // --- The turn's decision.
    void chooseBestAI(const GameManager& battle);
    void choosePatrolAI();
    // The patrol walked live while the first turn is planned (the frame update drives it).
    void choosePatrolPreFirstTurnAI();
    bool findSomeoneToPursue();
    bool assignPursuitAI();
    bool allowedToGoToCell(GridCell& cell);
    void onNewCell(GridCell& cell) override;

    // Battle set-up after the spawn point copied its settings: status list, simulation body (a reserve
    // enemy takes no cell), gun, view cone, health and armour from the rating and gear, move distance.
    void Init();

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        Character::VisitFields(s, visit);
        visit("doesntRevealWithRoom", s.doesntRevealWithRoom);
        visit("isMarksman", s.isMarksman);
        visit("timeToTakeMarksmanShot", s.timeToTakeMarksmanShot);
    }

    // A move along the path at normal speed, using the placements' facings.
    std::unique_ptr<MoveAlongCurvedPathAI> moveAlong(std::shared_ptr<CharacterPlacementPath> path);

protected:
    void OnDestroy() override;
    // Before the first turn, while the player plans it, a visible patroller walks his route in frame time.
    void Update() override;
    // Ends nothing: searches an enemy path to the cell, claims it and starts the move at once.
    void runMoveTo(GridCell& cell);
    // A hidden enemy about to end where a soldier's ghost move ends steps aside within its room.
    void relocateFromGhostEnds(const GameManager& battle);

private:
    // The simulation body made by Init, destroyed with the enemy.
    engine::Ref<engine::Object> ownVirtualBody_;
};
