// The battle's rules played through whole battles of the built levels, headless: reserve enemies sit out
// until a wave, worn armour counts, facings stay on the circle, revived and replayed soldiers are shown as
// they stand, and every door change is recorded and shown as recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessBattleFixture.h"
#include "ai/EnemyCharacter.h"
#include "ai/orders/Tactic.h"
#include "campaign/RurozData.h"
#include "campaign/RurozListData.h"
#include "campaign/RurozListDataGear.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/Helmet.h"
#include "combat/equipment/TorsoWear.h"
#include "engine/core/ResetRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/ui/Label.h"
#include "mission/Bomb.h"
#include "mission/GameRecording.h"
#include "mission/PlaybackShow.h"
#include "mission/RecEvent.h"
#include "mission/RecEventDoorStateChange.h"
#include "mission/RecTurn.h"
#include "planning/WorldDoor.h"
#include "support/BuildDirs.h"
#include "support/StoredSquad.h"
#include "support/TempDir.h"

namespace {

using State = GameManager::GameState;

// Reads the whole file through stream buffer iterators, so blanks and line ends survive as
// written. A file that can't be opened gives an empty string, which open() takes as no orders at
// all.
std::string SmokeOrders(const std::string& name) {
    std::ifstream file(std::string(STACKUP_SOURCE_DIR) + "/tests/smoke/" + name);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The bomb suite calls this while googletest expands its parameters, before a fixture exists, so
// it must need nothing from the engine. The levels come back in file order.
std::vector<std::string> LevelsOfMode(const std::string& wanted) {
    std::vector<std::string> out;
    std::ifstream in(std::string(STACKUP_SOURCE_DIR) + "/content/Levels/levels.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string level, mode;
        // Only the first two words count. A line "A bomb x" gives level "A" and mode "bomb" and
        // drops the rest; a line with a single word leaves the mode empty and so matches no named
        // mode.
        words >> level >> mode;
        if (mode == wanted) out.push_back(level);
    }
    return out;
}

// Base of the rule tests. One test may open several battles in a row, since open() resets the
// engine each time; the running battle is then reached through battle() rather than through the
// returned script.
class BattleRulesTest : public HeadlessBattleTest {
protected:
    // The order matters: the reset comes first, then the types are registered and both random
    // streams seeded, so that a battle depends on its arguments and not on the one before. A
    // failed open is reported here but still returns null, so callers assert on the result before
    // using it.
    BattleScript* open(const std::string& level, int difficulty, int turns, uint32_t seed,
                       const std::string& orders = {}, std::optional<int32_t> mode = {}) {
        engine::ResetRegistry::ResetAll();
        registerTypes();
        engine::Random::SeedBoth(seed);
        // Runs after the reset, so what the hook stores is put into the fresh state, and before
        // the battle opens, so that the setup can find it.
        if (beforeOpen) beforeOpen();
        BattleScene::Options options;
        options.level = level;
        options.difficulty = difficulty;
        options.turns = turns;
        options.mode = mode;
        if (!orders.empty()) {
            options.ordersPath = (dir / "battle.orders").string();
            // The unnamed stream is destroyed at the end of this statement, which flushes and
            // closes the file before the battle is opened. A second open in the same test
            // overwrites the same file.
            std::ofstream(options.ordersPath) << orders;
        }
        std::string error;
        BattleScript* script = openBattle(options, error);
        EXPECT_TRUE(script) << level << ": " << error;
        return script;
    }
    // Call it only after open() has given a script, because it dereferences the pointer. It reads
    // the pointer afresh on each call, so after another open it gives the new battle.
    static GameManager& battle() { return *GameManager::m; }
    // Plays the battle to its end and hands each recorded turn to `check` once, as its playback begins (a
    // turn before the last is released when the next one starts, so it is looked at while it plays).
    static void playEachTurn(BattleScript& script, const std::function<void(const RecTurn&)>& check,
                             int maxFrames = 20000) {
        // Turns are numbered from 0, so -1 differs from the first one and lets it through.
        int seen = -1;
        // The frame limit ends a battle that never finishes. Running out of frames is not reported
        // here, which is why callers count the turns they were handed.
        for (int frame = 0; frame < maxFrames && !script.finished; ++frame) {
            RunFrames(1);
            const RecTurn* turn = battle().recording().CurrentTurn();
            // Playback of one turn lasts many frames; comparing its number with the last one seen
            // keeps the check to one call per turn. A turn still being calculated is passed over,
            // since its events are complete only once playback starts.
            if (!turn || battle().state != State::TurnPlayback || turn->whichTurn == seen) continue;
            seen = turn->whichTurn;
            check(*turn);
        }
    }
    // Holds the orders file. As a fixture member it lasts until the test is over, so the path
    // stays valid while the battle runs.
    TempDir dir;
    // Runs on the clean engine just before the battle opens: what the store should hold for it.
    std::function<void()> beforeOpen;
};

// ---- Reserves

// One test per bomb level, so the levels run side by side.
class BombLevelRulesTest : public BattleRulesTest, public testing::WithParamInterface<std::string> {};

TEST_P(BombLevelRulesTest, ReserveEnemiesNeitherShootNorSeeNorHearUntilAWaveReleasesThem) {
    const std::string& level = GetParam();
    for (int difficulty : {1, 3, 5}) {
        SCOPED_TRACE(level + " difficulty " + std::to_string(difficulty));
        BattleScript* script = open(level, difficulty, 2, 1);
        ASSERT_TRUE(script);
        // Keyed by the Character base pointer, so that a recorded shooter of either side can be
        // looked up directly. It is filled before the turns are played and so still lists soldiers
        // whom a wave releases later.
        std::set<const Character*> reserve;
        for (const engine::Ref<EnemyCharacter>& e : battle().enemySpawnPool) reserve.insert(e.get());
        ASSERT_FALSE(reserve.empty()) << "a bomb mission keeps a reserve";
        int turns = 0;
        playEachTurn(*script, [&](const RecTurn& turn) {
            ++turns;
            for (const auto& event : turn.events) {
                auto* shot = dynamic_cast<const RecEventGunshot*>(event.get());
                if (!shot) continue;
                EXPECT_FALSE(reserve.count(shot->shooter.get())) << shot->shooter->gameObject()->name();
            }
        });
        // Matches the two turns asked for in open(). With fewer, the gunshot check above would
        // have looked at only part of the battle.
        EXPECT_EQ(turns, 2);
        for (const Character* c : reserve) {
            // The downcast holds because the set was filled from EnemyCharacter references alone.
            const auto& e = static_cast<const EnemyCharacter&>(*c);
            if (!e.life.isPooled) continue;  // a wave came (a soldier stood by a bomb)
            EXPECT_FALSE(e.isAlerted) << e.gameObject()->name();
            EXPECT_TRUE(e.knowledge.knownPlayerSoldiers.empty()) << e.gameObject()->name();
            EXPECT_TRUE(e.knowledge.soundsHeard.empty()) << e.gameObject()->name();
            EXPECT_FALSE(e.aim.personShootingAt) << e.gameObject()->name();
        }
    }
}

// The level name becomes the test name, so names in the level list must be unique and made of
// letters, digits and underscores, as googletest demands.
INSTANTIATE_TEST_SUITE_P(EveryBombLevel, BombLevelRulesTest, testing::ValuesIn(LevelsOfMode("bomb")),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST_F(BattleRulesTest, ABombWaveBringsItsEnemiesInAlertedKnowingTheDefusersAndHunting) {
    // Killhouse's very easy bomb: the carrier reaches it on the second turn and defuses it over two more.
    BattleScript* script = open("Killhouse", 1, 4, 5, "0 move 2,11\n1 move 4,11\n2 move 5,12\n3 move 2,12\n",
                                int32_t(GameManager::GameMode::BombDefusal));
    ASSERT_TRUE(script);
    // A copy of the list, not a reference: it keeps the reserve as it stood at the opening
    // whatever the waves do to the pool.
    std::vector<engine::Ref<EnemyCharacter>> reserve = battle().enemySpawnPool;
    ASSERT_FALSE(reserve.empty());
    runToEnd(*script);
    ASSERT_EQ(battle().bombs.size(), 1u);
    // The exact count rests on the fixed seed, the orders and the four turns together; changing
    // one of them can change it.
    EXPECT_EQ(battle().bombs[0]->numWavesSpawned, 2);
    int released = 0;
    for (const engine::Ref<EnemyCharacter>& e : reserve) {
        // A soldier still pooled was not called in, so the expectations below don't apply to him.
        // The empty reference is tested first because the pooled flag is read through it.
        if (!e || e->life.isPooled) continue;
        ++released;
        EXPECT_TRUE(e->isAlerted) << e->gameObject()->name();
        EXPECT_FALSE(e->knowledge.knownPlayerSoldiers.empty())
            << e->gameObject()->name() << " knows the defuser";
        EXPECT_NE(e->MyGridCell(), nullptr);
        // Marksmen are exempt: they must be alerted and know the defuser like the others, but need
        // not pursue anyone.
        if (!e->isMarksman) {
            EXPECT_TRUE(e->guyPursuing) << e->gameObject()->name() << " hunts";
        }
    }
    EXPECT_GT(released, 0) << "the waves came from the reserve";
}

TEST_F(BattleRulesTest, EveryBombIsNumberedAndItsPinStaysHidden) {
    for (const std::string& level : LevelsOfMode("bomb")) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(open(level, 5, 1, 1));
        RunFrames(1);
        ASSERT_FALSE(battle().bombs.empty());
        for (size_t k = 0; k < battle().bombs.size(); ++k) {
            const Bomb& b = *battle().bombs[k];
            // Object names count from 0 and pin numbers from 1: the first bomb is "Bomb 0" with
            // pin and label "1".
            EXPECT_EQ(b.gameObject()->name(), "Bomb " + std::to_string(k));
            EXPECT_EQ(b.myPinNumber, std::to_string(k + 1));
            ASSERT_TRUE(b.myPin) << "bomb " << k << " has its pin";
            EXPECT_FALSE(b.myPin->activeSelf()) << "bomb " << k << ": the pins stay hidden";
            const auto* number = b.myPin->GetComponentInChildren<engine::Label>(true);
            ASSERT_TRUE(number);
            EXPECT_EQ(number->text, std::to_string(k + 1));
        }
    }
}

// ---- Armour

TEST_F(BattleRulesTest, WornVestAndHelmetGiveTheirCatalogueArmourAndSpeed) {
    ASSERT_TRUE(open("Killhouse", 3, 1, 1));
    PlayerCharacter& pc = *battle().playerCharacters[0];
    // One outfit and the figures it must give. The vest and helmet are catalogue names, with
    // "None" for an empty slot.
    struct Case {
        const char* vest;
        const char* helmet;
        int32_t armour;
        int32_t speedMod;
    } cases[] = {{"vestHeavy", "helmetBallistic", 90, -1}, {"None", "None", 0, 4}};
    auto wear = [&](const std::string& vest, const std::string& helmet) {
        pc.gear.myLoadout.vest = vest;
        pc.gear.myLoadout.helmet = helmet;
        // Cleared so that the figures rest on the helmet named above alone.
        pc.gear.myLoadout.alternateHelmet.clear();
        pc.loadMyGear();
    };
    for (const Case& c : cases) {
        wear(c.vest, c.helmet);
        const int32_t before = pc.life.maxHealth - pc.life.maxArmor;
        EXPECT_EQ(pc.life.maxArmor, c.armour) << c.vest << " " << c.helmet;
        EXPECT_EQ(pc.TotalSpeedMod(), c.speedMod) << c.vest << " " << c.helmet;
        EXPECT_EQ(pc.life.health, pc.life.maxHealth) << "dressed for battle at full health";
        EXPECT_EQ(pc.life.maxHealth - pc.life.maxArmor, before);
    }
    // Every vest of the catalogue, bareheaded: its health rounded, its speed impact beside the bare head's.
    wear("None", "None");
    // Maximum health with neither vest nor helmet, the base to which each vest's armour is added
    // below.
    const int32_t bare = pc.life.maxHealth;
    RurozListData* vests = RurozData::Instance()->GetRurozListData("GearVests");
    ASSERT_TRUE(vests);
    vests->CheckData();
    for (RurozListDataItem* item : vests->data) {
        // Entries of another type carry no health or speed figures to compare and are skipped.
        auto* entry = dynamic_cast<RurozListDataGear*>(item);
        if (!entry) continue;
        const std::string id = entry->gameObject()->name();
        if (id == "None") continue;  // the catalogue's "no vest"
        wear(id, "None");
        EXPECT_EQ(pc.life.maxArmor, engine::Mathf::RoundToInt(entry->health)) << id;
        // Armour raises maximum health by the same rounded amount: an entry with health 59.6 gives
        // 60 armour and a maximum of the bare value plus 60.
        EXPECT_EQ(pc.life.maxHealth, bare + pc.life.maxArmor) << id;
        // The sum is rounded once, not each part. An impact of 0.3 gives 1.55 and so 2, where
        // rounding the parts first would give 0 + 1 = 1.
        EXPECT_EQ(pc.TotalSpeedMod(), engine::Mathf::RoundToInt(entry->speedImpact + 1.25f)) << id;
    }
}

TEST_F(BattleRulesTest, TheSquadStartsWithItsRatingsHealthPlusWornArmourThenItsHealthPatches) {
    // The figures build up in steps: rating 50 gives 200 health, vest and helmet add 90 to make
    // 290, and patch 12 multiplies the total by 1.25, so 200 becomes 250. Patch -1 leaves health
    // alone. The armour figure is never scaled; it stays 90 under the patch.
    struct Case {
        StoredSoldier soldier;
        int32_t maxHealth, maxArmor;
    } cases[] = {
        {{50, "vestHeavy", "helmetBallistic", -1}, 290, 90},
        {{50, "None", "None", -1}, 200, 0},
        {{50, "None", "None", 12}, 250, 0},
        // The patch scales the armoured health: 1.25 x 290 = 362.5, halves to even.
        {{50, "vestHeavy", "helmetBallistic", 12}, 362, 90},
    };
    // Captures the cases by reference, which holds because open() calls the hook while this test
    // is still running. Soldiers are stored in case order, and the loop below relies on that when
    // it pairs them by index.
    beforeOpen = [&] {
        std::vector<StoredSoldier> soldiers;
        for (const Case& c : cases) soldiers.push_back(c.soldier);
        StoreSquad(soldiers);
    };
    BattleScript* script = open("Killhouse", 1, 1, 5);
    ASSERT_TRUE(script);
    // Must hold before the loop, which uses one index for both the cases and the squad.
    ASSERT_EQ(battle().playerCharacters.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const PlayerCharacter& pc = *battle().playerCharacters[i];
        SCOPED_TRACE(std::string(c.soldier.vest) + " " + c.soldier.helmet + " patch " +
                     std::to_string(c.soldier.patch));
        ASSERT_TRUE(pc.record.myInfo);
        EXPECT_EQ(pc.record.myInfo->health.rating, 50) << "the stored record was read";
        EXPECT_EQ(pc.life.maxHealth, c.maxHealth);
        EXPECT_EQ(pc.life.maxArmor, c.maxArmor);
        EXPECT_EQ(pc.life.health, c.maxHealth) << "full health at the start";
        EXPECT_EQ(pc.life.visualHealth, c.maxHealth);
    }
}

// ---- Facings

// The cone test as plain geometry: the smallest turn from the view to the angle is beyond the half-width.
bool ReferenceOutOfView(double angle, double view, double halfWidth) {
    // fmod keeps the sign of the difference, so the next two lines bring it into 0 to 360 and fold
    // it to at most 180. For angle 10 and view 350: -340 becomes 20, which lies inside a
    // half-width of 25.
    double d = std::fmod(angle - view, 360.0);
    if (d < 0) d += 360;
    if (d > 180) d = 360 - d;
    // The small slack counts an angle lying on the bound as in view despite rounding.
    return d > halfWidth + 1e-3;
}

TEST_F(BattleRulesTest, TheConeTestAgreesWithGeometryForFacingsOfAnyTurn) {
    // Covers three full turns each way, well outside the stored range of 0 to 360. The steps 7.25
    // and 13.5 are exact in binary, so the float counters gather no rounding error.
    for (float view = -1080; view <= 1080; view += 7.25f)
        for (float angle = -1080; angle <= 1080; angle += 13.5f)
            for (float half : {25.f, 40.f, 45.f}) {
                // The remainder is the signed difference nearest to zero, between -180 and 180, so
                // its absolute value is the smallest turn: 10 against 350 gives 20.
                const double d = std::fabs(std::remainder(double(angle) - double(view), 360.0));
                // The margin is wider than the 0.001 slack in ReferenceOutOfView, so that slack
                // never decides a pair that is compared.
                if (std::fabs(d - half) < 0.01)
                    continue;  // on the bound: the float sums may fall either side
                EXPECT_EQ(Character::isAngleOutOfView(angle, view, half),
                          ReferenceOutOfView(angle, view, half))
                    << "angle " << angle << " view " << view << " half " << half;
            }
}

// A level and the seed it is played with. The same level under another seed is a separate test.
struct PatrolledBattle {
    std::string level;
    uint32_t seed;
};

// One test per battle, so the long battles run side by side.
class PatrolledBattleTest : public BattleRulesTest, public testing::WithParamInterface<PatrolledBattle> {};

TEST_P(PatrolledBattleTest, StoredFacingsStayOnTheCircleThroughTheWholeBattle) {
    BattleScript* script = open(GetParam().level, 4, 25, GetParam().seed);
    ASSERT_TRUE(script);
    // The range is half-open: 0 passes, 360 and -0.5 fail. A NaN fails too, as both comparisons
    // are false for it.
    auto onCircle = [](float a) { return a >= 0 && a < 360; };
    int turns = 0;
    playEachTurn(
        *script,
        [&](const RecTurn& turn) {
            ++turns;
            for (const auto* paths : {&turn.playerPaths, &turn.enemyPaths})
                for (const RecWaypointPath& path : *paths)
                    for (const RecWaypoint& w : path.waypoints) {
                        // A failed ASSERT returns from this lambda only: it ends the check of the
                        // current turn, while the battle plays on and the later turns are still
                        // checked.
                        ASSERT_TRUE(onCircle(w.directionOfView)) << w.directionOfView;
                        ASSERT_TRUE(onCircle(w.directionOfMove)) << w.directionOfMove;
                    }
        },
        200000);
    EXPECT_GT(turns, 1);
    int patrollers = 0;
    for (const engine::Ref<EnemyCharacter>& e : battle().enemyCharacters) {
        // Adds 1 for a soldier who patrols. An empty reference or missing patrol info stops the
        // chain early and adds 0.
        patrollers += e && e->myPatrolInfo && e->myPatrolInfo->doesPatrol;
        if (e) {
            EXPECT_TRUE(onCircle(e->sight.directionOfView)) << e->gameObject()->name();
        }
    }
    EXPECT_GT(patrollers, 0);
}

INSTANTIATE_TEST_SUITE_P(LongPatrols, PatrolledBattleTest,
                         testing::Values(PatrolledBattle{"China_Hunt_01", 1},
                                         PatrolledBattle{"China_Hunt_01", 2},
                                         PatrolledBattle{"Kabul_Hunt_01", 1},
                                         PatrolledBattle{"Kabul_Hunt_01", 2}),
                         [](const testing::TestParamInfo<PatrolledBattle>& info) {
                             // The seed is part of the name because levels repeat; without it the
                             // two China_Hunt_01 tests would share a name, which googletest
                             // rejects.
                             return info.param.level + "_seed" + std::to_string(info.param.seed);
                         });

// ---- Revive and replay

TEST_F(BattleRulesTest, ADefibrillatedSoldierStandsAtOnceAndThroughTheNextPlayback) {
    // The run stops where the second turn is planned.
    BattleScript* script = open("Killhouse", 1, 1, 5);
    ASSERT_TRUE(script);
    runToEnd(*script);
    ASSERT_TRUE(battle().isPlanningPhase());
    PlayerCharacter& pc = *battle().playerCharacters[1];
    // Far more damage than any health used here, so that one hit kills him whatever armour he
    // wears.
    pc.takeDamage(100000, Character::damageType::bullet, {0, 0, 0}, battle().enemyCharacters[0].get());
    ASSERT_TRUE(pc.isDead());
    PlaybackShow::lookOf(pc).dead = true;  // as the death event's playback left him
    // Revives him with a quarter of his maximum: 50 of 200, for example.
    pc.instantRevive(0.25f * float(pc.life.maxHealth));
    const PlaybackShow::Look* look = PlaybackShow::findLook(pc);
    ASSERT_TRUE(look);
    EXPECT_FALSE(look->dead);
    EXPECT_FALSE(look->down);
    EXPECT_TRUE(pc.isAlive());
    battle().startActionPhase();
    bool playedAgain = false;
    for (int f = 0;
         f < 20000 && (battle().state == State::PreCalculating || battle().state == State::TurnPlayback);
         ++f) {
        RunFrames(1);
        // The looks matter only while the turn is shown, so frames spent calculating it are passed
        // over.
        if (battle().state != State::TurnPlayback) continue;
        playedAgain = true;
        // The new turn may kill him again, and then he may rightly be shown dead, so the look is
        // checked only while he is alive.
        if (pc.isAlive()) {
            ASSERT_FALSE(PlaybackShow::findLook(pc)->dead) << "shown dead in the next playback";
        }
    }
    // Without a playback frame the loop above would have checked nothing.
    EXPECT_TRUE(playedAgain);
}

TEST_F(BattleRulesTest, AReplayStartsWithTheTurnsDoorsAndFallenBackAndEndsWithTheOrderOpen) {
    // The smoke orders' first turn opens the north doors as the squad breaks in.
    BattleScript* script = open("Killhouse", 5, 1, 5, SmokeOrders("killhouse.orders"));
    ASSERT_TRUE(script);
    runToEnd(*script);
    ASSERT_TRUE(battle().isPlanningPhase());
    // The reference stays usable through the replay because no further turn is started, which is
    // what would release this one.
    const RecTurn& turn = *battle().recording().CurrentTurn();
    ASSERT_TRUE(WorldDoor::worldDoors);
    // Start states and world doors are paired by index from here on, so the sizes must agree
    // first.
    ASSERT_EQ(turn.doorsStartState.size(), WorldDoor::worldDoors->size()) << "every door's start is recorded";
    size_t changed = 0;
    for (size_t k = 0; k < turn.doorsStartState.size(); ++k)
        changed += turn.doorsStartState[k].myDoorState != (*WorldDoor::worldDoors)[k]->myDoorState;
    ASSERT_GT(changed, 0u) << "the turn opened a door";
    // A soldier the turn killed (his death as playback showed it).
    PlayerCharacter& fallen = *battle().playerCharacters[2];
    // Set directly instead of through damage, so the recording gains no death event. The replay
    // must clear the old look itself.
    fallen.life.myCondition = Character::condition::dead;
    PlaybackShow::lookOf(fallen).dead = true;
    // The replay is started from order choosing so that there is a state to come back to; the end
    // of the test checks that it does.
    battle().state = State::ChoosingForTactic;
    battle().instantReplay();
    ASSERT_EQ(battle().state, State::TurnPlayback);
    RunFrames(1);
    EXPECT_FALSE(PlaybackShow::findLook(fallen)->dead) << "he began the turn standing";
    // Compared after a single frame, because the replay's own door events later move the doors
    // away from their start.
    for (size_t k = 0; k < turn.doorsStartState.size(); ++k)
        EXPECT_EQ((*WorldDoor::worldDoors)[k]->shownState, turn.doorsStartState[k].myDoorState)
            << "door " << k;
    for (int f = 0; f < 20000 && battle().doingInstantReplay; ++f) RunFrames(1);
    EXPECT_EQ(battle().state, State::ChoosingForTactic);
    EXPECT_TRUE(battle().currentTactic) << "the focused soldier's order is open again";
}

// ---- Doors

TEST_F(BattleRulesTest, EveryDoorChangeIsRecordedAtItsTickAndTheShownDoorFollowsTheRecording) {
    struct Battle {
        const char* level;
        const char* orders;
        int difficulty, turns;
        uint32_t seed;
    } battles[] = {{"Killhouse", "killhouse.orders", 5, 4, 5},
                   {"China_Hunt_01", "china_hunt_01.orders", 3, 8, 7}};
    for (const Battle& b : battles) {
        SCOPED_TRACE(b.level);
        BattleScript* script = open(b.level, b.difficulty, b.turns, b.seed, SmokeOrders(b.orders));
        ASSERT_TRUE(script);
        ASSERT_TRUE(WorldDoor::worldDoors);
        int recorded = 0;
        // Turns before the last are released as the battle goes on: each turn's changes are counted while
        // it plays.
        int countedTurn = -1;
        while (!script->finished) {
            RunFrames(1);
            RecTurn* turn = battle().recording().CurrentTurn();
            // A negative playback time means the turn's events have not begun to run, so there is
            // nothing yet to compare the doors with.
            if (!turn || battle().state != State::TurnPlayback ||
                battle().recording().currentPlaybackTime < 0)
                continue;
            if (turn->whichTurn != countedTurn) {
                countedTurn = turn->whichTurn;
                for (const auto& event : turn->events)
                    recorded += bool(dynamic_cast<const RecEventDoorStateChange*>(event.get()));
            }
            ASSERT_EQ(turn->doorsStartState.size(), WorldDoor::worldDoors->size());
            // Each door shows its start changed by every recorded change playback has executed, and the
            // turn's changes end where the simulation left the door.
            const size_t executed = size_t(std::max(battle().recording().currentEventIndex, 0));
            // Both lists begin at the recorded start. The simulated one takes every change of the
            // turn, the shown one only those below the executed count. If event 3 opens a closed
            // door, then at a count of 3 it is shown closed and simulated open; at 4 both are
            // open. The count is clamped at 0 because a negative index turned into size_t would be
            // huge and mark every event as executed.
            std::vector<GridCell::doorState> shown, simulated;
            for (const RecDoorInfo& start : turn->doorsStartState) shown.push_back(start.myDoorState);
            simulated = shown;
            for (size_t i = 0; i < turn->events.size(); ++i) {
                auto* change = dynamic_cast<const RecEventDoorStateChange*>(turn->events[i].get());
                if (!change) continue;
                // The event refers to the door itself, so its place in the parallel lists is found
                // by comparing pointers.
                for (size_t k = 0; k < WorldDoor::worldDoors->size(); ++k) {
                    if ((*WorldDoor::worldDoors)[k].get() != change->worldDoor.get()) continue;
                    simulated[k] = change->myDoorState;
                    if (i < executed) shown[k] = change->myDoorState;
                }
            }
            for (size_t k = 0; k < shown.size(); ++k) {
                const WorldDoor& door = *(*WorldDoor::worldDoors)[k];
                // The first turn's entry cutscene swings the breached doors open ahead of their events.
                const bool breached = turn->whichTurn == 0 && door.shownState == simulated[k];
                // The exemption covers only turn 0 and only a door already in its final state for
                // that turn. Any other mismatch fails, and later turns have no exemption.
                if (!breached) {
                    ASSERT_EQ(door.shownState, shown[k]) << "door " << k << " at event " << executed;
                }
                // Holds for exempted doors as well. The turn is fully simulated before it is
                // shown, so the live state must equal the start plus all recorded changes on every
                // playback frame.
                ASSERT_EQ(door.myDoorState, simulated[k]) << "door " << k << ": a change went unrecorded";
            }
        }
        // A battle without a single door change would satisfy the comparisons above without
        // testing them.
        EXPECT_GT(recorded, 0);
        for (const engine::Ref<WorldDoor>& door : *WorldDoor::worldDoors)
            EXPECT_EQ(door->shownState, door->myDoorState) << "shown as simulated once played";
    }
}

}  // namespace
