#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "combat/Character.h"
#include "engine/math/Vector3.h"

class GridCell;
struct DeathAction;

// An enemy fighter. The grid reads its reveal and patrol flags; its decisions come with the enemy AI.
class EnemyCharacter : public Character {
public:
    struct PatrolInfo {
        std::vector<engine::Vector3> patrolPoints;
        bool doesPatrol = false;
        // Turns an alerted patroller keeps to its behaviours after its last alert or shot.
        int32_t turnsBeforeResumingPatrol = 3;
    };

    EnemyCharacter() { myAlignment = alignment::enemy; }

    bool doesntRevealWithRoom = false;
    bool isAlerted = false;
    bool isMarksman = false;
    // Seconds of aiming before a marksman fires.
    float timeToTakeMarksmanShot = 0;
    engine::Ref<engine::Renderer> mySightLine;
    // The part of the enemy's health shown as armour.
    int32_t fakeArmor = 0;
    std::optional<PatrolInfo> myPatrolInfo;
    int32_t numTurnsToResumePatrol = 0;
    // Set by the enemy's spawn point.
    std::string enemyClass;
    bool hasGrenade = false;
    bool isPursuer = false;
    float timeBetweenReevaluatingPersual = 0.5f;
    float timeToNextRePersual = 0;

    // --- What the status effects change on an enemy: the confusion of its choices (personality) and its
    // memory-loss counter (knowledge). The rest of both comes with the enemy's decisions and memory.
    struct Personality {
        // Upper ends of the random parts of a cell's and a facing's rating; may be negative.
        float cellFuzzinessWeight = 0;
        float angleFuzzinessWeight = 0;
    };
    struct Knowledge {
        // The memory-loss effects now running on the enemy.
        int32_t sufferingMemoryLoss = 0;
        void sufferMemoryLoss() { ++sufferingMemoryLoss; }
        void recoverFromMemoryLoss() { --sufferingMemoryLoss; }
        bool isSufferingMemoryLoss() const { return sufferingMemoryLoss > 0; }
    };
    Personality personality;
    Knowledge knowledge;

    // The decision of the turn: sets myAI for the action phase, or leaves none. An enemy without
    // behaviours holds its ground: it stands, turns and shoots in its tick.
    virtual void chooseAIForRound() {}
    // One simulation tick: the gun's cooldown, a marksman's turn toward his desired facing, and the
    // controller's step; true while the controller acts.
    bool runFrameTick() override;

    // A marksman holds still; any other enemy becomes alerted and sets out of the suppression (the choice of
    // where to go comes with the enemy's decisions).
    virtual void chooseAItoMoveOutOfSuppression();
    // A sound reached the enemy from the source cell (what it makes of it comes with the enemy's knowledge).
    virtual void hearSound(GridCell& /*source*/, bool /*canShareWithEnemies*/) {}
    // A grenade in flight toward `targetCell` was seen; the throw warns each enemy once (what the enemy
    // makes of it, running or taking cover, comes with its decisions, which set the two flags below).
    virtual void seeGrenade(GridCell& /*targetCell*/, float /*radius*/) {}
    bool avoidingGrenade = false;
    bool waitingToRunFromGrenade = false;
    // A soldier fell, or a fellow enemy died (what the enemy makes of it comes with its behaviour).
    virtual void playerDied(const DeathAction& /*death*/) {}
    virtual void enemyDied(Character& /*victim*/) {}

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

protected:
    void OnDestroy() override;

private:
    // The simulation body made by Init, destroyed with the enemy.
    engine::Ref<engine::Object> ownVirtualBody_;
};
