/*
 * Checks how a spawn marker turns its settings into an enemy: ratings, facing, cell, behaviour
 * lists, grenade, patrol, area and idle animation. Settings are written on the marker directly or
 * read from JSON, and the spawn call then hands them to the enemy, so they must be in place before
 * it. The behaviour lists are checked twice, first as kinds chosen by static functions of the
 * marker and then as the objects the factory makes of them. Enemies of one marker share its patrol
 * object, and the idle animation arrives later through a delayed call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <typeinfo>
#include <vector>

#include "ActionFixture.h"
#include "ai/EnemySpawnPoint.h"
#include "ai/PatrolPoint.h"
#include "ai/behaviours/BehaviorFactory.h"
#include "combat/equipment/Grenade.h"
#include "engine/core/FieldTable.h"
#include "engine/random/Random.h"
#include "mission/MissionTypes.h"
#include "mission/Zone.h"
#include "presentation/view/ScreenBattleView.h"

namespace {

using Kind = BehaviorKind;
using Type = EnemySpawnPoint::behaviorType;
using Idle = EnemySpawnPoint::IdleAnimationType;

class EnemySpawnTest : public ActionTest {
protected:
    void SetUp() override {
        setGrid({".....", ".....", "....."});
        MissionTypes::Register();
        ScreenBattleView::Register();
    }
    // World x and z equal the cell coordinates here, so marker(2, 1) spawns its enemy on at(2, 1).
    EnemySpawnPoint& marker(int x, int z) {
        auto* p = make<EnemySpawnPoint>("Marker");
        p->gameObject()->transform().setPosition({float(x), -0.5f, float(z)});
        return *p;
    }
    // The cast is unchecked, so pass only characters that came from a spawn marker; null would be
    // dereferenced.
    static EnemyCharacter& spawned(Character* c) { return *static_cast<EnemyCharacter*>(c); }
    // The types of a built list, and of the same kinds as the factory builds them now (a kind it cannot
    // build yet is left out of both).
    static std::vector<const std::type_info*> types(const BehaviorSelector& list) {
        std::vector<const std::type_info*> out;
        for (const auto& b : list.behaviors) {
            // typeid gives the dynamic type only when applied to the object through a reference;
            // applied to the pointer it would give the pointer's type.
            const Behavior& behavior = *b;
            out.push_back(&typeid(behavior));
        }
        return out;
    }
    static std::vector<const std::type_info*> built(const std::vector<BehaviorKind>& kinds,
                                                    EnemyCharacter& e) {
        std::vector<const std::type_info*> out;
        for (BehaviorKind k : kinds)
            if (std::unique_ptr<Behavior> b = makeBehavior(k, e)) {
                const Behavior& behavior = *b;
                // The behaviour is destroyed at the end of each pass, but the stored pointer stays
                // valid because type_info objects live until the program ends.
                out.push_back(&typeid(behavior));
            }
        return out;
    }
};

// The ratings follow 35 + 5 * difficulty: 40 at 1, 50 at 3 and 60 at 5. At difficulty 3 all six
// ratings are compared, at the others accuracy stands for them.
TEST_F(EnemySpawnTest, RatingsGrowFiveADifficultyAndEmptyOverridesKeepTheTemplates) {
    EnemySpawnPoint& p = marker(2, 1);
    p.initialOrientation = 270;
    EnemyCharacter& e = spawned(p.Spawn(3));
    const CharacterInfo& info = *e.record.myInfo;
    for (int rating : {info.accuracy.rating, info.health.rating, info.special.rating, info.speed.rating,
                       info.evasion.rating, info.reaction.rating})
        EXPECT_EQ(rating, 50);
    EXPECT_EQ(spawned(p.Spawn(5)).record.myInfo->accuracy.rating, 60);
    EXPECT_EQ(spawned(p.Spawn(1)).record.myInfo->accuracy.rating, 40);
    EXPECT_EQ(e.MyGridCell(), &at(2, 1));
    EXPECT_NEAR(e.sight.directionOfView, 270, 1e-3);
    EXPECT_NEAR(e.sight.desiredDirectionOfView, 270, 1e-3);
    EXPECT_TRUE(e.enemyClass.empty());
    EXPECT_TRUE(e.gear.defaultGun.empty());
    EXPECT_FALSE(p.gameObject()->activeSelf()) << "the marker hides itself in the battle";
    p.gameObject()->SetActive(true);
    EXPECT_TRUE(p.gameObject()->activeSelf()) << "only once: the level tools may show it again";

    // A class name set after earlier spawns applies to the next one. The overload with a cell
    // places the enemy there, at (4, 2), and not at the marker's (2, 1).
    p.enemyClassName = "Sentry";
    EnemyCharacter& other = *p.Spawn(2, at(4, 2));
    EXPECT_EQ(other.enemyClass, "Sentry");
    EXPECT_EQ(other.MyGridCell(), &at(4, 2));
}

TEST_F(EnemySpawnTest, TheListsFollowTheirPersonalitiesAndAGrenadierThrowsFirst) {
    struct Case {
        Type type;
        std::vector<Kind> alerted;
        Kind firstCombat;
    };
    // Tactical shares its alerted order with Defensive but opens combat like Aggressive, so
    // neither list can be derived from the other.
    const std::vector<Case> cases = {
        {Type::Aggressive,
         {Kind::AggressiveSeekPlayer, Kind::AlertedHoldTacticalPosition, Kind::FleeOpponents},
         Kind::FlankOpponentFromCover},
        {Type::Cowardly,
         {Kind::FleeOpponents, Kind::AlertedHoldTacticalPosition, Kind::AggressiveSeekPlayer},
         Kind::FleeOpponents},
        {Type::Defensive,
         {Kind::AlertedHoldTacticalPosition, Kind::FleeOpponents, Kind::AggressiveSeekPlayer},
         Kind::SeekCover},
        {Type::Tactical,
         {Kind::AlertedHoldTacticalPosition, Kind::FleeOpponents, Kind::AggressiveSeekPlayer},
         Kind::FlankOpponentFromCover},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnemySpawnPoint::alertedBehaviorKinds(c.type), c.alerted);
        std::vector<Kind> combat = EnemySpawnPoint::combatBehaviorKinds(c.type, false);
        ASSERT_EQ(combat.size(), 8u);
        EXPECT_EQ(combat.front(), c.firstCombat);
        EXPECT_EQ(combat.back(), Kind::MaintainPosition);
        EXPECT_EQ(std::set<Kind>(combat.begin(), combat.end()).size(), 8u) << "each behaviour once";
        std::vector<Kind> grenadier = EnemySpawnPoint::combatBehaviorKinds(c.type, true);
        // Asserted before the range from begin() + 1 is built, which would be invalid on an empty
        // list. The grenadier's list must be the plain list of 8 with the throw put in front, in
        // otherwise unchanged order.
        ASSERT_EQ(grenadier.size(), 9u);
        EXPECT_EQ(grenadier.front(), Kind::ThrowGrenadeBehavior);
        EXPECT_EQ(std::vector<Kind>(grenadier.begin() + 1, grenadier.end()), combat);
    }
    // The loop fixes only the ends of the combat lists; this pins the whole order for one
    // personality, since the order of the kinds carries over to the enemy's list.
    const std::vector<Kind> defensive = {
        Kind::SeekCover,     Kind::FallBack,        Kind::FromCombatMoveToTacticalPosition,
        Kind::FleeOpponents, Kind::AdvancePosition, Kind::FlankOpponentFromCover,
        Kind::FlankOpponent, Kind::MaintainPosition};
    EXPECT_EQ(EnemySpawnPoint::combatBehaviorKinds(Type::Defensive, false), defensive);

    // A value outside the four personalities yields no kinds of its own, yet the grenade throw is
    // still added because it depends only on the flag.
    const Type unknown = Type(7);
    EXPECT_TRUE(EnemySpawnPoint::alertedBehaviorKinds(unknown).empty());
    EXPECT_EQ(EnemySpawnPoint::combatBehaviorKinds(unknown, true),
              std::vector<Kind>{Kind::ThrowGrenadeBehavior});
}

TEST_F(EnemySpawnTest, TheSpawnedEnemyGetsTheListsTheFactoryCanBuild) {
    EnemySpawnPoint& p = marker(1, 1);
    // Combat and alerted get different personalities so that swapping the two settings would be
    // noticed.
    p.combatBehavior = Type::Defensive;
    p.alertedBehavior = Type::Cowardly;
    p.hasGrenade = true;
    EnemyCharacter& e = spawned(p.Spawn(1));
    EXPECT_EQ(e.combatBehavior, Type::Defensive);
    EXPECT_EQ(e.alertedBehavior, Type::Cowardly);
    EXPECT_TRUE(e.hasGrenade);
    // What the grenade behaviour throws: a frag grenade in the first slot, parked outside the level.
    auto* grenade = dynamic_cast<Grenade*>(e.gear.itemOne.get());
    // The cast gives null for an empty slot or another kind of item, so the test has to stop here
    // before the grenade is read.
    ASSERT_TRUE(grenade);
    EXPECT_EQ(grenade->behavior, Grenade::GrenadeBehavior::Frag);
    EXPECT_FALSE(grenade->isNightvane);
    EXPECT_GT(grenade->gameObject()->transform().position().x, 29000.f);
    EXPECT_EQ(types(e.behaviorSelectorForCombat),
              built(EnemySpawnPoint::combatBehaviorKinds(Type::Defensive, true), e));
    EXPECT_EQ(types(e.behaviorSelectorForAlerted),
              built(EnemySpawnPoint::alertedBehaviorKinds(Type::Cowardly), e));
    // Needed beside the comparisons above: if the factory built nothing, both sides would be empty
    // and still equal.
    EXPECT_FALSE(e.behaviorSelectorForCombat.behaviors.empty());
    EXPECT_EQ(e.behaviorSelectorForCombat.enemy, &e);
}

TEST_F(EnemySpawnTest, ReserveEnemiesOfOneMarkerShareItsPatrolAndTheLastGetsTheIdle) {
    EnemySpawnPoint& p = marker(1, 1);
    p.myPatrolInfo = std::make_shared<EnemyCharacter::PatrolInfo>();
    p.idleAnimation = Idle::IdleSmoke;
    EnemyCharacter& first = spawned(p.SpawnInPool(2));
    // No frame runs between the two spawns, so the first enemy's idle call is still pending when
    // the second enemy is spawned. That is why the first keeps 0 while the second gets 2, the
    // value of IdleSmoke.
    EnemyCharacter& second = spawned(p.SpawnInPool(2));
    EXPECT_EQ(first.myPatrolInfo.get(), p.myPatrolInfo.get());
    EXPECT_EQ(second.myPatrolInfo.get(), p.myPatrolInfo.get());
    EXPECT_TRUE(at(1, 1).occupants.empty()) << "reserve enemies take no cell";
    EXPECT_EQ(second.terrIdle, 0) << "applied 0.1 s after the set-up";
    RunFrames(10);
    EXPECT_EQ(second.terrIdle, 2);
    EXPECT_EQ(first.terrIdle, 0) << "the delayed call reaches the enemy spawned last";
}

TEST_F(EnemySpawnTest, LevelDataNamesThePatrolPointsAndZonesTheEnemyIsHandedAtItsSpawn) {
    // The points and the zone exist before the enemy is spawned, because the level data refers to
    // them by name only.
    make<PatrolPoint>("P0");
    make<PatrolPoint>("P1");
    Zone* zone = make<Zone>("Yard");
    EnemySpawnPoint& p = marker(1, 1);
    // In a braced JSON value, a list made up of name and value pairs becomes an object, while the
    // plain strings of patrolPoints become an array.
    const nlohmann::json doc = {
        {"myPatrolInfo",
         {{"doesPatrol", true}, {"patrolLoops", true}, {"patrolPoints", {"P0", "Nowhere", "P1"}}}},
        {"areaOfOperations", "Yard"},
        {"limitToAreaOfOperations", true}};
    engine::ReadFields(p, engine::FieldReader(doc, "test"));
    EnemyCharacter& e = spawned(p.Spawn(1));
    ASSERT_TRUE(e.myPatrolInfo);
    EXPECT_TRUE(e.myPatrolInfo->doesPatrol);
    EXPECT_TRUE(e.myPatrolInfo->patrolLoops);
    EXPECT_EQ(e.myPatrolInfo->patrolPoints.size(), 2u) << "a name of no patrol point is left out";
    EXPECT_EQ(e.areaOfOperations.get(), zone);
    EXPECT_TRUE(e.limitToAreaOfOperations);
    // A second spawn must receive the same patrol object, not an equal copy, so a change made
    // through one enemy is seen by the other.
    EXPECT_EQ(spawned(p.Spawn(1)).myPatrolInfo.get(), e.myPatrolInfo.get());
}

TEST_F(EnemySpawnTest, IdleAnimationsGiveTheirValueOrOneOfTheirGroup) {
    EnemySpawnPoint& p = marker(1, 1);
    EnemyCharacter& e = spawned(p.Spawn(1));
    const std::vector<std::pair<Idle, std::set<int>>> cases = {
        {Idle::RandomIdle, {1, 2, 3}},
        {Idle::RandomAny, {1, 2, 3, 4, 5}},
        {Idle::RandomTalk, {4, 5}},
        {Idle::IdleLookAround, {1}},
        {Idle::IdleSmoke, {2}},
        {Idle::IdleChill, {3}},
        {Idle::Talk1, {4}},
        {Idle::Talk2, {5}},
        {Idle::Walk1, {6}},
        {Idle::Walk2, {7}},
        {Idle::RandomWalk, {6, 7}},
    };
    engine::Random::SeedBoth(3);
    for (const auto& [idle, values] : cases) {
        p.idleAnimation = idle;
        std::set<int> seen;
        // 60 draws make a missed value very unlikely even in the group of five: at even odds about
        // 5 * 0.8^60, under 1 in 100,000. The fixed seed keeps the outcome repeatable. Comparing
        // whole sets catches a value outside the group as well as one never drawn.
        for (int i = 0; i < 60; ++i) {
            // Called directly, so terrIdle is set at once and no frames have to run.
            p.InitIdleAnimation(e);
            seen.insert(e.terrIdle);
        }
        EXPECT_EQ(seen, values) << "idle " << int(idle);
    }
}

}  // namespace

// Built levels name a marker's patrol points by their path below the mission ("Patrols/E3 P0" beside
// "Enemies/E3").
TEST_F(EnemySpawnTest, PatrolPointsAreFoundByTheirPathBesideTheMarker) {
    // Builds Mission with the children Patrols, holding both points, and Enemies, which will hold
    // the marker. The names in the data start at Patrols, so they are looked up from Mission and
    // not from the marker's own parent.
    engine::Object* mission = engine::Object::Create("Mission");
    engine::Object* patrols = engine::Object::Create("Patrols");
    patrols->SetParent(mission, false);
    engine::Object* enemies = engine::Object::Create("Enemies");
    enemies->SetParent(mission, false);
    for (const char* name : {"E3 P0", "E3 P1"}) {
        engine::Object* point = engine::Object::Create(name);
        point->AddComponent<PatrolPoint>();
        point->SetParent(patrols, false);
    }
    EnemySpawnPoint& p = marker(1, 1);
    // The marker has to be under Enemies before it spawns, since its place in the tree decides
    // where the paths begin.
    p.gameObject()->SetParent(enemies, false);
    const nlohmann::json doc = {
        {"myPatrolInfo", {{"doesPatrol", true}, {"patrolPoints", {"Patrols/E3 P0", "Patrols/E3 P1"}}}}};
    engine::ReadFields(p, engine::FieldReader(doc, "test"));
    EnemyCharacter& e = spawned(p.Spawn(1));
    ASSERT_TRUE(e.myPatrolInfo);
    ASSERT_EQ(e.myPatrolInfo->patrolPoints.size(), 2u);
    // Index 1 must be the second name given, so the patrol keeps the order of the level data.
    EXPECT_EQ(e.myPatrolInfo->patrolPoints[1]->gameObject()->name(), "E3 P1");
}
