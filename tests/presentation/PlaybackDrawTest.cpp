#include <gtest/gtest.h>

#include <utility>

#include "PresentationFixture.h"
#include "combat/PlayerCharacter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "mission/GameManager.h"
#include "mission/PlaybackShow.h"
#include "presentation/markers/OverlayElement.h"
#include "presentation/playback/GridRay.h"
#include "presentation/playback/PlaybackDraw.h"
#include "presentation/playback/TracerBullet.h"
#include "support/AsciiGrid.h"

namespace {
using Cue = PlaybackShow::Cue;

class PlaybackDrawTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        draw = presentation->gameObject()->GetComponent<PlaybackDraw>();
        ASSERT_NE(draw, nullptr);
    }
    // A wall on the level's surface layer, its near face at z = `near`.
    static void Wall(float near) {
        engine::Object* wall = engine::Object::Create("Wall");
        wall->setLayer(9);
        wall->transform().setPosition(engine::Vector3(0, 0, near + 0.5f));
        wall->AddComponent<engine::BoxCollider>()->size = engine::Vector3(10, 10, 1);
    }
    // One effect of each kind playback shows, as the recorded events show them.
    static void ShowOneOfEach() {
        PlaybackShow::add(Cue::Particle, "frag", engine::Vector3(1, 0, 10)).destroyOnReplay = true;
        PlaybackShow::add(Cue::Sound, "FragExplosion", engine::Vector3(1, 0, 10));
        PlaybackShow::add(Cue::Voice, "AlphaFragout", engine::Vector3(0, 0, 0)).delay = 0.5f;
        PlaybackShow::add(Cue::Ticker, "crit", engine::Vector3(0, 2, 10)).amount = 97;
        PlaybackShow::add(Cue::MuzzleFlash, "", engine::Vector3(0, 1, 0));
        PlaybackShow::Effect& tracer =
            PlaybackShow::add(Cue::Tracer, "tracerBullet", engine::Vector3(0, 1, 0));
        tracer.direction = engine::Vector3(0, 0, 1);
        tracer.length = 2.5f;
        PlaybackShow::Effect& ray =
            PlaybackShow::add(Cue::ShotRay, "BulletRicochet", engine::Vector3(0, 0, 0));
        ray.direction = engine::Vector3(0, 0, 1);
        ray.destroyOnReplay = true;
    }
    std::vector<std::pair<Cue, std::string>> Kinds() const {
        std::vector<std::pair<Cue, std::string>> kinds;
        for (const PlaybackDraw::Drawn& d : draw->drawn) kinds.emplace_back(d.cue, d.name);
        return kinds;
    }
    PlaybackDraw* draw = nullptr;
};
}  // namespace

TEST_F(PlaybackDrawTest, EachShownEffectIsDrawnOnceAsItsKindShows) {
    Wall(5);
    ShowOneOfEach();
    draw->Draw();
    draw->Draw();  // nothing new: nothing drawn twice
    ASSERT_EQ(draw->drawn.size(), 7u);
    const auto& d = draw->drawn;
    ASSERT_TRUE(d[0].object);
    EXPECT_EQ(d[0].object->name(), "Effect frag");
    EXPECT_EQ(d[1].cue, Cue::Sound);
    EXPECT_EQ(d[2].cue, Cue::Voice);
    ASSERT_TRUE(d[3].marker);
    EXPECT_EQ(d[3].marker->gameObject()->GetComponent<engine::Label>()->text, "<color='red'>97</color>");
    EXPECT_TRUE(d[4].object) << "a muzzle flash shows at the gun";
    ASSERT_TRUE(d[5].tracer);
    EXPECT_TRUE(d[5].tracer->inPlay);
    EXPECT_TRUE(d[5].tracer->myLine->enabled());
    EXPECT_TRUE(d[5].tracer->useDeltaTime) << "a shot's tracer runs on the frame clock";
    EXPECT_TRUE(d[6].hit) << "the missed shot's cast finds the wall";
    EXPECT_NEAR(d[6].at.z, 5, 1e-3f);
    EXPECT_TRUE(d[6].object) << "the impact shows where the shot landed";
}

