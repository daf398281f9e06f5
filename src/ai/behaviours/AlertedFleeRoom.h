#pragma once
#include "ai/behaviours/Behavior.h"

// Leaves for the best holding spot of a neighbouring room: any room the opponents are not believed in while
// one is in its own room, else only a room no opponent is next to. No personality lists it.
class AlertedFleeRoom : public Behavior {
public:
    explicit AlertedFleeRoom(EnemyCharacter& e) : Behavior(e) {}
    bool areConditionsMet() override { return true; }
    std::unique_ptr<CharacterAI> aiToApply() override;
};
