/*
 * Follows what one fatal or wounding hit sets off: kill and assist marks, recorded events, log
 * entries, the end of the turn and the choice of death animation. Tests call takeDamage directly,
 * with no frame ticks, and then read the results from the character, the battle controller and the
 * events of the current turn. The fixture opens a turn and creates the controller before each
 * test, since both hold the static state that the checks read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "CombatantFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/random/Random.h"
#include "mission/GameRecording.h"
#include "mission/RecEvent.h"
#include "support/AsciiGrid.h"

namespace {

using Dam = Character::damageType;

class DeathTest : public CombatantTest {
protected:
    void SetUp() override {
        CombatantTest::SetUp();
        // The level is open floor with x from 0 to 6 and z from 0 to 4.
        level_.emplace(std::vector<std::string>(5, std::string(7, '.')));
        GameRecording::BeginTurn();
        // Made here and not left to the first soldier, because some tests set flags through
        // GameManager::m before placing anyone.
        battle();
    }
    GridCell& at(int x, int z) { return level_->at(x, z); }
    template <class T>
    static int count() {
        // The cast yields null for events of other kinds, so only those of type T, or derived from
        // it, add to the count.
        int n = 0;
        for (const auto& ev : *GameRecording::currentTurnEvents)
            n += dynamic_cast<const T*>(ev.get()) != nullptr;
        return n;
    }
    static bool logged(const std::string& tag) {
        const auto& q = GameManager::logEvents;
        return std::any_of(q.begin(), q.end(),
                           [&](const GameManager::LoggedEvent& e) { return e.tag == tag; });
    }
    // Ten health makes the outcome of a hit easy to read: 4 damage wounds and 50 kills at once.
    EnemyCharacter& foe(GridCell& cell, int id) {
        EnemyCharacter& e = enemy(cell);
        e.record.recordingId = id;
        e.life.health = e.life.maxHealth = 10;
        return e;
    }
    PlayerCharacter& trooper(GridCell& cell) {
        PlayerCharacter& s = soldier(cell);
        s.life.health = s.life.maxHealth = 100;
        return s;
    }
    // A wall piece on the impassable-grid layer, centred at (x, 1, z).
    static void wall(float x, float z) {
        engine::Object* o = engine::Object::Create("Wall");
        o->transform().setPosition({x, 1, z});
        o->setLayer(12);
        // With its centre at height 1 and a height of 2, the box reaches from the floor at 0 up to
        // 2.
        o->AddComponent<engine::BoxCollider>()->size = {1, 2, 1};
    }

private:
    std::optional<AsciiGrid> level_;
};

TEST_F(DeathTest, ASoldiersKillCountsTheLastEnemyOfAHuntEndsTheTurnOnTheKillCamera) {
    PlayerCharacter& s = trooper(at(0, 0));
    EnemyCharacter& first = foe(at(5, 0), 0);
    EnemyCharacter& second = foe(at(5, 3), 1);
    GameRecording::currRoundTime = 1;

    // This leaves 6 of 10 health, so the hit earns an assist. The 10 damage that follows is more
    // than what is left and turns the assist into a kill.
    first.takeDamage(4, Dam::bullet, {}, &s);
    ASSERT_EQ(s.enemyAssists.size(), 1u);
    EXPECT_TRUE(s.enemyAssists[0]);
    EXPECT_TRUE(logged("{hublane:event.hitnokill:player wounds but does not kill an enemy}"));
    first.takeDamage(10, Dam::bullet, {}, &s);
    EXPECT_FALSE(s.enemyAssists[0]) << "the kill replaces the assist";
    EXPECT_TRUE(s.enemyKills[0]);
    EXPECT_EQ(GameManager::enemiesKilledInTurn, 1);
    EXPECT_FALSE(GameManager::m->allActionOver) << "an enemy still lives";
    EXPECT_EQ(count<RecEventKillcam>(), 0);

    second.takeDamage(50, Dam::shotgun, {}, &s);
    EXPECT_EQ(GameManager::enemiesKilledInTurn, 2);
    EXPECT_TRUE(GameManager::m->allActionOver);
    // The clock jumps from 1 s to 4.7 s when the last enemy dies, so the rest of the turn is
    // skipped except for its closing moments.
    EXPECT_FLOAT_EQ(GameRecording::currRoundTime, 4.7f);
    EXPECT_EQ(count<RecEventKillcam>(), 1);
    EXPECT_EQ(count<RecEventDeath>(), 2);
    ASSERT_EQ(GameManager::m->deadEnemies.size(), 2u);
    EXPECT_EQ(GameManager::m->deadEnemies[0].get(), &first) << "oldest death first";
    EXPECT_TRUE(logged("{hublane:event.kill:an enemy is killed}"));
}

TEST_F(DeathTest, TheLastEnemyOfABombMissionDoesNotEndTheTurn) {
    // The mode is set after the controller exists. The only enemy then dies, which counts as a
    // kill but leaves the action running.
    GameManager::currGameMode = int(GameManager::GameMode::BombDefusal);
    PlayerCharacter& s = trooper(at(0, 0));
    foe(at(5, 0), 0).takeDamage(50, Dam::bullet, {}, &s);
    EXPECT_EQ(GameManager::enemiesKilledInTurn, 1);
    EXPECT_FALSE(GameManager::m->allActionOver);
}

TEST_F(DeathTest, AnEnemyKilledByAnEnemyAndTheLastSoldierTakeThePlayerDeathPath) {
    PlayerCharacter& s = trooper(at(0, 0));
    EnemyCharacter& killer = foe(at(5, 0), 0);
    EnemyCharacter& victim = foe(at(5, 3), 1);
    victim.takeDamage(50, Dam::grenade, {1, 0, 1}, &killer);
    EXPECT_EQ(GameManager::enemiesKilledInTurn, 0) << "not counted as a kill";
    EXPECT_FALSE(GameManager::m->allActionOver) << "a soldier is still in the game";
    // The death must be the latest event recorded. Casting to a reference throws when it is of
    // another kind, so a mismatch fails the test instead of reading the wrong object.
    const auto& death = dynamic_cast<const RecEventDeath&>(*GameRecording::currentTurnEvents->back());
    EXPECT_EQ(death.deathAction.shooter.get(), &killer);
    EXPECT_EQ(death.deathAction.grenadePos.x, 1);

    // He is the only soldier, so his fall ends the action even though the enemy who shot him is
    // still alive.
    s.takeDamage(500, Dam::bullet, {}, &killer);
    EXPECT_TRUE(logged("{hublane:event.critical:soldier is critically wounded}"));
    EXPECT_TRUE(GameManager::m->allActionOver) << "no soldier is left in the game";
    EXPECT_EQ(count<RecEventKillcam>(), 1);
}

TEST_F(DeathTest, DyingForGoodMarksThePermadeathAndRunsNoDeathReaction) {
    PlayerCharacter& s = trooper(at(0, 0));
    // The second soldier keeps the first one's fall from being the fall of the last soldier, which
    // would end the action.
    trooper(at(2, 0));
    s.takeDamage(500, Dam::bullet, {}, nullptr);
    // No frame tick runs here, so the soldier is put into the down state by hand. From there a
    // single point of damage is enough to kill him for good.
    s.setDbno();
    EXPECT_FALSE(GameManager::m->permadeathLastTurn);
    s.takeDamage(1, Dam::bullet, {}, nullptr);
    EXPECT_TRUE(s.isPermadead());
    EXPECT_TRUE(GameManager::m->permadeathLastTurn);
    EXPECT_TRUE(logged("{hublane:event.died:soldier dies}"));
    EXPECT_GE(s.life.deathAnimType, 1) << "a down soldier falls forward or backward";
    EXPECT_LE(s.life.deathAnimType, 3);
}

TEST_F(DeathTest, InvincibleMenTakeNoDamage) {
    GameManager::m->invincibleMans = true;
    PlayerCharacter& s = trooper(at(0, 0));
    s.takeDamage(500, Dam::bullet, {}, nullptr);
    EXPECT_EQ(s.life.health, 100);
    EXPECT_TRUE(s.isAlive());
}

TEST_F(DeathTest, DeathAnimationsFollowTheWallsAroundTheBodyAndTheDamage) {
    PlayerCharacter& s = trooper(at(0, 0));
    struct Case {
        bool wallFront, wallBack;
        Dam dam;
        std::set<int> allowed;
    };
    // Enemies stand at (3, 2) facing +z (directionOfView 0); the walls are one cell in front and behind.
    const Case cases[] = {
        {false, false, Dam::bullet, {1, 2, 3}}, {true, false, Dam::bullet, {1, 2}},
        {false, true, Dam::slash, {1, 2, 4}},   {true, true, Dam::bullet, {4}},
        {false, false, Dam::sniper, {0}},       {true, true, Dam::defusal, {0}},
    };
    for (const Case& c : cases) {
        // Each case starts from a cleared state with its own grid, so cells must come from the
        // local grid and not from at(), which still refers to the level built in SetUp.
        engine::ResetRegistry::ResetAll();
        AsciiGrid grid(std::vector<std::string>(5, std::string(7, '.')));
        GameRecording::BeginTurn();
        PlayerCharacter& shooter = trooper(grid.at(0, 0));
        EnemyCharacter& e = foe(grid.at(3, 2), 0);
        const engine::Vector3 p = e.gameObject()->transform().position();
        // The wall's centre is 1.2 away and the box is 1 deep, so its near face is 0.7 from the
        // enemy.
        if (c.wallFront) wall(p.x, p.z + 1.2f);
        if (c.wallBack) wall(p.x, p.z - 1.2f);
        e.takeDamage(50, c.dam, {}, &shooter);
        // The animation is drawn at random, so a case lists the permitted results. A wall on
        // either side rules out 3, walls on both sides leave 4 for a bullet, and sniper or defusal
        // damage gives 0 whatever the walls.
        EXPECT_EQ(c.allowed.count(e.life.deathAnimType), 1u)
            << c.wallFront << c.wallBack << int(c.dam) << " gave " << e.life.deathAnimType;
    }
    (void)s;
}

TEST_F(DeathTest, ASoldierFallingInGoodConditionAlwaysFallsOnHisButtEvenToASniper) {
    PlayerCharacter& s = trooper(at(0, 0));
    trooper(at(1, 0));
    // For an enemy, sniper damage gives animation 0. A soldier hit while in good condition gets 4
    // instead, so his condition is decided on before the damage type.
    s.takeDamage(500, Dam::sniper, {}, nullptr);
    EXPECT_EQ(s.life.deathAnimType, 4);
}

TEST_F(DeathTest, TheDeathAnimationDrawsFromTheGameStreamOnly) {
    PlayerCharacter& s = trooper(at(0, 0));
    auto killOne = [&](int id) {
        // Reseeding before each kill gives both the same draws, so the two results must match
        // whichever call of the final comparison runs first.
        engine::Random::Game() = engine::Random(42);
        const engine::Random cosmetic = engine::Random::Cosmetic();
        EnemyCharacter& e = foe(at(3 + id, 3), id);
        e.takeDamage(50, Dam::bullet, {}, &s);
        // The streams are copied before drawing, so the check itself does not advance the real
        // cosmetic stream. If the kill had drawn from it, the next numbers of the two copies would
        // be expected to differ.
        engine::Random after = engine::Random::Cosmetic();
        engine::Random before = cosmetic;
        EXPECT_EQ(after.NextUInt(), before.NextUInt()) << "the cosmetic stream is untouched";
        return e.life.deathAnimType;
    };
    EXPECT_EQ(killOne(0), killOne(1));
}

}  // namespace
