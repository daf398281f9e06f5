/*
 * Checks how damage, going down, healing and revival change a soldier's health and his place in a
 * grid cell's occupant list. SetUp builds a small open grid and begins a recorded turn; the tests
 * then drive one soldier through chains of takeDamage, setDbno, healDamage and instantRevive.
 * After most changes they count his listings and ask the grid to validate itself, since a soldier
 * listed twice, or not at all, would break that bookkeeping.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "CombatantFixture.h"
#include "grid/GridManager.h"
#include "mission/GameRecording.h"
#include "support/AsciiGrid.h"

namespace {

class DamageTest : public CombatantTest {
protected:
    void SetUp() override {
        CombatantTest::SetUp();
        // Four rows of six open cells, so x runs from 0 to 5 and z from 0 to 3.
        level_.emplace(std::vector<std::string>(4, std::string(6, '.')));
        GameRecording::BeginTurn();
    }
    GridCell& at(int x, int z) { return level_->at(x, z); }
    // Counts instead of just finding, so that a soldier listed twice gives 2 and fails the test.
    static long listings(const GridCell& cell, const Character& c) {
        return std::count(cell.occupants.begin(), cell.occupants.end(), &c);
    }
    static void expectSound() {
        std::vector<std::string> problems = GridManager::current()->Validate();
        // The message is evaluated only on failure, so front() is not reached when the list is
        // empty.
        EXPECT_TRUE(problems.empty()) << problems.front();
    }
    PlayerCharacter& hurtSoldier(GridCell& cell, int health) {
        PlayerCharacter& s = soldier(cell);
        s.life.maxHealth = 100;
        s.life.health = health;
        return s;
    }

private:
    std::optional<AsciiGrid> level_;
};

TEST_F(DamageTest, AtLeastOneDamageAndTheToughMedic) {
    struct Case {
        int level, health, amount, left;
    };
    // Damage of 0 still costs one point, 50 to 49. At level 15 with 20 health a hit of 10 takes
    // only 9; at 25 health, or one level lower, it takes the full 10.
    for (Case c : {Case{1, 50, 0, 49}, Case{15, 20, 10, 11}, Case{15, 25, 10, 15}, Case{14, 20, 10, 10}}) {
        PlayerCharacter& s = hurtSoldier(at(0, 0), c.health);
        s.record.myInfo->level = c.level;
        s.takeDamage(c.amount, Character::damageType::bullet, {}, nullptr);
        EXPECT_EQ(s.life.health, c.left) << c.level << " " << c.health;
        EXPECT_TRUE(s.isAlive());
        // Clears cell (0, 0) at once, before the next case puts its soldier there.
        engine::Object::DestroyImmediate(s.gameObject());
    }
}

TEST_F(DamageTest, DeadLeavesTheCellDownLiesOnItAndEveryRevivalListsHimOnce) {
    GridCell& cell = at(2, 2);
    PlayerCharacter& s = hurtSoldier(cell, 1);
    s.takeDamage(5, Character::damageType::bullet, {}, nullptr);
    EXPECT_TRUE(s.isDead());
    EXPECT_EQ(listings(cell, s), 0) << "a dead soldier leaves his cell";
    s.setDbno();
    EXPECT_TRUE(s.isDbno());
    EXPECT_EQ(listings(cell, s), 1) << "a down soldier stays among his cell's occupants";
    expectSound();
    s.healDamage(30);
    EXPECT_TRUE(s.isAlive());
    EXPECT_EQ(s.life.health, 30);
    EXPECT_EQ(listings(cell, s), 1) << "healing a down soldier keeps him listed once";
    expectSound();

    // Killed again and revived from death by healing: back on his cell.
    s.takeDamage(100, Character::damageType::bullet, {}, nullptr);
    // Healed straight from death without setDbno in between, so healing itself has to list him
    // again.
    s.healDamage(10);
    EXPECT_EQ(listings(cell, s), 1);
    expectSound();
}

TEST_F(DamageTest, DownSoldierHitAgainDiesForGoodAndIsRecorded) {
    GridCell& cell = at(1, 1);
    PlayerCharacter& s = hurtSoldier(cell, 1);
    // Taken after the soldier is placed, so that only the events of the hits below are counted.
    size_t before = GameRecording::currentTurnEvents->size();
    s.takeDamage(1, Character::damageType::bullet, {}, nullptr);
    s.setDbno();
    // Even a hit of 0 kills a soldier who is already down.
    s.takeDamage(0, Character::damageType::bullet, {}, nullptr);
    EXPECT_TRUE(s.isPermadead());
    EXPECT_EQ(listings(cell, s), 0);
    EXPECT_EQ(GameRecording::currentTurnEvents->size(), before + 4)
        << "death, down, death, and the kill camera: he was the last soldier in the game";
    expectSound();
}

TEST_F(DamageTest, TheDefibrillatorDoesNotCountTheSoldierHimselfAsTakingHisCell) {
    GridCell& cell = at(3, 1);
    PlayerCharacter& s = hurtSoldier(cell, 1);
    s.instantRevive(50);
    EXPECT_EQ(s.life.health, 1) << "nothing for a soldier in good condition";
    s.takeDamage(5, Character::damageType::bullet, {}, nullptr);
    s.setDbno();
    // Set to something other than Unassigned, so that the revival can be seen to clear it.
    s.orders.tacticVariation = Character::TacticVariation::Stabilize;
    s.instantRevive(40.5f);
    EXPECT_TRUE(s.isAlive());
    EXPECT_EQ(s.life.health, 40) << "round half to even";
    EXPECT_EQ(s.orders.tacticVariation, Character::TacticVariation::Unassigned);
    EXPECT_EQ(s.MyGridCell(), &cell) << "alone on his cell, he stays there";
    EXPECT_EQ(listings(cell, s), 1);
    expectSound();

    // Someone else now stands on his cell (this grid has no rooms, so the free-cell search keeps him
    // there): revived, both are listed once.
    s.takeDamage(100, Character::damageType::bullet, {}, nullptr);
    PlayerCharacter& mate = hurtSoldier(cell, 100);
    s.instantRevive(20);
    ASSERT_NE(s.MyGridCell(), nullptr);
    // Asks for the cell he reports himself, so the check holds wherever the search puts him.
    EXPECT_EQ(listings(*s.MyGridCell(), s), 1);
    EXPECT_EQ(listings(cell, mate), 1);
    expectSound();
}

}  // namespace
