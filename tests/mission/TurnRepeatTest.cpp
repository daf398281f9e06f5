/*
 * Runs the same seeded fight twice and demands exactly equal recordings, so that state left over
 * from one run, or chance outside the seeded generator, shows up as a difference. play() resets
 * the engine, builds the room, arms both sides, lays the soldiers' paths, simulates one turn and
 * copies the result into an Outcome. The copy holds plain numbers, because the second play()
 * resets the world the first one used. Before comparing, the test makes sure that there was
 * something to compare: samples, shots and a walk through the doorway.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

#include "TurnFixture.h"
#include "ai/FieldOfViewHelper.h"
#include "ai/orders/MoveIndividual.h"
#include "combat/equipment/Gun.h"
#include "engine/core/ResetRegistry.h"
#include "grid/CharacterPlacementPath.h"
#include "grid/PathHelper.h"
#include "mission/RecEvent.h"
#include "support/AsciiGrid.h"

namespace {

// An enemy who stands and fires at the first soldier it sees, looking again whenever it turned.
class WatchingEnemy : public EnemyCharacter {
public:
    // Takes the first living soldier in list order that it can see, so the choice does not depend
    // on distance or chance. A target it already has is kept without being acquired again, and the
    // result is still true.
    bool findSomeoneToShoot() override {
        // The facing is compared with the one last looked along, not with the last tick's, so
        // small turns add up: from 270, 269.5 keeps the old cells and 268.9 looks again.
        if (std::fabs(sight.directionOfView - lookedAlong_) > 1.0f) {
            sight.visibleCells = FieldOfViewHelper::visibleCells(*this);
            lookedAlong_ = sight.directionOfView;
        }
        for (const engine::Ref<PlayerCharacter>& ref : GameManager::m->playerCharacters) {
            PlayerCharacter* s = ref.get();
            if (!s || !s->isAlive() || !canSeeTargetGuy(*s)) continue;
            if (aim.personShootingAt != s) acquireTarget(*s);
            return true;
        }
        return false;
    }

private:
    // Far from any facing in degrees, so the first call always works out the visible cells: 270
    // differs from it by 1270.
    float lookedAlong_ = -1000;
};

struct Outcome {
    // (who, tick, cell x, cell z, x, z, facing) of every sample, then (tick, damage) of every gunshot.
    std::vector<std::tuple<int, int, int, int, float, float, float>> samples;
    std::vector<std::tuple<int, int>> shots;
    // Soldiers first, then enemies, each in list order.
    std::vector<int> health;
    // Floats are compared exactly, with no tolerance: a position that differs in its last bit
    // makes the runs unequal.
    bool operator==(const Outcome&) const = default;
};

class TurnRepeatTest : public TurnTest {
protected:
    void arm(Character& c) {
        auto* gun = make<Gun>("Gun");
        gun->power = 10;
        // 0.2 s is six ticks of the recording.
        gun->timeBetweenShots = 0.2f;
        // The link goes both ways: the gun knows its holder and the holder's gear points to the
        // gun.
        gun->holder = &c;
        c.gear.myGun = gun;
    }

    // Two soldiers walk through a doorway into a room where three enemies wait; one turn from a clean world.
    Outcome play() {
        engine::ResetRegistry::ResetAll();
        AsciiGrid grid({"############", "#....#..3..#", "#.1..#.....#", "#.........4#", "#.2..#.....#",
                        "#....#..5..#", "############"});
        // Seeded after the reset and before the turn is simulated, with the same number for both
        // runs.
        battle().rand = engine::MersenneTwister(777);
        std::vector<PlayerCharacter*> soldiers;
        for (char m : {'1', '2'}) {
            PlayerCharacter& s = squaddie(grid.marker(m));
            s.place.maxPathDistance = 10;
            s.sight.angleOfView = 40;
            s.sight.directionOfView = s.sight.desiredDirectionOfView = 90;
            // Replaces the 100 from squaddie(), so that the soldiers outlast the fire and the walk
            // is not cut short. The enemies keep 100.
            s.life.health = s.life.maxHealth = 100000;
            arm(s);
            soldiers.push_back(&s);
        }
        for (char m : {'3', '4', '5'}) {
            auto* e = make<WatchingEnemy>("Enemy");
            e->record.myInfo.emplace("Test", "Enemy");
            e->placeOnCell(grid.marker(m));
            // The enemy is not in the list yet, so the list's size is his index: 0, 1, 2. foe()
            // lists him first and therefore subtracts 1.
            e->record.recordingId = int32_t(battle().enemyCharacters.size());
            e->life.health = e->life.maxHealth = 100;
            e->sight.angleOfView = 40;
            e->sight.directionOfView = 270;
            arm(*e);
            battle().enemyCharacters.emplace_back(e);
        }
        battle().state = GameManager::GameState::ChoosingForTactic;
        // Both goals lie beyond column 5, whose one open cell is the doorway, so both paths lead
        // through it.
        const std::pair<int, int> targets[] = {{7, 3}, {6, 2}};
        for (size_t i = 0; i < soldiers.size(); ++i) {
            PlayerCharacter* s = soldiers[i];
            auto path =
                PathHelper::findPathAStar(*s->MyGridCell(), grid.at(targets[i].first, targets[i].second));
            EXPECT_TRUE(path);
            // ASSERT_TRUE cannot be used in a function that returns a value. The empty Outcome
            // makes the test stop at its check for samples.
            if (!path) return {};
            path->makeFramePoint(path->Length() - 1, 90.0f);
            auto& o = static_cast<MoveIndividual&>(s->adoptOrder(std::make_unique<MoveIndividual>(*s)));
            // adoptOrder takes over the order, so the reference it returns is used from here on
            // and the personal tactic points to that same object.
            s->orders.personalTactic = &o;
            o.layPath(path);
            o.confirm(false);
        }
        RecTurn& turn = simulate();
        Outcome out;
        // Soldiers are 0 and 1, enemies 100 and on.
        for (const auto* paths : {&turn.playerPaths, &turn.enemyPaths})
            for (size_t i = 0; i < paths->size(); ++i)
                for (size_t t = 0; t < (*paths)[i].waypoints.size(); ++t) {
                    const RecWaypoint& w = (*paths)[i].waypoints[t];
                    // A waypoint without a cell is kept as -1, -1, so a missing cell is compared
                    // like any other value.
                    out.samples.emplace_back(int(i) + (paths == &turn.enemyPaths ? 100 : 0), int(t),
                                             w.gridCell ? w.gridCell->xCoordinate : -1,
                                             w.gridCell ? w.gridCell->zCoordinate : -1, w.locX, w.locZ,
                                             w.directionOfView);
                }
        for (const auto& e : turn.events)
            if (auto* g = dynamic_cast<const RecEventGunshot*>(e.get()))
                out.shots.emplace_back(g->startFrame, g->damage);
        for (const auto& s : battle().playerCharacters) out.health.push_back(s->life.health);
        for (const auto& e : battle().enemyCharacters) out.health.push_back(e->life.health);
        return out;
    }
};

TEST_F(TurnRepeatTest, AWalkingAndShootingTurnPlaysTheSameTwice) {
    const Outcome first = play();
    const Outcome second = play();
    ASSERT_FALSE(first.samples.empty());
    EXPECT_GT(first.shots.size(), 5u) << "both sides fire";
    // Field 0 is who and field 2 the cell's x. The doorway is in column 5, so an x above 5 means
    // he is inside the room.
    const auto walked = std::find_if(first.samples.begin(), first.samples.end(),
                                     [](const auto& s) { return std::get<0>(s) == 0 && std::get<2>(s) > 5; });
    EXPECT_NE(walked, first.samples.end()) << "the first soldier goes through the doorway";
    EXPECT_TRUE(first == second);
}

}  // namespace
