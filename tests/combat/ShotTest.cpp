#include <gtest/gtest.h>

#include <vector>

#include "CombatantFixture.h"
#include "combat/Shot.h"
#include "combat/equipment/Gun.h"
#include "mission/GameRecording.h"
#include "mission/RecEvent.h"
#include "planning/TutorialManager.h"
#include "support/AsciiGrid.h"

namespace {

using Spec = CharacterInfo::EnumeratedSpec;

class ShotTest : public CombatantTest {
protected:
    void SetUp() override {
        CombatantTest::SetUp();
        battle();
        GameRecording::BeginTurn();
    }

    Gun& arm(Character& c, Gun::gunType type, float power = 10.f) {
        auto* gun = make<Gun>("Gun");
        gun->myType = type;
        gun->power = power;
        gun->holder = &c;
        c.gear.myGun = gun;
        return *gun;
    }

    static std::vector<const RecEventGunshot*> gunshots() {
        std::vector<const RecEventGunshot*> out;
        for (const auto& e : *GameRecording::currentTurnEvents)
            if (auto* g = dynamic_cast<const RecEventGunshot*>(e.get())) out.push_back(g);
        return out;
    }
    static std::vector<const RecEventTakeDamage*> takeDamages() {
        std::vector<const RecEventTakeDamage*> out;
        for (const auto& e : *GameRecording::currentTurnEvents)
            if (auto* g = dynamic_cast<const RecEventTakeDamage*>(e.get())) out.push_back(g);
        return out;
    }
};

TEST_F(ShotTest, ABackShotNeedsTheLineOfFireWithin45DegreesOfTheTargetsFacing) {
    AsciiGrid grid({"........"});
    auto& s = soldier(grid.at(0, 0));
    auto& e = enemy(grid.at(5, 0));
    struct Case {
        float targetFacing;
        bool back;
    };
    // The line of fire runs east (90 degrees): a target looking east shows his back.
    for (Case c : {Case{90, true}, Case{134, true}, Case{136, false}, Case{270, false}}) {
        e.sight.directionOfView = c.targetFacing;
        Shot shot(50, grid.at(0, 0), grid.at(5, 0), s, e);
        EXPECT_EQ(shot.isShotInBack, c.back) << c.targetFacing;
        EXPECT_EQ(shot.accuracyRating, c.back ? 70 : 50) << c.targetFacing;
        EXPECT_FLOAT_EQ(shot.distance, 5.f);
        EXPECT_FLOAT_EQ(shot.direction.x, 1.f);
    }
}

TEST_F(ShotTest, ASniperStandingStillFromEightCellsIgnoresHalfCover) {
    AsciiGrid grid({"..........h."});
    struct Case {
        int shooterX;
        Gun::gunType gun;
        bool moving;
        bool covered;
    };
    for (Case c : {Case{3, Gun::sniper, false, false}, Case{4, Gun::sniper, false, true},
                   Case{3, Gun::sniper, true, true}, Case{3, Gun::assault, false, true}}) {
        auto& s = soldier(grid.at(c.shooterX, 0));
        arm(s, c.gun);
        s.body.isMoving = c.moving;
        auto& e = enemy(grid.at(11, 0));
        e.sight.directionOfView = 270;
        ASSERT_TRUE(grid.at(11, 0).hasHalfCoverFromCell(grid.at(c.shooterX, 0)));
        Shot shot(50, grid.at(c.shooterX, 0), grid.at(11, 0), s, e);
        EXPECT_EQ(shot.targetBehindHalfCover, c.covered) << c.shooterX << " moving " << c.moving;
        engine::Object::DestroyImmediate(s.gameObject());
        engine::Object::DestroyImmediate(e.gameObject());
    }
}

// A target seen only where it leans out of full cover: an ordinary shooter always misses (and a shotgun
// turns the miss into its spread); a weapons sergeant of level 25 gets some shots through.
TEST_F(ShotTest, ThroughFullCoverOnlyASeasonedWeaponsSergeantHits) {
    AsciiGrid grid({"........"});
    struct Case {
        Spec spec;
        int level;
        Gun::gunType gun;
        bool anyDamage;
    };
    for (Case c :
         {Case{Spec::Medic, 30, Gun::assault, false}, Case{Spec::WeaponsSergeant, 24, Gun::assault, false},
          Case{Spec::WeaponsSergeant, 25, Gun::assault, true}, Case{Spec::Medic, 1, Gun::shotgun, true}}) {
        GameManager::m->rand = engine::MersenneTwister(7);
        auto& s = soldier(grid.at(0, 0), c.spec, c.level);
        arm(s, c.gun);
        s.sight.visibleCells = {&grid.at(4, 0)};
        s.aim.isTargetInCover = true;
        auto& e = enemy(grid.at(4, 0));
        e.life.health = e.life.maxHealth = 100000;
        e.sight.directionOfView = 270;
        for (int i = 0; i < 40; ++i) Shot(60, grid.at(0, 0), grid.at(4, 0), s, e).doShot();
        EXPECT_EQ(e.life.health < 100000, c.anyDamage) << int(c.spec) << " level " << c.level;
        engine::Object::DestroyImmediate(s.gameObject());
        engine::Object::DestroyImmediate(e.gameObject());
    }
}

TEST_F(ShotTest, PointBlankACriticalFellsTheTarget) {
    AsciiGrid grid({"...."});
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        GameManager::m->rand = engine::MersenneTwister(seed);
        auto& s = soldier(grid.at(0, 0));
        arm(s, Gun::assault, 5.f);
        auto& e = enemy(grid.at(1, 0));
        e.life.health = e.life.maxHealth = 400;
        e.sight.directionOfView = 270;
        Shot(10, grid.at(0, 0), grid.at(1, 0), s, e).doShot();
        ASSERT_EQ(gunshots().size(), 1u);
        EXPECT_EQ(gunshots().back()->tag, "crit") << seed;
        EXPECT_EQ(gunshots().back()->damage, 400) << "at least the present health, below 2.9 cells";
        EXPECT_TRUE(e.isDead());
        EXPECT_EQ(s.life.numKills, 1);
        engine::Object::DestroyImmediate(s.gameObject());
        engine::Object::DestroyImmediate(e.gameObject());
        GameRecording::BeginTurn();
    }
}