TEST_F(PlaybackDrawTest, ADelayedFlashWaitsAndAMissIntoNothingShowsNoImpact) {
    PlaybackShow::add(Cue::MuzzleFlash, "", engine::Vector3(0, 1, 0)).delay = 0.12f;
    PlaybackShow::add(Cue::ShotRay, "", engine::Vector3(0, 0, 0)).direction = engine::Vector3(0, 0, 1);
    draw->Draw();
    ASSERT_EQ(draw->drawn.size(), 1u);
    EXPECT_EQ(draw->drawn[0].cue, Cue::ShotRay);
    EXPECT_FALSE(draw->drawn[0].hit);
    EXPECT_FALSE(draw->drawn[0].object);
    RunFrames(10);  // 1/6 s of the virtual clock
    ASSERT_EQ(draw->drawn.size(), 2u);
    EXPECT_EQ(draw->drawn[1].cue, Cue::MuzzleFlash);
}

TEST_F(PlaybackDrawTest, AReplayRemovesWhatItClearsAndDrawsTheSameAgain) {
    Wall(5);
    ShowOneOfEach();
    draw->Draw();
    const auto first = Kinds();
    engine::Ref<engine::Object> frag = draw->drawn[0].object;
    engine::Ref<engine::Object> impact = draw->drawn[6].object;

    PlaybackShow::clearForReplay();
    // The replay plays the turn's events again.
    ShowOneOfEach();
    RunFrames(1);
    EXPECT_FALSE(frag) << "the replay removed the blast it shows again";
    EXPECT_FALSE(impact);
    // What the replay keeps stays drawn once; the replay's effects are drawn anew in their order.
    std::vector<std::pair<Cue, std::string>> expected;
    for (const auto& k : first)
        if (k.first != Cue::Particle && k.first != Cue::ShotRay) expected.push_back(k);
    for (const auto& k : first) expected.push_back(k);
    EXPECT_EQ(Kinds(), expected);
}

TEST_F(PlaybackDrawTest, AReplayLeavesWhatEarlierTurnsShowed) {
    // Turn one's blast, then the next action phase, then turn two's blast and its replay.
    PlaybackShow::add(Cue::Particle, "frag", engine::Vector3(1, 0, 10)).destroyOnReplay = true;
    draw->Draw();
    engine::Ref<engine::Object> earlier = draw->drawn[0].object;
    PlaybackShow::keepShownEffects();
    PlaybackShow::add(Cue::Particle, "frag", engine::Vector3(4, 0, 10)).destroyOnReplay = true;
    draw->Draw();
    engine::Ref<engine::Object> latest = draw->drawn[1].object;
    ASSERT_TRUE(earlier && latest);

    PlaybackShow::clearForReplay();
    RunFrames(1);
    EXPECT_TRUE(earlier) << "turn one's blast stays";
    EXPECT_FALSE(latest) << "the replayed turn's blast goes, to be shown again";
    ASSERT_EQ(PlaybackShow::effects.size(), 1u);
    EXPECT_EQ(PlaybackShow::effects[0].position.x, 1);
}

TEST_F(PlaybackDrawTest, TracersStopShortOfTheWallAndFrameClockOnesHangWhilePlanning) {
    Wall(1);
    auto launch = [&](engine::Vector3 from, float length, bool frameClock) {
        auto* tracer = dynamic_cast<TracerBullet*>(pools->SpawnPooledObject("tracerBullet"));
        EXPECT_NE(tracer, nullptr);
        tracer->InitializeBullet(from, engine::Vector3(0, 0, 1), length, frameClock);
        return tracer;
    };
    // One unit from the wall with length 2: nothing left to travel; back to the pool on its first step.
    TracerBullet* close = launch(engine::Vector3(0, 0, 0), 2, true);
    EXPECT_LT(close->distanceToTravel, 0);
    RunFrames(1);
    EXPECT_FALSE(close->inPlay);

    // Far off to the side (nothing ahead): under the planning freeze only the real-time tracer flies.
    TracerBullet* frame = launch(engine::Vector3(50, 0, 0), 2.5f, true);
    TracerBullet* real = launch(engine::Vector3(60, 0, 0), 2, false);
    const float frameHead = frame->lineDrawPoint->transform().position().z;
    const float realHead = real->lineDrawPoint->transform().position().z;
    engine::Time::setTimeScale(0.0001f);
    RunFrames(3);
    EXPECT_FLOAT_EQ(frame->lineDrawPoint->transform().position().z, frameHead);
    EXPECT_GT(real->lineDrawPoint->transform().position().z, realHead + 1);
    EXPECT_NEAR(real->myLine->GetPosition(1).z - real->myLine->GetPosition(0).z, 2, 1e-3f);
}

