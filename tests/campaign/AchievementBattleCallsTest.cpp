/*
 * Plays short fights through takeDamage() and checks what arrives in the stored achievement
 * counters and the service's reports. foe() places weak enemies whose ids and health are fixed, so
 * a hit's outcome is known beforehand. Counting hangs on who dealt the last hit, with which damage
 * type, and who had hurt the victim before. One enemy is left alive in both tests, because the
 * hunt must not end in between.
 */
#include <gtest/gtest.h>

#include <optional>

#include "combat/CombatantFixture.h"
#include "mission/GameRecording.h"
#include "platform_sdk/GameService.h"
#include "shell/ZiruvOrava.h"
#include "support/AsciiGrid.h"

namespace {

// The battle's own calls reach the counters: kills by damage type, assists and the kills of a turn.
class AchievementBattleCallsTest : public CombatantTest {
protected:
    void SetUp() override {
        CombatantTest::SetUp();
        // An open floor 7 cells wide and 5 deep, so x runs from 0 to 6 and z from 0 to 4.
        level_.emplace(std::vector<std::string>(5, std::string(7, '.')));
        GameRecording::BeginTurn();
        battle();
    }
    EnemyCharacter& foe(int x, int z, int id) {
        EnemyCharacter& e = enemy(level_->at(x, z));
        e.record.recordingId = id;
        // Ten health: a hit of 4 only wounds, while 10 or more kills.
        e.life.health = e.life.maxHealth = 10;
        return e;
    }
    std::optional<AsciiGrid> level_;
};

}  // namespace

TEST_F(AchievementBattleCallsTest, KillsAndAssistsCount) {
    using Dam = Character::damageType;
    PlayerCharacter& shooter = soldier(level_->at(0, 0));
    PlayerCharacter& helper = soldier(level_->at(0, 2));
    shooter.life.health = shooter.life.maxHealth = helper.life.health = helper.life.maxHealth = 100;
    EnemyCharacter& first = foe(5, 0, 0);
    EnemyCharacter& second = foe(5, 3, 1);
    foe(6, 4, 2);  // keeps the hunt from ending

    // Leaves 6 of 10 health, so the shooter's next hit makes the kill and the helper is owed the
    // assist.
    first.takeDamage(4, Dam::bullet, {}, &helper);
    first.takeDamage(10, Dam::bullet, {}, &shooter);
    second.takeDamage(50, Dam::shotgun, {}, &shooter);

    EXPECT_EQ(ZiruvOrava::GetInt("Achievement_EnemiesKilled", 0), 2);
    EXPECT_EQ(ZiruvOrava::GetInt("Achievement_EnemiesKilledWithShotgun", 0), 1);
    bool thanked = false, twoInTurn = false;
    for (const GameService::Report& r : GameService::reports()) {
        thanked |= r.id == "grp.thx";
        // Two kills out of the four wanted are reported as 2 / 4 = 50 percent.
        twoInTurn |= r.id == "grp.four" && r.value == 50;
    }
    EXPECT_TRUE(thanked) << "the helper's assist";
    EXPECT_TRUE(twoInTurn) << "two kills in the turn";
}

TEST_F(AchievementBattleCallsTest, ACrossoverEnemyCountsOnlyWhenASoldierKillsHim) {
    using Dam = Character::damageType;
    PlayerCharacter& shooter = soldier(level_->at(0, 0));
    shooter.life.health = shooter.life.maxHealth = 100;
    EnemyCharacter& other = foe(6, 4, 0);  // shoots his own side; also keeps the hunt from ending
    // The name is printed on failure, to show which killer went wrong. A null shooter stands for a
    // death that nobody caused.
    struct Case {
        const char* killer;
        Character* shooter;
        int counted;
    } cases[] = {{"a soldier", &shooter, 1}, {"another enemy", &other, 0}, {"nobody", nullptr, 0}};
    int id = 1;
    for (const Case& c : cases) {
        // Back to zero for each case, so that the first case's kill does not show up in the later
        // ones.
        ZiruvOrava::SetInt("Achievement_NightvaneEnemiesKilled", 0);
        // Ids 1 to 3 put the victims on separate cells, x 2 to 4, and keep them apart from the
        // bystander with id 0.
        EnemyCharacter& victim = foe(1 + id, 2, id);
        ++id;
        victim.look.isNightvane = true;
        victim.takeDamage(50, Dam::bullet, {}, c.shooter);
        // Without this check a surviving victim would look the same as a death that rightly does
        // not count.
        ASSERT_TRUE(victim.isDead()) << c.killer;
        EXPECT_EQ(ZiruvOrava::GetInt("Achievement_NightvaneEnemiesKilled", 0), c.counted) << c.killer;
    }
}
