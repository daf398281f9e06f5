// Killhouse played headless with the smoke orders: the battle's set-up builds the level view, and the door
// leaves show each door's change only as playback reaches it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "grid/GridManager.h"
#include "mission/HeadlessBattleFixture.h"
#include "presentation/level/LevelDoor.h"
#include "presentation/level/LevelMeshes.h"
#include "presentation/level/LevelView.h"
#include "support/BuildDirs.h"

namespace {

using State = GameManager::GameState;

// Both tests open the same Killhouse battle through open() and differ in the number of turns they
// ask for. view() then looks the level view up by name, as neither test installs one itself.
class LevelViewBattleTest : public HeadlessBattleTest {
protected:
    BattleScript* open(int turns) {
        // The seed is set before the battle opens, so that random draws made during the set-up
        // repeat from run to run too.
        engine::Random::SeedBoth(5);
        BattleScene::Options options;
        options.level = "Killhouse";
        options.difficulty = 5;
        options.ordersPath = std::string(STACKUP_SOURCE_DIR) + "/tests/smoke/killhouse.orders";
        options.turns = turns;
        std::string error;
        BattleScript* script = openBattle(options, error);
        // A failure is only recorded here, since gtest's fatal asserts need a void function; the
        // tests assert the returned script before going on.
        EXPECT_TRUE(script) << error;
        return script;
    }
    static LevelView* view() {
        engine::Object* o = engine::Object::Find(LevelView::kObjectName);
        return o ? o->GetComponent<LevelView>() : nullptr;
    }
};

TEST_F(LevelViewBattleTest, TheBattlesSetUpDrawsEveryFloorCellAndDoor) {
    ASSERT_TRUE(open(1));
    LevelView* v = view();
    ASSERT_TRUE(v);
    const GridManager::Grid& grid = GridManager::current()->grid();
    int floors = 0, doors = 0;
    for (GridCell* cell : *grid.cells) {
        if (!cell) continue;
        floors += LevelMeshes::IsFloor(*cell);
        doors += cell->isDoor();
    }
    EXPECT_EQ(v->doors.size(), size_t(doors));
    auto floor = v->gameObject()->FindChild(LevelView::kFloor)->GetComponent<engine::MeshFilter>()->mesh();
    // A floor cell has a quad of its own with four unshared vertices, so ten floor cells would
    // give 40.
    EXPECT_EQ(floor->vertexCount(), floors * 4);
}

TEST_F(LevelViewBattleTest, DoorsShowTheirChangesAsPlaybackReachesThem) {
    BattleScript* script = open(3);
    ASSERT_TRUE(script);
    LevelView* v = view();
    ASSERT_TRUE(v);
    GameManager& battle = *GameManager::m;
    int laggingFrames = 0, playbacks = 0;
    bool wasPlayback = false;
    for (int frame = 0; frame < 20000 && !script->finished; ++frame) {
        RunFrames(1);
        const bool playback = battle.state == State::TurnPlayback;
        for (const engine::Ref<LevelDoor>& door : v->doors) {
            ASSERT_TRUE(door);
            if (playback) {
                // The cell holds the simulated state, which may run ahead of the leaf. A lagging
                // door adds one per frame, so two doors behind for three frames add 6.
                laggingFrames += door->ShownState() != door->cell->myDoorState;
            } else if (battle.isPlanningPhase()) {
                EXPECT_EQ(door->ShownState(), door->cell->myDoorState)
                    << "door " << door->cell->ToString() << " in planning";
            }
        }
        // Counts just the frame that enters playback: planning, playback, playback, planning,
        // playback gives 2.
        playbacks += playback && !wasPlayback;
        wasPlayback = playback;
    }
    EXPECT_GE(playbacks, 2);
    EXPECT_GT(laggingFrames, 0) << "every door showed its turn's end at once";
}

}  // namespace
