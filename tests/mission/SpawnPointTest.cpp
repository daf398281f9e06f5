/*
 * Checks how a spawn point puts a soldier on the grid: which cell it stands for, how its offset
 * shifts the body, how a second point lends its facing, and which template a new soldier is copied
 * from. The fixture builds an open map of 5 by 3 cells before each test, and slot() puts spawn
 * points on it. The tests call PlaceInWorld or Spawn directly, so no turn is simulated.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TurnFixture.h"
#include "combat/CombatRegistration.h"
#include "engine/core/Object.h"
#include "mission/PlayerSpawnPoint.h"
#include "shell/PlayerValues.h"
#include "support/AsciiGrid.h"

namespace {

class SpawnPointTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        map = std::make_unique<AsciiGrid>(std::vector<std::string>{".....", ".....", "....."});
    }
    PlayerSpawnPoint& slot(float x, float z, float facing, engine::Vector3 offset = {0, 0, 0}) {
        auto* p = make<PlayerSpawnPoint>("Slot");
        // The height of -0.5 is what the offset test reads back as the body's y.
        p->gameObject()->transform().setPosition({x, -0.5f, z});
        p->initialOrientation = facing;
        p->initPositionOffset = offset;
        return *p;
    }
    std::unique_ptr<AsciiGrid> map;
    AsciiGrid& grid() { return *map; }
};

TEST_F(SpawnPointTest, AnOffsetMovesTheBodyOffTheCellButNotTheSoldiersCell) {
    PlayerCharacter& pc = squaddie(grid().at(0, 0));
    PlayerSpawnPoint& p = slot(2.5f, 1, 90, {0.3f, 7, -0.2f});
    EXPECT_EQ(p.MyGridCell(), &grid().at(2, 1)) << "2.5 rounds to the even 2";
    p.PlaceInWorld(pc, nullptr, true);
    const engine::Vector3 at = pc.gameObject()->transform().position();
    // The offset counts from the cell, not from the slot: 2 + 0.3 gives 2.3, where the slot's own
    // x would give 2.8.
    EXPECT_FLOAT_EQ(at.x, 2.3f);
    EXPECT_FLOAT_EQ(at.y, -0.5f) << "the offset's height is not used";
    EXPECT_FLOAT_EQ(at.z, 0.8f);
    EXPECT_EQ(pc.MyGridCell(), &grid().at(2, 1));
    EXPECT_NEAR(pc.sight.directionOfView, 90, 1e-3);
    EXPECT_EQ(p.spawnedCharacter.get(), &pc);
}

TEST_F(SpawnPointTest, AnOrientPointLendsItsFacingAndOffsetButNotItsCell) {
    PlayerCharacter& pc = squaddie(grid().at(0, 0));
    PlayerSpawnPoint& own = slot(1, 1, 0);
    PlayerSpawnPoint& ahead = slot(3, 2, 270, {0.25f, 0, 0});
    // Position comes from one point and look from the other: x is 1 + 0.25, the facing is 270.
    own.PlaceInWorld(pc, &ahead, false);
    const engine::Vector3 at = pc.gameObject()->transform().position();
    EXPECT_FLOAT_EQ(at.x, 1.25f);
    EXPECT_FLOAT_EQ(at.z, 1);
    EXPECT_NEAR(pc.sight.directionOfView, 270, 1e-3);
    EXPECT_EQ(pc.MyGridCell(), &grid().at(0, 0)) << "without grid set-up only the look moves";
}

TEST_F(SpawnPointTest, TheTutorialMakesEverySoldierFromTheFirstTemplate) {
    RegisterRecords();
    auto* seal = make<PlayerCharacter>("Seal template");
    auto* spetsnaz = make<PlayerCharacter>("Spetsnaz template");
    battle().sealPrefab = engine::Ref<PlayerCharacter>(seal);
    battle().spetsnazPrefab = engine::Ref<PlayerCharacter>(spetsnaz);
    // The index stays at 7 for both spawns, so only the tutorial flag can account for the change
    // of template.
    PlayerValues::CurrentlySelectedSquadIndex(7);
    PlayerSpawnPoint& p = slot(1, 1, 0);
    // A match at position 0 tests the start of the name, so the copy may carry a suffix.
    EXPECT_EQ(p.Spawn(battle())->gameObject()->name().rfind("Spetsnaz template", 0), 0u);
    PlayerValues::tutorialMode = true;
    Character* made = p.Spawn(battle());
    EXPECT_EQ(made->gameObject()->name().rfind("Seal template", 0), 0u);
    EXPECT_FLOAT_EQ(made->gameObject()->transform().position().x, 50393) << "parked outside the level";
}

}  // namespace
