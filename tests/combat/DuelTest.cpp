/*
 * Plays out firefights between one soldier and one enemy on small text-drawn grids and checks what
 * the shots leave behind. The helper duel resets the global state, seeds the battle's random
 * numbers, places and arms both fighters and runs one turn tick by tick. It then reads the
 * recorded gunshot events back into an Outcome, which the tests compare, count or check for
 * damage. Results hang on the seed and on the fixed order of ticks and firing, so a change to
 * either can change every later shot.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "CombatantFixture.h"
#include "campaign/PostActionPopup.h"
#include "combat/equipment/Gun.h"
#include "engine/core/ResetRegistry.h"
#include "mission/GameRecording.h"
#include "mission/RecEvent.h"
#include "support/AsciiGrid.h"

namespace {

using Spec = CharacterInfo::EnumeratedSpec;

// An enemy that takes the soldier as its target whenever it sees him (the enemies' own choice comes with
// their behaviour).
class DuelEnemy : public EnemyCharacter {
public:
    engine::Ref<Character> foe;
    // Answers false without a living foe in sight. The target is acquired again only when
    // personShootingAt is not yet the foe, so repeated calls in a turn leave an existing aim
    // alone.
    bool findSomeoneToShoot() override {
        if (!foe || !foe->isAlive() || !canSeeTargetGuy(*foe)) return false;
        if (aim.personShootingAt != foe) acquireTarget(*foe);
        return true;
    }
};

// Equality covers the shots in order as well as both healths, so two duels are equal only if each
// shot matches in frame, shooter, damage and tag.
struct Outcome {
    // (frame, fired by the soldier, damage, tag) of every gunshot.
    std::vector<std::tuple<int, bool, int, std::string>> shots;
    int soldierHealth = 0;
    int enemyHealth = 0;
    bool operator==(const Outcome&) const = default;
};

class DuelTest : public CombatantTest {
protected:
    // Links gun and holder in both directions. At 0.2 s between shots a turn of 5 s has room for
    // about 25 shots, which leaves a margin over the 10 that the tests ask for.
    Gun& arm(Character& c) {
        auto* gun = make<Gun>("Gun");
        gun->power = 10;
        gun->timeBetweenShots = 0.2f;
        gun->holder = &c;
        c.gear.myGun = gun;
        return *gun;
    }

    // A soldier behind half cover and an enemy who leans out of full cover across the room, facing each
    // other; one turn of 5 s in ticks, in the battle's order: the controllers' ticks, then the soldier's
    // and the enemy's firing.
    Outcome duel(Spec spec, int level, uint32_t seed, float enemyFacing = 270) {
        // A test may run several duels, so the globals go back to their start before the grid, the
        // seed and the fighters are set up.
        engine::ResetRegistry::ResetAll();
        AsciiGrid grid({"..........", ".1h....#2.", ".........."});
        battle().rand = engine::MersenneTwister(seed);
        auto& s = soldier(grid.marker('1'), spec, level);
        s.sight.directionOfView = 90;
        s.sight.angleOfView = 40;
        arm(s);
        auto* e = make<DuelEnemy>("Enemy");
        e->record.myInfo.emplace("Test", "Enemy");
        e->placeOnCell(grid.marker('2'));
        battle().enemyCharacters.emplace_back(e);
        e->foe = &s;
        e->sight.directionOfView = enemyFacing;
        e->body.isLeaning = true;
        // The lean cell is the enemy's neighbour at (8, 2), off the row of the wall at (7, 1).
        e->sight.cellLeaningInto = &grid.at(8, 2);
        arm(*e);
        // Far more health than one turn can take, so both fight to the end and any hit shows as a
        // value below 100000.
        s.life.health = s.life.maxHealth = e->life.health = e->life.maxHealth = 100000;
        // The wall hides the enemy's own cell from the soldier; the enemy sees the soldier from its lean.
        for (int x = 0; x < grid.width(); ++x)
            for (int z = 0; z < grid.length(); ++z)
                if (&grid.at(x, z) != &grid.marker('2')) s.sight.visibleCells.push_back(&grid.at(x, z));
        e->sight.visibleCells = {&grid.marker('1')};

        GameRecording::BeginTurn();
        for (int tick = 0; tick < 150; ++tick) {
            // Set before anyone fires, as the shots of this tick are read back with their
            // startFrame.
            GameRecording::currentFrame = tick;
            GameRecording::currRoundTime += GameRecording::recordingDeltaTime;
            s.runFrameTick();
            e->runFrameTick();
            s.shootGun();
            e->shootGun();
        }
        Outcome out;
        // The turn's list can hold other kinds of events; the cast picks out the gunshots.
        for (const auto& ev : *GameRecording::currentTurnEvents)
            if (auto* g = dynamic_cast<const RecEventGunshot*>(ev.get()))
                out.shots.emplace_back(g->startFrame, g->shooter.get() == &s, g->damage, g->tag);
        out.soldierHealth = s.life.health;
        out.enemyHealth = e->life.health;
        return out;
    }

    static int shotsBy(const Outcome& o, bool soldier) {
        int n = 0;
        for (const auto& shot : o.shots) n += std::get<1>(shot) == soldier;
        return n;
    }
};

TEST_F(DuelTest, ASeededDuelRepeatsShotForShot) {
    const Outcome first = duel(Spec::WeaponsSergeant, 25, 1234);
    const Outcome second = duel(Spec::WeaponsSergeant, 25, 1234);
    EXPECT_EQ(first, second);
    EXPECT_GT(shotsBy(first, true), 10);
    EXPECT_GT(shotsBy(first, false), 10);
    EXPECT_LT(first.soldierHealth, 100000) << "the enemy hits the soldier behind half cover now and then";
}

// The enemy fires straight away without ticks, so the changes in its stance come from shootGun
// alone. The second shot shows that the override lasts while the cover at (2, 0) stands.
TEST_F(DuelTest, AnEnemyFiringAcrossThreeQuarterCoverStandsUntilTheCoverGoes) {
    AsciiGrid grid({"1.t.2"});
    auto& s = soldier(grid.marker('1'));
    auto* e = make<DuelEnemy>("Enemy");
    e->record.myInfo.emplace("Test", "Enemy");
    e->placeOnCell(grid.marker('2'));
    battle().enemyCharacters.emplace_back(e);
    e->foe = &s;
    e->sight.visibleCells = {&grid.marker('1')};
    arm(*e);
    e->shootGun();
    EXPECT_TRUE(e->body.isStandingOverride);
    e->shootGun();
    EXPECT_TRUE(e->body.isStandingOverride);
    grid.at(2, 0).setHeightValue(0);
    e->shootGun();
    EXPECT_FALSE(e->body.isStandingOverride) << "the stand worked out before the cover went";
}

TEST_F(DuelTest, EverySoldierShotCountsAsARoundUsedAndRaisesItsGunsTag) {
    const Outcome out = duel(Spec::WeaponsSergeant, 25, 99);
    const int soldierShots = shotsBy(out, true);
    ASSERT_GT(soldierShots, 0);
    // Compared with the shots of a single duel, so the count has to start from zero.
    EXPECT_EQ(PostActionPopup::roundsUsed, soldierShots) << "the enemy's shots are not counted";
    int tags = 0;
    for (const GameManager::LoggedEvent& e : GameManager::logEvents)
        tags += e.tag == "{hublane:event.usesmachinegun:soldier fires any machinegun}";
    EXPECT_EQ(tags, soldierShots);
}

// The Medic at 30 shows that level alone is not enough, and the sergeant at 24 and 25 pins the
// boundary. All three use the same seed.
TEST_F(DuelTest, OnlyALevel25WeaponsSergeantHitsThroughFullCover) {
    struct Case {
        Spec spec;
        int level;
        bool hits;
    };
    for (Case c : {Case{Spec::Medic, 30, false}, Case{Spec::WeaponsSergeant, 24, false},
                   Case{Spec::WeaponsSergeant, 25, true}}) {
        const Outcome o = duel(c.spec, c.level, 99);
        // Guards the next check: an unhurt enemy proves nothing if the soldier never fired.
        EXPECT_GT(shotsBy(o, true), 10);
        EXPECT_EQ(o.enemyHealth < 100000, c.hits) << int(c.spec) << " level " << c.level;
    }
}

}  // namespace
