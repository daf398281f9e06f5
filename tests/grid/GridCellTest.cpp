/*
 * Pins down the rules a grid cell applies to cover, sight, doors, visibility, claims, suppression,
 * bombs and sound. Simple rules are checked on a bare GridCell whose raw values are set one by
 * one; those involving neighbours or occupants use an AsciiGrid with characters placed on it. Some
 * answers also depend on the current battle, its turn and the static game mode, which the tests
 * change between two queries on the same cell.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai/EnemyCharacter.h"
#include "ai/PatrolPoint.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/Object.h"
#include "grid/GridCell.h"
#include "mission/Bomb.h"
#include "mission/GameManager.h"
#include "mission/Zone.h"
#include "support/AsciiGrid.h"
#include "support/GridTest.h"

namespace {

class GridCellTest : public GridTest {
protected:
    // Created on first use, so tests without turns, zones or bombs run with no GameManager. Cells
    // are never handed this object, yet their answers follow its turn and zone.
    GameManager& battle() {
        if (!battle_) battle_ = engine::Object::Create("Battle")->AddComponent<GameManager>();
        return *battle_;
    }
    // T can be any character component, including one defined inside a test. Several characters
    // may share a cell, and the order in which they are placed matters to showCell.
    template <class T>
    T& characterOn(GridCell& cell, const char* name = "Character") {
        T* c = engine::Object::Create(name)->AddComponent<T>();
        c->placeOnCell(cell);
        return *c;
    }

private:
    GameManager* battle_ = nullptr;
};

TEST_F(GridCellTest, CoverCodesClassifyByHeight) {
    struct Case {
        float height;
        bool passable, door;
        bool half, threeQuarters, full, leanable, sightBlocking;
    };
    // Half cover holds at exactly 1, while 0.5 gives no cover. Three-quarter cover holds at 1.1
    // and 1.25 but not at 1.3, leaning starts at 1.25, and 1.5 brings full cover and blocks sight.
    const std::vector<Case> cases = {
        {0, true, false, false, false, false, false, false},
        {0.5f, false, false, false, false, false, false, false},
        {1, false, false, true, false, false, false, false},
        {1.1f, false, false, false, true, false, false, false},
        {1.25f, false, false, false, true, false, true, false},
        {1.3f, false, false, false, false, false, true, false},
        {1.5f, false, false, false, false, true, true, true},
        {2, false, false, false, false, true, true, true},
        {1.5f, false, true, false, false, false, false, true},  // a closed door: blocks sight, no cover
    };
    for (const Case& c : cases) {
        GridCell cell;
        // The raw setters change one value each. SetHeight and SetPassable would adjust other
        // fields as well, so combinations such as an impassable cell of height 0.5 have to be set
        // this way.
        cell.setHeightValue(c.height);
        cell.setPassableFlag(c.passable);
        cell.setDoorFlag(c.door);
        EXPECT_EQ(cell.isHalfCover(), c.half) << c.height;
        EXPECT_EQ(cell.isThreeQuartersCover(), c.threeQuarters) << c.height;
        EXPECT_EQ(cell.isFullCover(), c.full) << c.height;
        EXPECT_EQ(cell.isLeanable(), c.leanable) << c.height;
        EXPECT_EQ(cell.isSightBlockingCell(), c.sightBlocking) << c.height;
    }
}

TEST_F(GridCellTest, DoorStatesDecideSightAndPassage) {
    using S = GridCell::doorState;
    struct Case {
        S state;
        bool blocks, impassable;
    };
    for (Case c : {Case{S::Locked, true, true}, Case{S::Open, false, false}, Case{S::Closed, true, true},
                   Case{S::Broken, false, false}, Case{S::Wedged, true, true}}) {
        GridCell door;
        door.setDoorFlag(true);
        door.setHeightValue(1.5f);
        door.setDoorState(c.state);
        // For a door, isPassable and isImpassable are not opposites: the first stays true in all
        // five states, while only the second follows the state.
        EXPECT_TRUE(door.isPassable());
        EXPECT_EQ(door.isImpassable(), c.impassable) << int(c.state);
        EXPECT_EQ(door.isSightBlockingCell(), c.blocks) << int(c.state);
        EXPECT_EQ(door.isDoorClosed(), c.blocks) << int(c.state);
        // A wall of this height, 1.5, would be full cover; the door flag rules that out even when
        // the door is shut.
        EXPECT_FALSE(door.isFullCover());
    }
}

TEST_F(GridCellTest, SeenCountsObserversAndNeverHidesAgain) {
    GridCell cell;
    cell.seen();
    cell.seen();
    cell.unseen();
    EXPECT_TRUE(cell.isVisible());
    EXPECT_EQ(cell.numSeenBy, 1);
    cell.unseen();
    cell.unseen();
    // The count is a plain tally with no lower limit: two sightings less three losses leave -1.
    // Visibility does not follow it down, so the cell still reads as visible.
    EXPECT_EQ(cell.numSeenBy, -1);
    EXPECT_TRUE(cell.isVisible());
}

TEST_F(GridCellTest, ShowCellStopsAtAnEnemyThatDoesNotRevealWithItsRoom) {
    AsciiGrid grid({"..."});
    GridCell& cell = grid.at(1, 0);
    // Placement order is the order showCell meets them in: soldier, first, silent, after.
    auto& soldier = characterOn<PlayerCharacter>(cell);
    auto& first = characterOn<EnemyCharacter>(cell);
    auto& silent = characterOn<EnemyCharacter>(cell);
    auto& after = characterOn<EnemyCharacter>(cell);
    // The casts give the braced list one element type, which the loop needs because the pointers
    // are of different classes.
    for (Character* c : {static_cast<Character*>(&soldier), static_cast<Character*>(&first),
                         static_cast<Character*>(&silent), static_cast<Character*>(&after)})
        c->hideMe();
    silent.doesntRevealWithRoom = true;
    // The walk skips the soldier, reveals the first enemy and ends at the silent one, so the enemy
    // behind it stays hidden although nothing on it forbids revealing.
    cell.showCell();
    EXPECT_TRUE(cell.isVisible());
    EXPECT_TRUE(soldier.look.isHidden);  // soldiers are skipped
    EXPECT_FALSE(first.look.isHidden);
    EXPECT_TRUE(silent.look.isHidden);
    EXPECT_TRUE(after.look.isHidden);
    cell.hideCell();
    EXPECT_TRUE(first.look.isHidden);
}

TEST_F(GridCellTest, ClaimsLapseWithTheTurnAndNeverHoldInTheExtractionZone) {
    AsciiGrid grid({"...."});
    battle().currentTurn = 3;
    GridCell& cell = grid.at(2, 0);
    cell.claim();
    EXPECT_TRUE(cell.isClaimed());
    // A claim counts only in the turn it was made: claimed in turn 3, it no longer holds in turn
    // 4.
    battle().currentTurn = 4;
    EXPECT_FALSE(cell.isClaimed());
    cell.claim();
    Zone* zone = engine::Object::Create("Exit")->AddComponent<Zone>();
    // The zone covers x 2 to 3 in row 0, which includes the claimed cell.
    zone->bottomLeftCellVec = {{2, 0}};
    zone->upperRightCellVec = {{3, 0}};
    battle().extractionZone = zone;
    GameManager::currGameMode = int(GameManager::GameMode::Extraction);
    // The zone masks the claim without erasing it. Once the mode changes, the claim made in turn 4
    // holds again.
    EXPECT_FALSE(cell.isClaimed());
    GameManager::currGameMode = int(GameManager::GameMode::TerroristHunt);
    EXPECT_TRUE(cell.isClaimed());
}

TEST_F(GridCellTest, SuppressionKeepsOneEntryPerSourceAndMovesUncoveredEnemies) {
    // Counts how often the cell asks its occupant to leave, in place of making a real move.
    struct Escaping : EnemyCharacter {
        int escapes = 0;
        void chooseAItoMoveOutOfSuppression() override { ++escapes; }
    };
    AsciiGrid grid({"1..h2"});
    GridCell& target = grid.marker('2');
    GridCell& source = grid.marker('1');
    auto& enemy = characterOn<Escaping>(grid.at(2, 0));
    auto& covered = characterOn<Escaping>(target);
    // Both calls name the same source, and each adds its own entry: the count and the list both
    // reach 2. One unapply then takes one off each.
    target.applySuppression(source);
    target.applySuppression(source);
    EXPECT_EQ(target.numSuppressing(), 2);
    EXPECT_EQ(target.suppressedFrom->size(), 2u);
    EXPECT_EQ(covered.escapes, 0);  // the half cover next to it faces the source
    // Nothing stands between the source at x 0 and this enemy at x 2, so it is told to leave at
    // once.
    grid.at(2, 0).applySuppression(source);
    EXPECT_EQ(enemy.escapes, 1);
    target.unapplySuppression(source);
    EXPECT_EQ(target.numSuppressing(), 1);
    EXPECT_EQ(target.suppressedFrom->size(), 1u);
    EXPECT_TRUE(target.isSuppressedThroughCover());
    EXPECT_FALSE(grid.at(2, 0).isSuppressedThroughCover());
    GridCell fresh;
    fresh.unapplySuppression(source);
    // Removing suppression that was never applied takes the count below zero, to -1.
    EXPECT_EQ(fresh.numSuppressing(), -1);
}

TEST_F(GridCellTest, HiddenBombCellsOnlyInBombDefusalAtHeightOne) {
    AsciiGrid grid({"hh."});
    Bomb* bomb = engine::Object::Create("Bomb")->AddComponent<Bomb>();
    bomb->myGridCells = {&grid.at(0, 0), &grid.at(2, 0)};
    battle().bombs = {bomb};
    // Of the bomb's two cells, this one is raised from 0 to 1.25 so that it fails on height alone.
    // Cell (1, 0) has the right height but does not belong to the bomb.
    grid.at(2, 0).setHeightValue(1.25f);
    EXPECT_FALSE(grid.at(0, 0).isHiddenBombCell());
    GameManager::currGameMode = int(GameManager::GameMode::BombDefusal);
    EXPECT_TRUE(grid.at(0, 0).isHiddenBombCell());
    EXPECT_FALSE(grid.at(1, 0).isHiddenBombCell());
    EXPECT_FALSE(grid.at(2, 0).isHiddenBombCell());
    // Once the bomb is shown, its cell no longer counts as hiding it.
    bomb->showMe();
    EXPECT_FALSE(grid.at(0, 0).isHiddenBombCell());
}

TEST_F(GridCellTest, StationaryEnemiesAndTextForms) {
    AsciiGrid grid({"..."});
    GridCell& cell = grid.at(1, 0);
    EXPECT_FALSE(cell.isOccupiedByStationaryEnemy());
    auto& enemy = characterOn<EnemyCharacter>(cell);
    // An enemy without a patrol counts as stationary. A patrol with a point to visit ends that,
    // and being unable to move restores it despite the patrol.
    EXPECT_TRUE(cell.isOccupiedByStationaryEnemy());
    EnemyCharacter::PatrolInfo patrol;
    patrol.doesPatrol = true;
    patrol.patrolPoints.emplace_back(engine::Object::Create("point")->AddComponent<PatrolPoint>());
    // make_shared copies the local struct, so it has to be filled in before this line.
    enemy.myPatrolInfo = std::make_shared<EnemyCharacter::PatrolInfo>(patrol);
    EXPECT_FALSE(cell.isOccupiedByStationaryEnemy());
    enemy.status.inabilityToMove = 1;
    EXPECT_TRUE(cell.isOccupiedByStationaryEnemy());

    GridCell named;
    named.zCoordinate = 12;
    EXPECT_EQ(named.ToString(), "(0,12)");
    named.xCoordinate = 3;
    named.zCoordinate = 7;
    EXPECT_EQ(named.ToString(), "(3,7)");
}

TEST_F(GridCellTest, SoundAbsorptionFollowsPassageAndHeight) {
    struct Case {
        bool passable, door;
        float height;
        int expected;
    };
    // Passable cells and doors absorb 1, even a door of height 1.5. Other cells absorb 2 at
    // heights 0.5 and 1, and 6 at 1.25.
    for (Case c : {Case{true, false, 0, 1}, Case{false, true, 1.5f, 1}, Case{false, false, 1, 2},
                   Case{false, false, 0.5f, 2}, Case{false, false, 1.25f, 6}}) {
        GridCell cell;
        cell.setPassableFlag(c.passable);
        cell.setDoorFlag(c.door);
        cell.setHeightValue(c.height);
        // The value is worked out from the flags and the height at the moment of the call, so it
        // comes after the setters.
        cell.setDefaultSoundAbsorption();
        EXPECT_EQ(cell.soundAbsorption, c.expected);
    }
}

}  // namespace