TEST_F(KillhouseShowTest, ABattlesShotsHitsAndDeathsAreAllDrawn) {
    BattleScript* script = play(2);
    ASSERT_TRUE(script && script->finished);
    auto draws = engine::World::FindObjectsOfType<PlaybackDraw>();
    ASSERT_EQ(draws.size(), 1u);
    PlaybackDraw* draw = draws.front();
    // The last delayed flashes wait on the scaled clock, which the mission's end slows down.
    engine::Time::setTimeScale(1);
    RunFrames(30);
    const auto& effects = PlaybackShow::effects;
    ASSERT_FALSE(effects.empty());
    ASSERT_EQ(draw->drawn.size(), effects.size()) << "every effect shown is drawn once";
    int tickers = 0, tracers = 0;
    for (const PlaybackDraw::Drawn& d : draw->drawn) {
        tickers += d.cue == Cue::Ticker;
        tracers += d.tracer ? 1 : 0;
    }
    int shownTickers = 0, shownTracers = 0;
    for (const PlaybackShow::Effect& e : effects) {
        shownTickers += e.cue == Cue::Ticker;
        shownTracers += e.cue == Cue::Tracer;
    }
    EXPECT_GT(shownTickers, 0) << "the ambush hits";
    EXPECT_EQ(tickers, shownTickers);
    EXPECT_EQ(tracers, shownTracers);
}

#include <functional>
#include <memory>

#include "ai/EnemyCharacter.h"
#include "combat/equipment/Gun.h"
#include "mission/RecEvent.h"
#include "mission/RecEventBecomeConfused.h"
#include "mission/RecEventEnemyAlerted.h"
#include "mission/RecEventFakeTracer.h"
#include "mission/RecEventGrenadeDamage.h"
#include "mission/RecEventLookoutPing.h"
#include "mission/RecEventMedpackUsed.h"
#include "mission/RecEventPlayParticleEffect.h"
#include "mission/RecEventRevive.h"
#include "mission/ShownPoints.h"
#include "presentation/enemies/EnemyLook.h"

namespace {
class RecordedEventDrawTest : public KillhouseShowTest {
protected:
    void SetUp() override {
        KillhouseShowTest::SetUp();
        engine::Random::SeedBoth(5);
        BattleScene::Options options;
        options.level = "Killhouse";
        std::string error;
        ASSERT_TRUE(openBattle(options, error)) << error;
        RunFrames(1);
        soldier = GameManager::m->playerCharacters[0].get();
        for (auto& e : GameManager::m->enemyCharacters)
            if (!e->life.isPooled) enemy = e.get();
        ASSERT_TRUE(soldier && enemy);
        draw = engine::World::FindObjectsOfType<PlaybackDraw>().front();
    }
    // What the drawing made of the event's playback.
    std::vector<std::pair<Cue, std::string>> DrawnBy(RecEvent& event) {
        draw->Draw();  // what came before (a replay's clearing) is done with
        const size_t before = draw->drawn.size();
        event.execute();
        draw->Draw();
        std::vector<std::pair<Cue, std::string>> kinds;
        for (size_t i = before; i < draw->drawn.size(); ++i)
            kinds.emplace_back(draw->drawn[i].cue, draw->drawn[i].name);
        return kinds;
    }
    static bool Has(const std::vector<std::pair<Cue, std::string>>& kinds, Cue cue, const std::string& name) {
        for (const auto& k : kinds)
            if (k.first == cue && (name.empty() || k.second == name)) return true;
        return false;
    }
    Character* soldier = nullptr;
    EnemyCharacter* enemy = nullptr;
    PlaybackDraw* draw = nullptr;
};
}  // namespace