TEST_F(ShotTest, PelletsStrikingAndSpreadTags) {
    EXPECT_EQ(Shot::PelletsStriking(20, 0.f, 30, 200, 20.f), 20)
        << "distance 0 is point blank, not a division by 0";
    EXPECT_EQ(Shot::PelletsStriking(20, 1.f, 30, 0, 20.f), 38);  // arc 0.523: round(20 / 0.523)
    EXPECT_EQ(Shot::PelletsStriking(20, 4.f, 30, 0, 20.f), 10);
    // Accuracy above 100 draws the striking share toward every pellet left, up to a quarter.
    EXPECT_EQ(Shot::PelletsStriking(20, 4.f, 30, 200, 1000.f), 12);
    // Authored view angles outside 1..360 are taken at the nearest end instead of dividing by zero, and a gun
    // without range gives no accuracy share.
    EXPECT_EQ(Shot::PelletsStriking(20, 4.f, 0, 0, 20.f), 287);
    EXPECT_EQ(Shot::PelletsStriking(20, 4.f, 720, 0, 20.f), 1);
    EXPECT_EQ(Shot::PelletsStriking(20, 4.f, 30, 200, 0.f), 10);
    EXPECT_STREQ(Shot::SpreadTag(130, true), "crit");
    EXPECT_STREQ(Shot::SpreadTag(130, false), "");
    EXPECT_STREQ(Shot::SpreadTag(200, false), "crit");
    EXPECT_STREQ(Shot::SpreadTag(21, true), "");
    EXPECT_STREQ(Shot::SpreadTag(20, true), "graze");
}

// A ghost sharing the shotgunner's cell is the nearest of the spread: it takes every pellet, and the next
// character only what the remainder gives back.
TEST_F(ShotTest, AShotgunSpreadStrikesAGhostInTheShootersCellPointBlank) {
    AsciiGrid grid({"........"});
    auto& s = soldier(grid.at(1, 0));
    arm(s, Gun::shotgun, 10.f).range = 20.f;
    auto& ghost = enemy(grid.at(1, 0));
    auto& far = enemy(grid.at(5, 0));
    for (Character* e : {static_cast<Character*>(&ghost), static_cast<Character*>(&far)})
        e->life.health = e->life.maxHealth = 1000;
    s.sight.visibleCells = {&grid.at(5, 0)};
    s.aim.isTargetInCover = true;  // the shot misses, which a shotgun turns into its spread
    Shot(50, grid.at(1, 0), grid.at(5, 0), s, far).doShot();
    ASSERT_EQ(gunshots().size(), 1u);
    EXPECT_EQ(gunshots()[0]->target.get(), &ghost);
    EXPECT_EQ(gunshots()[0]->damage, 44);  // 20 pellets x 2.2
    EXPECT_EQ(ghost.life.health, 1000 - 44);
    const int farDamage = 1000 - far.life.health;
    EXPECT_LE(farDamage, 7) << "at most the 15% remainder of 20 pellets comes back";
    EXPECT_EQ(takeDamages().size(), farDamage > 0 ? 1u : 0u) << "later characters are take-damage events";
}

