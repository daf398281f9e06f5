#pragma once
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ai/orders/Tactic.h"
#include "combat/CharacterAI.h"
#include "combat/CombatantFixture.h"
#include "combat/Squad.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/PathHelper.h"
#include "mission/GameRecording.h"
#include "mission/RecEvent.h"
#include "support/AsciiGrid.h"

// Orders laid from their result on a small grid and simulated tick by tick through the squad, as the
// battle runs a turn: the squad begins the round, every tick advances the turn clock and runs the squad's
// tick, and the turn's end ends every action.
class OrderTest : public CombatantTest {
protected:
    static constexpr int kTurnTicks = 150;

    void grid(const std::vector<std::string>& rows) { grid_.emplace(rows); }
    GridCell& at(char marker) { return grid_->marker(marker); }
    GridCell& at(int x, int z) { return grid_->at(x, z); }

    // A soldier who covers `cellsPerTurn` cells in a turn's 5 s, facing `facing`.
    PlayerCharacter& walker(GridCell& cell, float cellsPerTurn = 10, float facing = 90,
                            CharacterInfo::EnumeratedSpec spec = CharacterInfo::EnumeratedSpec::Medic,
                            int level = 1) {
        PlayerCharacter& s = soldier(cell, spec, level);
        s.place.maxPathDistance = cellsPerTurn;
        s.sight.directionOfView = s.sight.desiredDirectionOfView = facing;
        s.life.health = s.life.maxHealth = 100;
        soldiers_.emplace_back(&s);
        return s;
    }

    // The squad of every walker made so far, in order.
    Squad& squad() {
        if (!squad_) squad_.emplace(soldiers_, nullptr, false);
        return *squad_;
    }

    // The route a planning tool lays: searched legs through the waypoints, the last one facing `facing`.
    std::shared_ptr<CharacterPlacementPath> route(Character& mover, const std::vector<GridCell*>& waypoints,
                                                  float facing) {
        battle().state = GameManager::GameState::ChoosingForTactic;
        auto path = std::make_shared<CharacterPlacementPath>();
        path->AddPlace(std::make_shared<CharacterPlacement>(mover.MyGridCell(), mover.sight.directionOfView));
        for (GridCell* to : waypoints) {
            std::shared_ptr<CharacterPlacementPath> leg = PathHelper::findPathAStar(*path->lastCell(), *to);
            EXPECT_TRUE(leg) << "no way to " << to->ToString();
            if (!leg) break;
            leg->removeFirstCell();
            path->AddCellsFromPath(*leg);
        }
        path->makeFramePoint(path->Length() - 1, facing);
        return path;
    }

    // Builds the order for the soldier, lays the route when one is given and confirms it.
    template <class Order, class... Args>
    Order& order(PlayerCharacter& s, std::shared_ptr<CharacterPlacementPath> path, Args&&... args) {
        auto& o = static_cast<Order&>(s.adoptOrder(std::make_unique<Order>(s, std::forward<Args>(args)...)));
        s.orders.personalTactic = &o;
        if (path) o.layPath(std::move(path));
        o.confirm(false);
        return o;
    }

    void beginTurn() {
        battle().state = GameManager::GameState::ExecutingMove;
        GameRecording::BeginTurn();
        GameRecording::currRoundTime = 0;
        GameRecording::currentFrame = 0;
        squad().beginRound();
    }

    // One tick of the simulation: the clock first, then the squad.
    void tick() {
        GameRecording::currentFrame += 1;
        GameRecording::currRoundTime += GameRecording::recordingDeltaTime;
        squad().runFrameTick();
    }

    // Runs ticks until the soldier's action ends (or the turn is over); answers the tick it ended on, or -1.
    int tickUntilDone(Character& c) {
        for (int t = 1; t <= kTurnTicks; ++t) {
            tick();
            if (!c.orders.myAI || !c.orders.myAI->takingAction) return t;
        }
        return -1;
    }

    void finishTurn() {
        while (GameRecording::currentFrame < kTurnTicks) tick();
        squad().endActions();
    }

    template <class Event>
    std::vector<const Event*> recorded() const {
        std::vector<const Event*> found;
        if (!GameRecording::currentTurnEvents) return found;
        for (const std::unique_ptr<RecEvent>& e : *GameRecording::currentTurnEvents)
            if (auto* ev = dynamic_cast<const Event*>(e.get())) found.push_back(ev);
        return found;
    }

    static float facingGap(float a, float b) {
        float d = std::fmod(std::fabs(a - b), 360.0f);
        return d > 180 ? 360 - d : d;
    }

    std::optional<AsciiGrid> grid_;
    std::vector<engine::Ref<PlayerCharacter>> soldiers_;
    std::optional<Squad> squad_;
};
