#pragma once
#include <memory>
#include <vector>

#include "ai/behaviours/Behavior.h"

class CharacterAI;
class EnemyCharacter;
class GameManager;

// An ordered list of behaviours: the first whose conditions hold and which yields a controller decides.
class BehaviorSelector {
public:
    explicit BehaviorSelector(EnemyCharacter& owner) : enemy(&owner) {}
    // A cloned enemy gets empty lists (its spawn point fills them) and is made their owner when it
    // first decides.
    BehaviorSelector(const BehaviorSelector&) : enemy(nullptr) {}
    BehaviorSelector& operator=(const BehaviorSelector&) { return *this; }

    std::vector<std::unique_ptr<Behavior>> behaviors;
    EnemyCharacter* enemy;

    void addBehavior(std::unique_ptr<Behavior> b) { behaviors.push_back(std::move(b)); }
    // Refreshes the enemy's situation summary in the battle, then walks the list; the winner's controller
    // becomes the enemy's myAI and is answered. With no winner myAI stays as it was and none is answered.
    CharacterAI* selectAI(const GameManager& battle);
};
