#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "CombatantFixture.h"
#include "combat/Squad.h"
#include "combat/equipment/Gun.h"
#include "grid/GridManager.h"
#include "mission/GameRecording.h"
#include "mission/RecEvent.h"
#include "support/AsciiGrid.h"

namespace {

// An enemy that shoots the soldier whenever it sees him standing.
class Gunman : public EnemyCharacter {
public:
    engine::Ref<Character> foe;
    bool findSomeoneToShoot() override {
        if (!foe || !foe->isAlive() || !canSeeTargetGuy(*foe)) return false;
        if (aim.personShootingAt != foe) acquireTarget(*foe);
        return true;
    }
};

struct Fall {
    // Recording frames of the soldier's death and of his going down; -1 when it did not happen.
    int deathFrame = -1;
    int downFrame = -1;
    bool operator==(const Fall&) const = default;
};

class DeathDuelTest : public CombatantTest {
protected:
    void SetUp() override {
        CombatantTest::SetUp();
        grid_.emplace(std::vector<std::string>{".........", ".1.2...3.", "........."});
    }

    // An enemy shoots a soldier in the open across the room; the squad's tick runs the soldier's death
    // timer, so in down-but-not-out mode he goes down. Returns when the turn's 5 s are over.
    Fall duel(uint32_t seed) {
        battle().rand = engine::MersenneTwister(seed);
        GameRecording::BeginTurn();
        GameRecording::currRoundTime = 0;
        for (int tick = 0; tick < 150; ++tick) {
            GameRecording::currentFrame = tick;
            GameRecording::currRoundTime += GameRecording::recordingDeltaTime;
            squad_->runFrameTick();
            gunman_->runFrameTick();
            gunman_->shootGun();
        }
        Fall fall;
        for (const auto& ev : *GameRecording::currentTurnEvents) {
            if (auto* d = dynamic_cast<const RecEventDeath*>(ev.get()); d && d->victim.get() == soldier_)
                fall.deathFrame = d->startFrame;
            if (auto* d = dynamic_cast<const RecEventDbno*>(ev.get()); d && d->victim.get() == soldier_)
                fall.downFrame = d->startFrame;
        }
        return fall;
    }

    // The battle controller turns down-but-not-out off when it is made, so the mode is set after it.
    void setUpDuel(bool downButNotOut) {
        soldier_ = &soldier(grid_->marker('1'));
        GameManager::dbnoMode = downButNotOut;
        PlayerCharacter& mate = soldier(grid_->marker('2'));
        soldier_->life.health = soldier_->life.maxHealth = 30;
        mate.life.health = mate.life.maxHealth = 100;
        squad_.emplace(std::vector<engine::Ref<PlayerCharacter>>{soldier_, &mate}, nullptr, false);

        gunman_ = make<Gunman>("Enemy");
        gunman_->record.myInfo.emplace("Test", "Enemy");
        gunman_->placeOnCell(grid_->marker('3'));
        battle().enemyCharacters.emplace_back(gunman_);
        gunman_->foe = soldier_;
        gunman_->sight.directionOfView = 270;
        gunman_->sight.visibleCells = {&grid_->marker('1')};
        gunman_->life.health = gunman_->life.maxHealth = 1000;
        auto* gun = make<Gun>("Gun");
        gun->power = 12;
        gun->timeBetweenShots = 0.2f;
        gun->holder = gunman_;
        gunman_->gear.myGun = gun;
    }

    static long listings(const GridCell& cell, const Character& c) {
        return std::count(cell.occupants.begin(), cell.occupants.end(), &c);
    }

    std::optional<AsciiGrid> grid_;
    std::optional<Squad> squad_;
    PlayerCharacter* soldier_ = nullptr;
    Gunman* gunman_ = nullptr;
};

TEST_F(DeathDuelTest, ASoldierShotDownIsRevivedOnHisOwnCell) {
    setUpDuel(true);
    GridCell& own = grid_->marker('1');
    const Fall fall = duel(7);
    ASSERT_GE(fall.deathFrame, 0) << "the gunman kills the soldier";
    EXPECT_TRUE(soldier_->isDbno());
    // The death timer's steps are the recording's ticks: down on the second tick after his death.
    EXPECT_EQ(fall.downFrame, fall.deathFrame + 2);
    EXPECT_EQ(listings(own, *soldier_), 1) << "down, he lies on his cell";

    soldier_->healDamage(25);
    EXPECT_TRUE(soldier_->isAlive());
    EXPECT_EQ(soldier_->life.health, 25);
    EXPECT_EQ(soldier_->MyGridCell(), &own);
    EXPECT_EQ(listings(own, *soldier_), 1);
    const std::vector<std::string> problems = GridManager::current()->Validate();
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(DeathDuelTest, TheSameSeedFellsHimOnTheSameTicks) {
    std::vector<Fall> falls;
    for (int run = 0; run < 2; ++run) {
        engine::ResetRegistry::ResetAll();
        grid_.emplace(std::vector<std::string>{".........", ".1.2...3.", "........."});
        squad_.reset();
        setUpDuel(true);
        falls.push_back(duel(2024));
    }
    EXPECT_EQ(falls[0], falls[1]);
    EXPECT_GE(falls[0].downFrame, 0);
}

TEST_F(DeathDuelTest, WithoutDownButNotOutTheSoldierStaysDeadOffHisCell) {
    setUpDuel(false);
    const Fall fall = duel(7);
    ASSERT_GE(fall.deathFrame, 0);
    EXPECT_EQ(fall.downFrame, -1);
    EXPECT_TRUE(soldier_->isDead());
    EXPECT_EQ(listings(grid_->marker('1'), *soldier_), 0);
}

}  // namespace