TEST_F(RecordedEventDrawTest, EachRecordedEventKindYieldsItsDrawnEffect) {
    struct Case {
        const char* what;
        std::function<std::unique_ptr<RecEvent>()> make;
        std::vector<std::pair<Cue, std::string>> expected;
    } cases[] = {
        {"a shot that hits",
         [&] { return std::make_unique<RecEventGunshot>(*soldier, *enemy, 25, "hit"); },
         {{Cue::Ticker, "hit"},
          {Cue::Particle, "person"},
          {Cue::Sound, "BulletImpact"},
          {Cue::Tracer, "tracerBullet"},
          {Cue::MuzzleFlash, ""}}},
        {"a critical pellet",
         [&] { return std::make_unique<RecEventTakeDamage>(*soldier, *enemy, 40, "crit"); },
         {{Cue::Ticker, "crit"}, {Cue::Particle, "person"}}},
        {"grenade damage",
         [&] { return std::make_unique<RecEventGrenadeDamage>(*enemy, 30, false); },
         {{Cue::Ticker, "hit"}}},
        {"a medpack",
         [&] { return std::make_unique<RecEventMedpackUsed>(*soldier, 20); },
         {{Cue::Ticker, "heal"}, {Cue::Particle, "guyHealed"}, {Cue::Sound, "MedkitUse"}}},
        {"a revival",
         [&] { return std::make_unique<RecEventRevive>(*soldier, 15); },
         {{Cue::Ticker, "heal"}, {Cue::Particle, "guyHealed"}}},
        {"a fake tracer",
         [&] { return std::make_unique<RecEventFakeTracer>(*enemy); },
         {{Cue::MuzzleFlash, ""}, {Cue::Tracer, "tracerBullet"}, {Cue::ShotRay, ""}}},
        {"a lookout's ping",
         [&] { return std::make_unique<RecEventLookoutPing>(*enemy); },
         {{Cue::Particle, "uavMan"}}},
        {"a scripted effect",
         [&] {
             return std::make_unique<RecEventPlayParticleEffect>(engine::Vector3(3, 0, 3), "smokeBomb",
                                                                 false);
         },
         {{Cue::Particle, "smokeBomb"}}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<RecEvent> event = c.make();
        const auto kinds = DrawnBy(*event);
        for (const auto& want : c.expected)
            EXPECT_TRUE(Has(kinds, want.first, want.second)) << c.what << ": no " << want.second;
    }
    // The fake tracer flies on the real-time clock; the shot's on the frame clock.
    bool realTime = false, frameClock = false;
    for (const PlaybackDraw::Drawn& d : draw->drawn)
        if (TracerBullet* t = d.tracer.get()) (t->useDeltaTime ? frameClock : realTime) = true;
    EXPECT_TRUE(realTime && frameClock);

    // The looks: a flash shows as the enemy's flashed layer, the alert ends his idle animation.
    RecEventBecomeConfused(*enemy, true).execute();
    RecEventEnemyAlerted(*enemy).execute();
    RunFrames(1);
    EnemyLook* look = enemy->gameObject()->GetComponent<EnemyLook>();
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->flashed);
    EXPECT_EQ(look->terrIdle, 0);
}

TEST_F(RecordedEventDrawTest, AnInstantReplayDrawsTheSameAgain) {
    std::vector<std::unique_ptr<RecEvent>> turn;
    turn.push_back(std::make_unique<RecEventGunshot>(*soldier, *enemy, 25, "crit"));
    turn.push_back(std::make_unique<RecEventGunshot>(*soldier, *enemy, 0, "miss"));
    turn.push_back(std::make_unique<RecEventFakeTracer>(*enemy));
    turn.push_back(std::make_unique<RecEventLookoutPing>(*enemy));
    auto playback = [&] {
        // The same cosmetic draws (ricochet chances, jitter) both times.
        engine::Random::SeedBoth(11);
        std::vector<std::pair<Cue, std::string>> kinds;
        for (auto& event : turn)
            for (auto& k : DrawnBy(*event)) kinds.push_back(k);
        return kinds;
    };
    const auto first = playback();
    ASSERT_FALSE(first.empty());
    std::vector<engine::Ref<engine::Object>> removed;
    for (const PlaybackDraw::Drawn& d : draw->drawn)
        if (d.destroyOnReplay && d.object) removed.push_back(d.object);
    ASSERT_FALSE(removed.empty()) << "the ping and the blood go with a replay";

    PlaybackShow::clearForReplay();
    PlaybackShow::instantReplay = true;
    const auto replay = playback();
    EXPECT_EQ(replay, first);
    RunFrames(1);
    for (const auto& o : removed) EXPECT_FALSE(o) << "drawn again rather than left from the first playback";
}

