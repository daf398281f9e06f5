#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ai/orders/Tactic.h"
#include "combat/CharacterAI.h"
#include "combat/CombatantFixture.h"
#include "combat/Squad.h"
#include "mission/GameRecording.h"

// A hand-built battle: soldiers and enemies listed with their recording ids, the squad made from the
// soldiers, and the turn run as the breach button runs it.
class TurnTest : public CombatantTest {
protected:
    PlayerCharacter& squaddie(GridCell& cell) {
        PlayerCharacter& s = soldier(cell);
        s.life.health = s.life.maxHealth = 100;
        s.record.recordingId = int32_t(battle().playerCharacters.size() - 1);
        return s;
    }
    EnemyCharacter& foe(GridCell& cell) {
        EnemyCharacter& e = enemy(cell);
        e.life.health = e.life.maxHealth = 100;
        e.record.recordingId = int32_t(battle().enemyCharacters.size() - 1);
        return e;
    }
    void formSquad() {
        battle().playerSquad = std::make_shared<Squad>(battle().playerCharacters, nullptr, false);
    }
    // The breach button and the simulation on the next frame.
    RecTurn& simulate() {
        if (!battle().playerSquad) formSquad();
        battle().startActionPhase();
        battle().preCalculateTurn();
        return *battle().recording().CurrentTurn();
    }
};

// A controller that runs a test's step every tick, counting the ticks from 0.
class ScriptedAI : public CharacterAI {
public:
    explicit ScriptedAI(std::function<void(int)> step) : step_(std::move(step)) {}
    void nextFrameTick() override { step_(tick_++); }

private:
    std::function<void(int)> step_;
    int tick_ = 0;
};
