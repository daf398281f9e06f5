#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/CombatantFixture.h"
#include "combat/Squad.h"
#include "combat/equipment/Gun.h"
#include "mission/GameRecording.h"
#include "mission/RecEvent.h"
#include "support/AsciiGrid.h"

// A turn simulated tick by tick on a small grid: the squad's soldiers run their controllers as the battle
// runs them (the turn time grows by one tick first, so it is 1/30 s on tick 1).
class ActionTest : public CombatantTest {
protected:
    void setGrid(const std::vector<std::string>& rows) { grid_.emplace(rows); }
    GridCell& cell(char name) { return grid_->marker(name); }
    GridCell& at(int x, int z) { return grid_->at(x, z); }

    PlayerCharacter& fighter(char name,
                             CharacterInfo::EnumeratedSpec spec = CharacterInfo::EnumeratedSpec::Medic,
                             int level = 1) {
        PlayerCharacter& s = soldier(cell(name), spec, level);
        s.life.health = s.life.maxHealth = 100;
        return s;
    }

    EnemyCharacter& foe(char name, int health = 1000) {
        EnemyCharacter& e = enemy(cell(name));
        e.life.health = e.life.maxHealth = health;
        return e;
    }

    Gun& arm(Character& c, float power = 20, float timeBetweenShots = 0.2f) {
        auto* gun = make<Gun>("Gun");
        gun->power = power;
        gun->timeBetweenShots = timeBetweenShots;
        gun->holder = &c;
        c.gear.myGun = gun;
        return *gun;
    }

    // Builds the squad of every soldier made so far and begins the turn: each living soldier's controller
    // gets beginRound.
    void beginTurn() {
        squad_.emplace(battle().playerCharacters, nullptr, false);
        GameRecording::BeginTurn();
        GameRecording::currRoundTime = 0;
        GameRecording::currentFrame = 0;
        ticks_ = 0;
        squad_->beginRound();
    }

    void tick() {
        GameRecording::currentFrame = ticks_++;
        GameRecording::currRoundTime += GameRecording::recordingDeltaTime;
        squad_->runFrameTick();
    }

    void runTicks(int n) {
        for (int i = 0; i < n; ++i) tick();
    }

    // Runs ticks until `done` holds (true) or the turn's 150 ticks are used up (false).
    template <class Pred>
    bool runUntil(Pred done) {
        while (ticks_ < 150) {
            tick();
            if (done()) return true;
        }
        return false;
    }

    void endTurn() { squad_->endActions(); }

    template <class E>
    std::vector<const E*> events() const {
        std::vector<const E*> found;
        if (!GameRecording::currentTurnEvents) return found;
        for (const auto& ev : *GameRecording::currentTurnEvents)
            if (auto* e = dynamic_cast<const E*>(ev.get())) found.push_back(e);
        return found;
    }

    template <class E>
    std::vector<E*> timerEvents() const {
        std::vector<E*> found;
        if (!GameRecording::currentTurnTimerEvents) return found;
        for (const auto& ev : *GameRecording::currentTurnTimerEvents)
            if (auto* e = dynamic_cast<E*>(ev.get())) found.push_back(e);
        return found;
    }

    int ticks() const { return ticks_; }

    std::optional<AsciiGrid> grid_;
    std::optional<Squad> squad_;
    int ticks_ = 0;
};
