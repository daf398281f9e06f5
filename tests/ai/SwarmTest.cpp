/*
 * Checks the swarm enemy's senses, memory, steering and strike on one small corridor. zombie()
 * builds an enemy and enters it in the battle. Some tests then call single rules such as
 * rateMemory() or obstacleAvoidance() directly, while others open a turn and advance the enemy
 * through runFrameTick(). What it sees or hears turns into memories, whose rating decides which
 * one it pursues.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ActionFixture.h"
#include "ai/Zombie.h"
#include "combat/CharacterAI.h"
#include "engine/random/Random.h"

namespace {

// A corridor with a wall stub; '1' is where the swarm enemy starts, facing east.
class SwarmTest : public ActionTest {
protected:
    void SetUp() override {
        setGrid({"..........",  //
                 "1...2...3.",  //
                 "....#....."});
        // Several tests here call no beginTurn(), so the recording's turn is opened for them in
        // the setup.
        GameRecording::BeginTurn();
    }
    // Looks east with a cone reaching 40 degrees to either side, and is added by hand to the
    // battle's enemy list.
    Zombie& zombie(char name) {
        auto* z = make<Zombie>("Zombie");
        z->record.myInfo.emplace("Test", "Zombie");
        z->placeOnCell(cell(name));
        z->sight.directionOfView = 90;
        z->sight.angleOfView = 40;
        z->place.maxPathDistance = 10;
        battle().enemyCharacters.emplace_back(z);
        return *z;
    }
};

TEST_F(SwarmTest, MemoriesAreRatedByNearnessAndTimeLeftAndFadeTickByTick) {
    Zombie& z = zombie('1');
    z.addSoundHeardMemory(cell('3'));                                          // 8 units away, 5 s: -8 + 10
    z.memories.emplace_back(Zombie::MemoryType::playerSeen, cell('2'), 1.0f);  // 4 away, 1 s: -4 + 10 + 2
    EXPECT_FLOAT_EQ(z.rateMemory(z.memories[0]), -8 + 10);
    EXPECT_FLOAT_EQ(z.rateMemory(z.memories[1]), -4 + 10 + 2);
    EXPECT_EQ(z.favoriteMemory(), &z.memories[1]);
    // Pursuit lifts the sound from 2 to 10, past the sighting's 8, so the enemy does not drop a
    // goal for a slightly better one.
    z.targetMemory = z.memories[0];
    EXPECT_EQ(z.favoriteMemory(), &z.memories[0]) << "the pursued one counts 8 more";

    for (int i = 0; i < 29; ++i) z.decayMemories();
    EXPECT_EQ(z.memories.size(), 2u);
    // Thirty float subtractions of 1/30 need not land exactly on zero, so a 31st tick makes sure
    // the one-second memory has run out.
    z.decayMemories();
    z.decayMemories();
    ASSERT_EQ(z.memories.size(), 1u) << "the one-second memory is gone after 30 ticks";
    EXPECT_EQ(z.memories[0].memType, Zombie::MemoryType::sound);
}

TEST_F(SwarmTest, ASoundOutOfSightIsRememberedAndAShotLeavesTheShootersCell) {
    Zombie& z = zombie('1');
    // Even a sound that leaves no memory alerts the enemy, as the next line checks.
    EXPECT_FALSE(z.hearSound(at(1, 1), false)) << "a cell it sees adds nothing";
    EXPECT_TRUE(z.isAlerted);
    EXPECT_TRUE(z.memories.empty());
    EXPECT_TRUE(z.hearSound(cell('3'), false));
    PlayerCharacter& s = fighter('2');
    z.shotAt(s);
    ASSERT_EQ(z.memories.size(), 2u);
    EXPECT_EQ(z.memories[1].memType, Zombie::MemoryType::playerSeen);
    EXPECT_EQ(z.memories[1].sourceCell, &cell('2'));
    EXPECT_FLOAT_EQ(z.memories[1].timeLeft, 5);
    EXPECT_FALSE(z.findSomeoneToShoot());
    // Choosing for the round leaves the swarm enemy without a controller; the turn tests below
    // move it through runFrameTick().
    z.chooseAIForRound(battle());
    EXPECT_FALSE(z.orders.myAI);
}

TEST_F(SwarmTest, ItClosesOnASoldierItSeesAndStrikesOnceWithinReach) {
    Zombie& z = zombie('1');
    PlayerCharacter& s = fighter('3');
    // Enough health to survive a strike of 50, so the loop can stop on the first loss of health.
    s.life.health = s.life.maxHealth = 200;
    beginTurn();
    int ticks = 0;
    while (ticks < 150 && s.life.health == 200) {
        tick();
        z.runFrameTick();
        ++ticks;
    }
    EXPECT_EQ(s.life.health, 150) << "one strike of 50";
    EXPECT_LT(ticks, 150);
    // The limit of 1.5 admits a diagonal neighbour, at about 1.41, but not a cell two away.
    EXPECT_LT(GridCell::LinearDistanceBetweenCells(*z.MyGridCell(), cell('3')), 1.5f);
    EXPECT_EQ(events<RecEventTakeDamage>().size(), 1u);
    EXPECT_FALSE(z.doingAttack);
}

TEST_F(SwarmTest, ASoldierLostFromSightLeavesAMemoryOfWhereHeWas) {
    Zombie& z = zombie('1');
    PlayerCharacter& s = fighter('2');
    beginTurn();
    z.runFrameTick();
    ASSERT_EQ(z.visibleDudes.size(), 1u);
    // Ghosting hides the soldier without moving him, so the memory's cell can be compared with the
    // one he still stands on.
    s.body.isGhost = true;
    z.runFrameTick();
    ASSERT_EQ(z.memories.size(), 1u);
    EXPECT_EQ(z.memories[0].sourceCell, &cell('2'));
    EXPECT_TRUE(z.visibleDudes.empty());
}

TEST_F(SwarmTest, TheWanderDriftsWithinAFullTurnAndTheWayAroundAWallIsFound) {
    Zombie& z = zombie('1');
    // A fixed seed makes the 200 random steps the same on each run.
    engine::Random::SeedBoth(11);
    for (int i = 0; i < 200; ++i) {
        const engine::Vector2 w = z.wander({0, 1});
        EXPECT_NEAR(w.magnitude(), 1, 1e-4);
        ASSERT_GE(z.wanderAngle, 0);
        ASSERT_LT(z.wanderAngle, 360);
    }
    // Near the south edge of its cell, heading south into the wall stub: every probe ahead meets the wall,
    // and the force turns toward the open neighbour nearest the heading.
    Zombie& blocked = zombie('2');
    // Cell centres lie on whole coordinates, so z 0.55 is 0.05 short of the wall cell's edge at
    // 0.5. Standing at exactly x 4 puts the open cells (3, 0) and (5, 0) equally far off a
    // southward heading.
    blocked.gameObject()->transform().setPosition({4, -0.5f, 0.55f});
    EXPECT_EQ(blocked.obstacleAvoidance({1, 0}), engine::Vector2::zero()) << "the way east is open";
    const engine::Vector2 away = blocked.obstacleAvoidance({0, -1});
    EXPECT_NEAR(away.magnitude(), 1, 1e-4);
    EXPECT_GT(away.y, 0) << "pushed back from the wall";
    EXPECT_LT(away.x, 0) << "toward the south-west neighbour, the first of the two nearest the heading";
}

TEST_F(SwarmTest, ASoldiersCellCannotBeEntered) {
    Zombie& z = zombie('1');
    fighter('2');
    EXPECT_FALSE(z.ableToMoveTo(cell('2')));
    EXPECT_FALSE(z.ableToMoveTo(at(4, 0)));
    // Eight cells away and still allowed: the check is not limited to neighbouring cells.
    EXPECT_TRUE(z.ableToMoveTo(cell('3')));
}

}  // namespace
