/*
 * Checks that the validators and assertions notice a battle or grid whose parts no longer agree.
 * The tests build a sound state, confirm that Validate returns an empty list, then damage one
 * thing at a time by writing to fields directly, past the methods that keep both sides in step,
 * and compare the exact messages. The last test expects the process to die when work goes on with
 * a destroyed character.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/EnemyCharacter.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/Assert.h"
#include "engine/core/Object.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "mission/GameManager.h"
#include "mission/Zone.h"
#include "presentation/cameras/GameCamera.h"
#include "support/AsciiGrid.h"
#include "support/GridTest.h"

namespace {

using Problems = std::vector<std::string>;

class InvariantTest : public GridTest {
protected:
    // Gives each component an object of its own, so destroying one through gameObject() leaves the
    // others alone.
    template <class T>
    T* make(const char* name) {
        return engine::Object::Create(name)->AddComponent<T>();
    }
};

TEST_F(InvariantTest, GridValidateFindsBrokenOccupancyClaimsAndLanes) {
    AsciiGrid grid({"#####", "#...#", "#####"});
    auto* battle = make<GameManager>("Battle");
    battle->currentTurn = 3;
    auto* soldier = make<PlayerCharacter>("Soldier");
    soldier->placeOnCell(grid.at(1, 1));
    grid.at(2, 1).claim();
    EXPECT_EQ(grid.manager().Validate(), Problems{});

    soldier->place.gridX = 3;  // moved without leaving its cell
    EXPECT_EQ(grid.manager().Validate(), Problems{"cell (1,1) lists a character standing at (3,1)"});
    soldier->place.gridX = 1;
    // The soldier is added to the list without being moved, so two rules break at once: its
    // position is (1,1), and so is the cell it is recorded on.
    grid.at(3, 1).occupants.push_back(soldier);
    EXPECT_EQ(grid.manager().Validate(), (Problems{"cell (3,1) lists a character standing at (1,1)",
                                                   "cell (3,1) lists a character listed on (1,1)"}));
    grid.at(3, 1).occupants.clear();

    // A character destroyed while another cell still lists it.
    auto* ghost = make<EnemyCharacter>("Ghost");
    grid.at(2, 1).occupants.push_back(ghost);
    // The ghost was never placed on a cell, so its destruction has no cell to leave and the entry
    // at (2,1) stays.
    engine::Object::DestroyImmediate(ghost->gameObject());
    // (0,1) is a wall, so a claim for the current turn 3 is wrong there at once; (3,1) is floor,
    // but turn 4 lies ahead of the battle.
    grid.at(0, 1).turnClaimed = 3;
    grid.at(3, 1).turnClaimed = 4;
    EXPECT_EQ(grid.manager().Validate(), (Problems{"cell (0,1) is claimed but nobody can stand on it",
                                                   "cell (2,1) lists a destroyed character",
                                                   "cell (3,1) is claimed for a turn not yet begun"}));

    grid.at(2, 1).occupants.clear();
    grid.at(0, 1).unclaim();
    grid.at(3, 1).unclaim();
    // Cell (1,1) sits in slot 1 + 1 * 5 = 6. The traits are a second copy of what the cell's
    // values say, so clearing them alone makes the two differ.
    grid.manager().grids[0].cells->lanes().traits[6] = 0;
    EXPECT_EQ(grid.manager().Validate(), Problems{"slot 6: the traits of cell (1,1) differ from its values"});
}

TEST_F(InvariantTest, BattleValidateFindsDestroyedReferences) {
    AsciiGrid grid({"..."});
    auto* battle = make<GameManager>("Battle");
    auto* soldier = make<PlayerCharacter>("Soldier");
    auto* enemy = make<EnemyCharacter>("Enemy");
    battle->playerCharacters = {soldier};
    battle->enemyCharacters = {enemy};
    battle->extractionZone = make<Zone>("Exit");
    battle->gameCamera = make<GameCamera>("Camera");
    EXPECT_EQ(battle->Validate(), Problems{});

    // The battle keeps its references after the objects are gone, so the list still has an entry
    // at index 0.
    engine::Object::DestroyImmediate(enemy->gameObject());
    engine::Object::DestroyImmediate(battle->gameCamera->gameObject());
    EXPECT_EQ(battle->Validate(),
              (Problems{"enemyCharacters[0] holds no object", "gameCamera was destroyed"}));
    battle->gameCamera.reset();  // never set and cleared are both fine
    battle->enemyCharacters.clear();
    EXPECT_EQ(battle->Validate(), Problems{});
}

TEST_F(InvariantTest, AssertionsStopWorkOnADestroyedCharacter) {
    if (!engine::kAssertsEnabled) GTEST_SKIP() << "assertions are off in this build";
    // In this style the death test runs in a freshly started process, which repeats the test up to
    // the statement, so the setup must give the same state each time.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    AsciiGrid grid({"..."});
    auto* battle = make<GameManager>("Battle");
    auto* enemy = make<EnemyCharacter>("Enemy");
    enemy->placeOnCell(grid.at(2, 0));
    battle->enemyCharacters = {enemy};
    // Listed on a cell it does not stand on, the enemy leaves the wrong one when destroyed.
    grid.at(0, 0).occupants.push_back(enemy);
    engine::Object::DestroyImmediate(enemy->gameObject());
    EXPECT_DEATH(battle->propogateSound(grid.at(1, 0), 10), "destroyed enemy is still listed in the battle");
    // The expected text is a regular expression, hence the escaped brackets around the
    // coordinates.
    EXPECT_DEATH(grid.at(0, 0).showCell(), "destroyed character is still listed on cell \\(0,0\\)");
}

}  // namespace