TEST_F(ShotTest, AScriptedShotAppliesItsDamageWithoutARollAndHalfTheCooldown) {
    AsciiGrid grid({"......"});
    auto& s = soldier(grid.at(0, 0));
    Gun& gun = arm(s, Gun::assault);
    gun.timeBetweenShots = 0.4f;
    auto& e = enemy(grid.at(4, 0));
    e.life.health = e.life.maxHealth = 100;
    const engine::MersenneTwister before = GameManager::m->rand;
    gun.overrideFireAtTarget(e, 30, true);
    EXPECT_EQ(e.life.health, 70);
    EXPECT_FLOAT_EQ(gun.timeToNextShot, 0.2f);
    EXPECT_EQ(GameManager::m->rand.genrand_int32(), engine::MersenneTwister(before).genrand_int32());
    gun.overrideFireAtTarget(e, 30, true);
    EXPECT_EQ(e.life.health, 70) << "the gun is cooling down";
    ASSERT_EQ(gunshots().size(), 1u);
    EXPECT_EQ(gunshots()[0]->tag, "crit");
}

}  // namespace

// The training mission: an enemy's shot misses and a soldier's is critical whatever the odds, and the
// battle's generator is not drawn from.
TEST_F(ShotTest, InTheTrainingMissionEnemiesAlwaysMissAndTheSquadAlwaysCrits) {
    AsciiGrid grid({"..h......."});
    make<TutorialManager>("Director");
    ASSERT_TRUE(TutorialManager::i);
    auto& s = soldier(grid.at(0, 0));
    arm(s, Gun::pistol);
    auto& e = enemy(grid.at(9, 0));
    arm(e, Gun::assault);
    e.life.health = e.life.maxHealth = s.life.health = s.life.maxHealth = 100000;
    s.aim.isTargetInCover = true;  // outside the training mission this shot could only miss
    GameManager::m->rand = engine::MersenneTwister(3);
    engine::MersenneTwister untouched(3);
    Shot(5, grid.at(0, 0), grid.at(9, 0), s, e).doShot();
    Shot(95, grid.at(9, 0), grid.at(0, 0), e, s).doShot();
    ASSERT_EQ(gunshots().size(), 2u);
    EXPECT_EQ(gunshots()[0]->tag, "crit");
    EXPECT_EQ(gunshots()[1]->damage, 0) << "a miss";
    EXPECT_EQ(s.life.health, 100000);
    // Each shot still takes its first draw, though the outcome is fixed.
    untouched.NextSingle();
    untouched.NextSingle();
    EXPECT_EQ(GameManager::m->rand.genrand_int32(), untouched.genrand_int32()) << "one draw a shot";
}

namespace {

// The second spread rule: every visible opponent in range but the target, by distance within the range
// less one: a critical share inside 0.3 of it (a plain one for the immune), plain inside 0.7, a graze beyond.
TEST_F(ShotTest, TheAdditionalShotgunHitsStrikeEveryVisibleOpponentButTheTargetByDistance) {
    AsciiGrid grid({"......................"});
    auto& s = soldier(grid.at(0, 0));
    arm(s, Gun::shotgun, 10.f).range = 21.f;  // reach 20: crit below 6, plain below 14
    auto& target = enemy(grid.at(10, 0));
    auto& near = enemy(grid.at(5, 0));
    auto& immune = enemy(grid.at(3, 0));
    immune.record.immuneToCrits = true;
    auto& mid = enemy(grid.at(12, 0));
    auto& far = enemy(grid.at(17, 0));
    auto& unseen = enemy(grid.at(4, 0));
    auto& outOfRange = enemy(grid.at(21, 0));
    for (Character* e :
         {static_cast<Character*>(&target), static_cast<Character*>(&near), static_cast<Character*>(&immune),
          static_cast<Character*>(&mid), static_cast<Character*>(&far), static_cast<Character*>(&unseen),
          static_cast<Character*>(&outOfRange)})
        e->life.health = e->life.maxHealth = 1000;
    s.sight.visibleCells = {&grid.at(10, 0), &grid.at(5, 0),  &grid.at(3, 0),
                            &grid.at(12, 0), &grid.at(17, 0), &grid.at(21, 0)};
    Shot(50, grid.at(0, 0), grid.at(10, 0), s, target).additionalShotgunHits();
    struct Expected {
        Character* who;
        int damage;
        const char* tag;
    } expected[] = {{&near, 50, "crit"}, {&immune, 10, ""}, {&mid, 10, ""}, {&far, 1, "graze"}};
    for (const Expected& e : expected)
        EXPECT_EQ(e.who->life.health, 1000 - e.damage)
            << e.who->gameObject()->name() << " at " << e.who->place.gridX;
    for (Character* untouched : {static_cast<Character*>(&target), static_cast<Character*>(&unseen),
                                 static_cast<Character*>(&outOfRange)})
        EXPECT_EQ(untouched->life.health, 1000) << untouched->place.gridX;
    ASSERT_EQ(takeDamages().size(), 4u);
    EXPECT_TRUE(gunshots().empty());
    for (const RecEventTakeDamage* event : takeDamages())
        for (const Expected& e : expected)
            if (event->victim.get() == e.who) {
                EXPECT_EQ(event->damage, e.damage);
                EXPECT_EQ(event->tag, e.tag);
            }
}

}  // namespace
