#pragma once
#include <memory>

class CharacterAI;
class EnemyCharacter;

// One entry of an enemy's behaviour list: says whether it applies now and which controller the enemy should
// run this turn. Behaviours are made once per enemy and decide afresh from its situation summary each turn.
class Behavior {
public:
    explicit Behavior(EnemyCharacter& enemy) : character(&enemy) {}
    virtual ~Behavior() = default;

    EnemyCharacter* character;

    virtual bool isDoable() { return false; }
    virtual bool areConditionsMet() { return false; }
    // The controller for this turn, or none when the behaviour finds nothing to do.
    virtual std::unique_ptr<CharacterAI> aiToApply();
    // Makes the result of aiToApply the enemy's controller; true when there was one.
    virtual bool applyAItoCharacter();
};
