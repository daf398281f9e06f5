#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "HeadlessBattleFixture.h"
#include "ai/EnemyCharacter.h"
#include "campaign/CampaignRegistration.h"
#include "combat/CombatRegistration.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/random/Random.h"
#include "grid/GridCell.h"
#include "grid/GridTypes.h"
#include "grid/LineHelper.h"
#include "mission/BattleScene.h"
#include "mission/BattleScript.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/MissionTypes.h"
#include "mission/RecEventEnemyAlerted.h"
#include "mission/RecTurn.h"
#include "mission/RecordingFingerprint.h"
#include "support/BuildDirs.h"
#include "support/TempDir.h"

namespace {

// The cell a character stood on at a tick of a recorded turn.
GridCell* CellAt(const RecTurn& turn, const Character& c, int32_t tick) {
    const RecWaypointPath* path = turn.path(c.record.myAlignment, c.record.recordingId);
    if (!path || path->waypoints.empty()) return nullptr;
    const size_t i = std::min(size_t(std::max(tick, 0)), path->waypoints.size() - 1);
    return path->waypoints[i].gridCell;
}

// Whether a line of fire ran between the two cells, or between cells next to them: the view cones see round
// door frames and leans shoot from the next cell, which a straight line between the two centres misses.
bool LineOfFire(GridCell& from, GridCell& to) {
    std::vector<GridCell*> origins = from.GetAdjacentCells(false), targets = to.GetAdjacentCells(false);
    origins.push_back(&from);
    targets.push_back(&to);
    for (GridCell* a : origins)
        for (GridCell* b : targets)
            if (!LineHelper::shotBlocked(*a, *b)) return true;
    return false;
}

// Every shot of the recorded battle ran along a line that neither a wall nor a closed door cut, and every
// enemy shot came after that enemy's alert, a tick or more later; one message per shot that did not.
std::vector<std::string> UnfairShots(const GameRecording& recording) {
    std::vector<std::string> problems;
    std::vector<const Character*> alerted;
    for (const std::unique_ptr<RecTurn>& turn : recording.turns) {
        std::vector<std::pair<const Character*, int32_t>> alertTicks;
        for (const auto& event : turn->events) {
            if (auto* alert = dynamic_cast<const RecEventEnemyAlerted*>(event.get()); alert && alert->myChar)
                alertTicks.emplace_back(alert->myChar.get(), alert->startFrame);
            auto* shot = dynamic_cast<const RecEventGunshot*>(event.get());
            if (!shot || !shot->shooter || !shot->target) continue;
            const Character& shooter = *shot->shooter;
            const std::string where = "turn " + std::to_string(turn->whichTurn) + " tick " +
                                      std::to_string(shot->startFrame) + ": ";
            // A marksman is alerted from the start, before the recording has a turn to note it in.
            bool wasAlerted = (shooter.isEnemy() && static_cast<const EnemyCharacter&>(shooter).isMarksman) ||
                              std::find(alerted.begin(), alerted.end(), &shooter) != alerted.end();
            for (auto [enemy, tick] : alertTicks) wasAlerted |= enemy == &shooter && tick < shot->startFrame;
            if (shooter.isEnemy() && !wasAlerted)
                problems.push_back(where + "an enemy fired before it was alerted");
            GridCell* from = CellAt(*turn, shooter, shot->startFrame);
            GridCell* to = CellAt(*turn, *shot->target, shot->startFrame);
            if (from && to && !LineOfFire(*from, *to))
                problems.push_back(where + (shooter.isEnemy() ? "an enemy" : "a soldier") + " at " +
                                   std::to_string(from->xCoordinate) + "," +
                                   std::to_string(from->zCoordinate) + " fired through a wall at " +
                                   std::to_string(to->xCoordinate) + "," + std::to_string(to->zCoordinate));
        }
        for (auto [enemy, tick] : alertTicks) alerted.push_back(enemy);
    }
    return problems;
}

class Difficulty5Test : public HeadlessBattleTest {
protected:
    struct Result {
        std::string last;
        uint64_t recording = 0;
    };
    // Killhouse on very hard, seed 5, in the mode given; the last line the battle printed and the digest of
    // its recording.
    Result play(const std::string& ordersPath, int turns,
                GameManager::GameMode mode = GameManager::GameMode::TerroristHunt,
                const std::string& level = "Killhouse", int difficulty = 5, uint32_t seed = 5) {
        engine::Random::SeedBoth(seed);
        BattleScene::Options options;
        options.level = level;
        options.difficulty = difficulty;
        options.mode = int32_t(mode);
        options.ordersPath = ordersPath;
        options.turns = turns;
        std::string error;
        BattleScript* script = openBattle(options, error);
        EXPECT_TRUE(script) << error;
        if (!script) return {};
        runToEnd(*script, 40000);
        EXPECT_TRUE(script->finished);
        return {script->lines.empty() ? "" : script->lines.back(),
                RecordingFingerprint::Of(GameManager::m->recording())};
    }
    Result playTwice(const std::string& ordersPath, int turns,
                     GameManager::GameMode mode = GameManager::GameMode::TerroristHunt) {
        Result first = play(ordersPath, turns, mode);
        engine::ResetRegistry::ResetAll();
        registerTypes();
        Result second = play(ordersPath, turns, mode);
        if (GameManager::m)
            for (const std::string& problem : UnfairShots(GameManager::m->recording()))
                ADD_FAILURE() << problem;
        EXPECT_EQ(first.last, second.last);
        EXPECT_EQ(first.recording, second.recording) << "the same battle plays the same";
        return first;
    }
    TempDir dir;
};

TEST_F(Difficulty5Test, TheSmokeOrdersClearTheLevel) {
    const Result r = playTwice(std::string(STACKUP_SOURCE_DIR) + "/tests/smoke/killhouse.orders", 12);
    EXPECT_EQ(r.last.rfind("mission over: won", 0), 0u) << r.last;
}

TEST_F(Difficulty5Test, ASquadThatHoldsStillInTheOpenIsHuntedDown) {
    // The first room's floor is open to the corridor through its open south door; the squad stands there
    // with its back to it, and the alerted enemies come to that door and shoot in.
    const std::string path = (dir / "open.orders").string();
    std::ofstream(path) << "turn\n0 move 2,11@0\n1 move 4,11@0\n2 move 5,12@0\n3 move 2,12@0\n"
                           "turn\n0 hold @0\n1 hold @0\n2 hold @0\n3 hold @0\n";
    const Result r = playTwice(path, 30);
    EXPECT_EQ(r.last.rfind("mission over: lost", 0), 0u) << r.last;
}

TEST_F(Difficulty5Test, EveryShotOfALongBattleOnALargeLevelIsFair) {
    // China_Hunt_01's smoke battle, on medium: some thirty turns of fire through doorways and round corners.
    const Result r = play(std::string(STACKUP_SOURCE_DIR) + "/tests/smoke/china_hunt_01.orders", 40,
                          GameManager::GameMode::TerroristHunt, "China_Hunt_01", 3, 7);
    ASSERT_TRUE(GameManager::m);
    for (const std::string& problem : UnfairShots(GameManager::m->recording())) ADD_FAILURE() << problem;
    EXPECT_EQ(r.last.rfind("mission over: won", 0), 0u) << r.last;
}

TEST_F(Difficulty5Test, ASquadThatHoldsStillLosesTheBombs) {
    const std::string path = (dir / "hold.orders").string();
    std::ofstream(path) << "# every soldier holds where he stands\nturn\n";
    const Result r = playTwice(path, 12, GameManager::GameMode::BombDefusal);
    EXPECT_EQ(r.last.rfind("mission over: lost", 0), 0u) << r.last;
}

}  // namespace