// A gun is loaded before the figure that holds it: once the figures are built, every gun hangs from its
// holder's hand, so the shot's flash and tracer start at his muzzle and fly toward his target (a gun left
// unparented drew them at the world's origin).
TEST_F(RecordedEventDrawTest, AShotsFlashAndTracerStartAtTheShootersGun) {
    auto near = [](const Character& c, engine::Vector3 p) {
        engine::Vector3 d = p - c.transform().position();
        d.y = 0;
        return d.magnitude() < 1.0f;
    };
    for (Character* c : {static_cast<Character*>(soldier), static_cast<Character*>(enemy)}) {
        ASSERT_TRUE(c->gear.myGun) << c->gameObject()->name();
        EXPECT_TRUE(near(*c, ShownPoints::muzzlePoint(*c)))
            << c->gameObject()->name() << "'s muzzle is astray";
    }
    RecEventGunshot shot(*soldier, *enemy, 25, "hit");
    DrawnBy(shot);
    TracerBullet* tracer = nullptr;
    const PlaybackDraw::Drawn* flash = nullptr;
    for (const PlaybackDraw::Drawn& d : draw->drawn) {
        if (d.tracer) tracer = d.tracer.get();
        if (d.cue == Cue::MuzzleFlash) flash = &d;
    }
    ASSERT_TRUE(tracer && flash);
    EXPECT_TRUE(near(*soldier, flash->at));
    ASSERT_TRUE(tracer->myLine && tracer->myLine->enabled());
    EXPECT_TRUE(near(*soldier, tracer->myLine->GetPosition(0)));
    engine::Vector3 toEnemy = enemy->transform().position() - soldier->transform().position();
    engine::Vector3 along = tracer->myLine->GetPosition(1) - tracer->myLine->GetPosition(0);
    toEnemy.y = along.y = 0;
    EXPECT_GT(engine::Vector3::Dot(toEnemy.normalized(), along.normalized()), 0.9f)
        << "the tracer flies astray";
    // It flies no further than the body it hit (its head 0.75 lengths short of the target's head), or the
    // first wall before him.
    const float toHead = engine::Vector3::Distance(flash->at, ShownPoints::headPoint(*enemy));
    EXPECT_LE(tracer->distanceToTravel, toHead - 0.75f * tracer->length + 0.01f);
}

// The level's walls and cover come from the grid and have no colliders: a tracer still stops short of
// them, flies over cover lower than its line, and passes penetrable cover and open doors.
TEST_F(PlaybackDrawTest, TracersStopShortOfTheGridsWallsAndHardCover) {
    // Cell (x, z) at world (x, z), the top row at z = 1; the floor's top is at y = -0.5, so a line at
    // y = 0.7 is 1.2 above it.
    AsciiGrid grid({"......t.....", "..p.O.h.#..."});
    struct Case {
        engine::Vector3 from;
        float expectedReach;
    } cases[] = {
        {{0, 0.7f, 0}, 7.5f},  // over penetrable cover, an open door and half cover, into the wall
        {{0, 0.2f, 0}, 5.5f},  // low enough to strike the half cover
        {{0, 0.7f, 1}, 5.5f},  // three-quarter cover rises above the line
        {{0, 1.5f, 0}, TracerBullet::kReach},     // above every cell: the full reach
        {{8.3f, 0.7f, 0}, TracerBullet::kReach},  // a muzzle poking into the wall: its own cell is passed
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GridRay::Reach(c.from, {1, 0, 0}, TracerBullet::kReach), c.expectedReach, 0.11f)
            << c.from.y << "," << c.from.z;

    auto* tracer = dynamic_cast<TracerBullet*>(pools->SpawnPooledObject("tracerBullet"));
    ASSERT_NE(tracer, nullptr);
    tracer->InitializeBullet({0, 0.7f, 0}, {1, 0, 0}, 2, true);
    EXPECT_NEAR(tracer->distanceToTravel, 7.5f - 1.5f, 0.11f);

    // A hit's tracer, above every wall, ends in the body it hit.
    PlaybackShow::Effect& hit = PlaybackShow::add(Cue::Tracer, "tracerBullet", {0, 1.5f, 0});
    hit.direction = {1, 0, 0};
    hit.length = 2;
    hit.reach = 5;
    draw->Draw();
    ASSERT_TRUE(draw->drawn.back().tracer);
    EXPECT_FLOAT_EQ(draw->drawn.back().tracer->distanceToTravel, 5 - 1.5f);
}
