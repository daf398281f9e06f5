/*
 * Plays a recorded turn again through the battle's instant replay and checks what the replay
 * changes and what it must put back. The fixture first simulates and plays one turn, so a finished
 * recording exists before any test asks for a replay. Each test then sets the battle state by
 * hand, requests the replay and, where it is granted, steps playback frame by frame to its end.
 * The state, the HUD flags and the soldier's position show whether the battle returned to where it
 * was.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TurnFixture.h"
#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "presentation/hud/Hud_TacOverlay.h"
#include "shell/PoolManager.h"
#include "shell/PooledObject.h"
#include "support/AsciiGrid.h"

namespace {

// A soldier who walks three cells east in a recorded turn, played back to its end.
class InstantReplayTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        map = std::make_unique<AsciiGrid>(std::vector<std::string>{"#######", "#1...2#", "#######"});
        hud = make<Hud_TacOverlay>("HUD");
        s = &squaddie(grid().marker('1'));
        foe(grid().marker('2'));
        // Each call moves the soldier 0.02 east, so the three units he covers take 150 calls.
        s->assignController(std::make_unique<ScriptedAI>([this](int) {
            engine::Vector3 p = s->gameObject()->transform().position();
            s->gameObject()->transform().setPosition({p.x + 0.02f, p.y, p.z});
        }));
        // A replay is refused during the first turn, so the flag is cleared before the turn is
        // simulated.
        battle().isFirstTurn = false;
        simulate();
        // The start is worked back from where the simulation left him, and must be read before
        // playback moves him again.
        startX = s->gameObject()->transform().position().x - 3.0f;
        playToEnd();
    }
    // Steps time and playback together until the state leaves playback, for the first showing and
    // for replays alike. The limit of 2000 frames turns a playback that never ends into a failed
    // check instead of a hang.
    int playToEnd() {
        int frames = 0;
        while (battle().state == GameManager::GameState::TurnPlayback && frames < 2000) {
            engine::Time::BeginFrame();
            battle().turnPlayback();
            ++frames;
        }
        return frames;
    }

    std::unique_ptr<AsciiGrid> map;
    AsciiGrid& grid() { return *map; }
    Hud_TacOverlay* hud = nullptr;
    PlayerCharacter* s = nullptr;
    float startX = 0;
};

TEST_F(InstantReplayTest, AReplayPlaysTheLastTurnAgainFromItsStartAndReturnsToPlanning) {
    battle().state = GameManager::GameState::ChoosingForTactic;
    battle().instantReplay();
    EXPECT_EQ(battle().state, GameManager::GameState::TurnPlayback);
    EXPECT_TRUE(battle().doingInstantReplay);
    EXPECT_EQ(battle().recording().currentPlaybackTime, -1) << "playback restores the turn's start first";
    EXPECT_FALSE(hud->replayButtonShown);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

    // Playback begins at -1, so two frames only restore the start and barely move him; the margin
    // of 0.1 allows for five steps of 0.02.
    engine::Time::BeginFrame();
    battle().turnPlayback();
    engine::Time::BeginFrame();
    battle().turnPlayback();
    EXPECT_LT(s->gameObject()->transform().position().x, startX + 0.1f) << "shown back near the start";
    // More than 100 further frames show that the turn is really played through and not jumped to
    // its end.
    EXPECT_GT(playToEnd(), 100);
    EXPECT_NEAR(s->gameObject()->transform().position().x, startX + 3.0f, 1e-4);
    EXPECT_FALSE(battle().doingInstantReplay);
    EXPECT_EQ(battle().state, GameManager::GameState::ChoosingForTactic);
    EXPECT_TRUE(hud->replayButtonShown);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0001f);
    EXPECT_EQ(battle().currentTurn, 2) << "a replay is no new turn: still the second";
}

// A replay starts with no ticking pooled object: those go back to their pools, and every copy is off until
// the playback's end, when the ones still in play (a name label) show again.
TEST_F(InstantReplayTest, AReplayStartsWithNoTickingPooledObject) {
    engine::Object* poolsObject = engine::Object::Create("Pools");
    auto* pools = poolsObject->AddComponent<PoolManager>();
    PoolManager::p = pools;
    // Copies hang under the pools object and are marked in play by hand, as no pool hands them out
    // here.
    auto copy = [&](const char* name) {
        PooledObject* pooled = engine::Object::Create(name, poolsObject)->AddComponent<PooledObject>();
        pooled->inPlay = true;
        return pooled;
    };
    PooledObject* tracer = copy("tracer");
    PooledObject* label = copy("label");
    // Only the tracer is registered as ticking; the label is in play without ticking, which is
    // what gives the two different fates.
    pools->tickingObjects.emplace_back(tracer);

    battle().state = GameManager::GameState::ChoosingForTactic;
    battle().instantReplay();
    EXPECT_TRUE(pools->tickingObjects.empty());
    EXPECT_FALSE(tracer->inPlay);
    // The copies are switched off one by one, not through their parent, which has to stay active.
    EXPECT_TRUE(poolsObject->activeSelf());
    EXPECT_FALSE(tracer->gameObject()->activeSelf());
    EXPECT_FALSE(label->gameObject()->activeSelf());
    playToEnd();
    EXPECT_FALSE(battle().doingInstantReplay);
    // The label was still in play and is switched on again, while the tracer had gone back to its
    // pool and stays off.
    EXPECT_TRUE(label->gameObject()->activeSelf());
    EXPECT_FALSE(tracer->gameObject()->activeSelf());
}

TEST_F(InstantReplayTest, TheFirstTurnAndOtherStatesRefuseAReplay) {
    battle().state = GameManager::GameState::SelectingSoldier;
    battle().instantReplay();
    EXPECT_FALSE(battle().doingInstantReplay);
    // The state is now one that permits a replay, so the first-turn flag alone must cause this
    // refusal.
    battle().state = GameManager::GameState::ChoosingForTactic;
    battle().isFirstTurn = true;
    battle().instantReplay();
    EXPECT_FALSE(battle().doingInstantReplay);
}

TEST_F(InstantReplayTest, AfterTheMissionsEndOnlyThePopupReplaysAndTheEndStays) {
    battle().enemyCharacters[0]->life.myCondition = Character::condition::dead;  // the hunt is won
    battle().missionOver = true;
    battle().state = GameManager::GameState::GameOver;
    battle().instantReplay();
    EXPECT_FALSE(battle().doingInstantReplay) << "without the popup the replay only stops the action";
    EXPECT_TRUE(battle().allActionOver);

    // With the popup showing, the same call in the same state is granted, and it takes the popup
    // down before playing.
    hud->postActionPopupShown = hud->missionCompleteShown = true;
    battle().instantReplay();
    EXPECT_TRUE(battle().doingInstantReplay);
    EXPECT_FALSE(hud->postActionPopupShown);
    playToEnd();
    // The end of playback has to lead back to the finished mission here, not to planning as in an
    // ordinary replay.
    EXPECT_EQ(battle().state, GameManager::GameState::GameOver);
    EXPECT_FALSE(hud->replayButtonShown) << "no planning comes back after the end";
}

}  // namespace
