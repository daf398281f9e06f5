// What the battle shows beside its rules, played the ordinary way (a level, its orders, the presentation
// installed): the rings in playback, the bombs going off, the UAV sweep, the calls and tickers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ai/EnemyCharacter.h"
#include "combat/PlayerCharacter.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Object.h"
#include "engine/data/Resources.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/UiRoot.h"
#include "grid/GridManager.h"
#include "mission/Bomb.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/HeadlessBattleFixture.h"
#include "mission/PlaybackShow.h"
#include "mission/RecTurn.h"
#include "platform_sdk/GameService.h"
#include "presentation/hud/HudLayout.h"
#include "presentation/hud/Hud_TacOverlay.h"
#include "presentation/hud/SoldierPortraitBar.h"
#include "presentation/markers/HealthBlocks.h"
#include "shell/PlayerValues.h"
#include "shell/ZiruvOrava.h"
#include "support/BuildDirs.h"
#include "support/RecordingBattleView.h"
#include "support/TempDir.h"

namespace {

using State = GameManager::GameState;
using Kind = engine::AudioLogEntry::Kind;

// Full path of a smoke orders file, given its name without the extension.
std::string Orders(const std::string& name) {
    return std::string(STACKUP_SOURCE_DIR) + "/tests/smoke/" + name + ".orders";
}

// Counts logged plays by the end of the clip name, because the front can vary with the speaker:
// `PC_Granite_Contact` counts for `Contact`. The length is compared first, as the subtraction
// would wrap round for a name shorter than the suffix.
size_t PlaysEndingWith(const std::string& suffix) {
    size_t n = 0;
    for (const engine::AudioLogEntry& e : engine::AudioLog::OfKind(Kind::Play))
        n += e.name.size() >= suffix.size() &&
             e.name.compare(e.name.size() - suffix.size(), suffix.size(), suffix) == 0;
    return n;
}

// Both the cue and the name must match, since one list holds the effects of every cue.
size_t EffectsNamed(PlaybackShow::Cue cue, const std::string& name) {
    return size_t(
        std::count_if(PlaybackShow::effects.begin(), PlaybackShow::effects.end(),
                      [&](const PlaybackShow::Effect& e) { return e.cue == cue && e.name == name; }));
}

// A ring shows when it exists, is enabled and has no inactive object above it. A character without
// a ring counts as not showing one.
bool RingOn(const Character& c) {
    const engine::Component* ring = c.look.myHealthBlocks.get();
    return ring && ring->enabled() && ring->gameObject()->activeInHierarchy();
}

// Opens levels with chosen seeds and orders, if need be with an edited level document. An edit has
// to come before the level is opened, because it works by overriding the resource that is then
// loaded.
class BattleLooksTest : public HeadlessBattleTest {
protected:
    void SetUp() override {
        HeadlessBattleTest::SetUp();
        engine::UiRoot::SetScreenSize(1280, 720);
    }
    void TearDown() override {
        // An edited level left in place would be served to the next test as well.
        engine::Resources::ClearOverrides();
        HeadlessBattleTest::TearDown();
    }

    // Opens `level` with the smoke orders `orders` and runs its set-up frame.
    BattleScript* open(const std::string& level, int difficulty, int seed, const std::string& orders,
                       int turns) {
        // Seeded before the battle is opened, so that the set-up draws from the same sequence on
        // each run.
        engine::Random::SeedBoth(uint32_t(seed));
        BattleScene::Options options;
        options.level = level;
        options.difficulty = difficulty;
        options.ordersPath = Orders(orders);
        options.turns = turns;
        std::string error;
        BattleScript* script = openBattle(options, error);
        EXPECT_TRUE(script) << error;
        return script;
    }

    // The level's document with `edit` applied, served in place of the stored one.
    static void editLevel(const std::string& level, const std::function<void(nlohmann::json&)>& edit) {
        const std::string path = "Levels/" + level + "/level";
        std::optional<nlohmann::json> document = engine::Resources::LoadJson(path);
        // Ends this helper alone. The calling test records the failure but runs on, with the level
        // unedited.
        ASSERT_TRUE(document);
        edit(*document);
        engine::Resources::SetOverride(path, document->dump());
    }
    // The level manager's component in a level document.
    static nlohmann::json* levelManager(nlohmann::json& node) {
        // Searches depth first and returns the first match as a pointer into the document, so
        // writing through it changes the document itself. The object check comes first because
        // `value` works on objects alone. Plain values and trees without a match give null.
        if (node.is_object() && node.value("type", "") == "LevelManager") return &node;
        if (node.is_object() || node.is_array())
            for (nlohmann::json& child : node)
                if (nlohmann::json* found = levelManager(child)) return found;
        return nullptr;
    }

    static GameManager& battle() { return *GameManager::m; }
};

TEST_F(BattleLooksTest, EveryFrameOfALaterPlaybackShowsAllFourSoldiersRings) {
    // Three turns, since the checks start with the second one's playback.
    BattleScript* script = open("Killhouse", 1, 5, "killhouse", 3);
    ASSERT_TRUE(script);
    std::map<int, int> framesChecked;
    for (int frame = 0; frame < 20000 && !script->finished; ++frame) {
        RunFrames(1);
        GameManager* gm = GameManager::m.get();
        if (!gm || gm->state != State::TurnPlayback) continue;
        const RecTurn* turn = gm->recording().CurrentTurn();
        // Playback begins on the frame after the simulation, with the turn-start restore.
        if (!turn || turn->whichTurn < 1 || gm->recording().currentPlaybackTime < 0) continue;
        // Turns count from 0 here, so index 1 is the second turn. The counts at the end make sure
        // that the ring checks ran for both later turns.
        ++framesChecked[turn->whichTurn];
        for (size_t i = 0; i < gm->playerCharacters.size(); ++i)
            ASSERT_TRUE(RingOn(*gm->playerCharacters[i]))
                << "soldier " << i << ", turn " << turn->whichTurn + 1 << " at tick "
                << gm->recording().currentPlaybackTime;
    }
    EXPECT_GT(framesChecked[1], 30) << "the second turn's playback";
    EXPECT_GT(framesChecked[2], 30) << "the third turn's playback";
}

TEST_F(BattleLooksTest, TheBombsGoingOffFlashWhiteThenBlackAndEndTheBattle) {
    // A timer of 0.1 s before the first turn: the bombs go off at its third tick.
    editLevel("Killhouse_Bomb_01", [](nlohmann::json& doc) {
        // The edit is made to the very easy time limit, and the level is opened below with
        // difficulty 1, the setting it applies to.
        nlohmann::json* manager = levelManager(doc);
        ASSERT_TRUE(manager);
        (*manager)["vryEasyBombTimeLimit"] = 0.1;
    });
    BattleScript* script = open("Killhouse_Bomb_01", 1, 7, "killhouse_bomb", 2);
    ASSERT_TRUE(script);
    Hud_TacOverlay* hud = Hud_TacOverlay::tacOverlay.get();
    ASSERT_TRUE(hud);
    // Empties the log, so the sound counted below belongs to the explosion and not to the level's
    // opening.
    engine::AudioLog::Clear();
    for (int frame = 0; frame < 20000 && battle().state != State::BombFailure; ++frame) RunFrames(1);
    ASSERT_EQ(battle().state, State::BombFailure);
    EXPECT_EQ(battle().recording().CurrentTurn()->totalFramesRecorded, 4) << "stopped after tick 2";
    for (const auto& pc : battle().playerCharacters) {
        EXPECT_FALSE(RingOn(*pc)) << pc->gameObject()->name();
        EXPECT_FALSE(pc->look.myName && pc->look.myName->isActive) << pc->gameObject()->name();
    }
    EXPECT_TRUE(hud->whiteFlashShown);
    // One step of a one-second fade at 60 frames a second is about 0.017, just under the limit.
    EXPECT_LT(hud->whiteFlashColor.a, 0.02f) << "its first step ran in the frame the bombs went off";

    // The fade runs on the real-time clock: a second to white, a second held, a second to black.
    struct Sample {
        float seconds, alpha, brightness;
    };
    std::vector<Sample> samples;
    // Starts at one frame, not zero, because the fade's first step has already run in the frame
    // that ended the loop above.
    float seconds = 1.0f / 60;
    // 400 frames are more than six seconds, about twice the fade's length, so a fade that hangs is
    // noticed by the state check below.
    for (int frame = 0; frame < 400 && battle().state == State::BombFailure; ++frame) {
        RunFrames(1);
        seconds += 1.0f / 60;
        samples.push_back({seconds, hud->whiteFlashColor.a, hud->whiteFlashColor.r});
    }
    EXPECT_NE(battle().state, State::BombFailure) << "the fade ends";
    // Gives the last sample not later than `t`, relying on the samples being in time order, and
    // the first sample if `t` is earlier than all of them. There must be at least one sample.
    auto at = [&](float t) {
        Sample best = samples.front();
        for (const Sample& s : samples)
            if (s.seconds <= t) best = s;
        return best;
    };
    EXPECT_NEAR(at(0.5f).alpha, 0.5f, 0.05f);
    EXPECT_GE(at(1.02f).alpha, 0.97f) << "white by the end of the first second";
    EXPECT_FLOAT_EQ(at(1.98f).alpha, 1);
    EXPECT_FLOAT_EQ(at(1.98f).brightness, 1) << "still white at 2 s";
    // Halfway through the third second the brightness is halfway from 1 down to 0. The alpha stays
    // at 1 meanwhile, so the flash turns black without letting the scene through.
    EXPECT_NEAR(at(2.5f).brightness, 0.5f, 0.04f);
    EXPECT_FLOAT_EQ(samples.back().brightness, 0) << "black by the end of the third";
    EXPECT_LT(samples.back().seconds, 3.1f);
    EXPECT_EQ(PlaysEndingWith("Bomb_Defusal_FX"), 1u);
    // Goes on for up to ten seconds, as the mission is over some time after the fade and not with
    // it.
    for (int frame = 0; frame < 600 && !battle().missionOver; ++frame) RunFrames(1);
    EXPECT_TRUE(battle().missionOver) << "the game-over screen follows";
    EXPECT_EQ(battle().state, State::GameOver);
    EXPECT_FLOAT_EQ(hud->whiteFlashColor.a, 1) << "the screen stays black under the end";
    // Counted again, because the sound could be played a second time on the way to the game-over
    // state.
    EXPECT_EQ(PlaysEndingWith("Bomb_Defusal_FX"), 1u) << "once";
}

// An extraction won: over the last 0.3 s of its playback the rings, the camera button and the squad's tabs
// give the close-up the screen; the camera button comes back once it ends.
TEST_F(BattleLooksTest, TheLastMomentsOfAnExtractionWinClearTheScreenForItsCloseUp) {
    // Killhouse as an extraction on very easy, seed 1: three walk out through the north-west yard.
    TempDir dir;
    // The first turn gives no moves, the second sends the three soldiers to cells with 14 as their
    // second number, and the third moves each of them one cell further, to 15.
    const std::string orders = dir.Write("out.orders",
                                         "turn\nturn\n1 move 1,14\n2 move 2,14\n3 move 0,14\n"
                                         "turn\n1 move 1,15\n2 move 2,15\n3 move 0,15\n")
                                   .string();
    // Set up by hand because open() takes its orders from the smoke folder and sets no game mode.
    engine::Random::SeedBoth(1);
    BattleScene::Options options;
    options.level = "Killhouse";
    options.mode = int32_t(GameManager::GameMode::Extraction);
    options.difficulty = 1;
    options.ordersPath = orders;
    options.turns = 6;
    std::string error;
    BattleScript* script = openBattle(options, error);
    ASSERT_TRUE(script) << error;
    HudLayout* layout = Hud_TacOverlay::tacOverlay->layout();
    auto* bar = Hud_TacOverlay::tacOverlay->gameObject()->GetComponent<SoldierPortraitBar>();
    ASSERT_TRUE(layout && layout->cameraButton && bar && bar->squadTabHolder);
    int endingFrames = 0;
    bool endingOver = false;
    for (int frame = 0; frame < 20000 && !script->finished; ++frame) {
        RunFrames(1);
        GameManager* gm = GameManager::m.get();
        // The manager is fetched again and checked in each frame, since it may be gone while the
        // script still runs.
        if (!gm || !gm->wonByExtraction) continue;
        // The slowdown flag marks the closing moments of the playback, and the conditions below
        // must hold in each of its frames.
        if (gm->state == State::TurnPlayback && gm->turnSlowdownStarted) {
            ++endingFrames;
            for (const auto& pc : gm->playerCharacters) EXPECT_FALSE(RingOn(*pc)) << pc->gameObject()->name();
            EXPECT_FALSE(layout->cameraButton->activeSelf());
            EXPECT_FALSE(bar->squadTabHolder->activeSelf());
        } else if (endingFrames > 0 && !endingOver) {
            // Reached once, in the first frame after the slowed ending, which is the moment when
            // the button must be back.
            endingOver = true;
            EXPECT_TRUE(layout->cameraButton->activeSelf()) << "the camera button comes back";
            EXPECT_FALSE(bar->squadTabHolder->activeSelf()) << "the tabs stay gone";
        }
    }
    // Without these two, a battle that was not won by extraction would pass with nothing checked.
    EXPECT_GT(endingFrames, 3);
    EXPECT_TRUE(endingOver);
}

TEST_F(BattleLooksTest, AWonMissionReportsTheKillsLeaderboardOnce) {
    // Reports are kept outside the battle, so those of earlier tests have to go before the count
    // of one means anything.
    GameService::ResetForTests();
    BattleScript* script = open("Killhouse", 5, 5, "killhouse", 4);
    ASSERT_TRUE(script);
    runToEnd(*script);
    ASSERT_TRUE(GameManager::m && battle().missionOver);
    ASSERT_TRUE(battle().hasWon());
    std::vector<GameService::Report> kills;
    for (const GameService::Report& r : GameService::reports())
        if (r.id == "grp.vykkills") kills.push_back(r);
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_TRUE(kills[0].score);
    // The report carries the stored total, not a count made by the test. The check for more than 0
    // below keeps two untouched zeros from agreeing.
    EXPECT_FLOAT_EQ(kills[0].value, float(ZiruvOrava::GetInt("Achievement_EnemiesKilled", 0)));
    EXPECT_GT(kills[0].value, 0);
}

class SmallLooksTest : public BattleLooksTest {
protected:
    void SetUp() override {
        BattleLooksTest::SetUp();
        // Installed after the base set-up so that it takes the place of the view there. It records
        // the calls made to the view, which the sweep case reads to follow the camera.
        BattleView::Install(std::make_unique<RecordingView<ScreenBattleView>>());
        engine::AudioLog::Clear();
    }
    void TearDown() override {
        // Both flags are static and would carry over into the next test, also when a case stops
        // early.
        GameManager::useUav = false;
        PlayerValues::tutorialMode = false;
        BattleLooksTest::TearDown();
    }
};

TEST_F(SmallLooksTest, TheLooksOfTheSweepTheCallsAndTheBlasts) {
    struct Case {
        // Names the case in failure messages. Each case opens its own battle, and the loop at the
        // end rebuilds the fixture's state after each one.
        const char* what;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"a UAV sweep over a bomb mission",
         [&] {
             // Must be set before the level opens, as the battle has to be in the sweep state
             // straight after its set-up frame.
             GameManager::useUav = true;
             ASSERT_TRUE(open("Killhouse_Bomb_01", 3, 7, "killhouse_bomb", 1));
             ASSERT_EQ(battle().state, State::UavReveal);
             engine::Object* blob = engine::Object::Find("uavBlob");
             ASSERT_TRUE(blob);
             const GridManager* grid = GridManager::current();
             const float cellsWide = float(grid->grid().cellsWide), cellsLong = float(grid->grid().cellsLong);
             EXPECT_NEAR(blob->transform().position().x, -5, 0.1f)
                 << "from x -5 (the set-up frame's step on)";
             EXPECT_FLOAT_EQ(blob->transform().localScale().z, cellsLong);
             EXPECT_FLOAT_EQ(blob->transform().localScale().x, 0.2f);
             // The camera goes to each find, unless it jumped less than 0.1 s before.
             auto jumps = [] {
                 // `rfind` with position 0 tests for a name that begins with `centerOver`,
                 // whatever cell follows.
                 size_t n = 0;
                 for (const RecordedViewCalls::Call& c : *RecordedViewCalls::calls)
                     n += c.name.rfind("centerOver", 0) == 0;
                 return n;
             };
             Bomb* firstFound = nullptr;
             bool firstBombCentred = false, firstBombMayJump = false;
             size_t reveals = 0;
             // The marker starts from x -5, and a last jump of -1 means that the camera has not
             // jumped yet.
             float lastX = -5, lastJump = -1;
             for (int frame = 0; frame < 2000 && battle().state == State::UavReveal; ++frame) {
                 // Enemies first, then bombs, in one list. The loops after the frame walk both
                 // groups in the same order with one running index, so a change to one place must
                 // be made in the other too.
                 std::vector<bool> hidden;
                 for (const auto& e : battle().enemyCharacters) hidden.push_back(e->look.isHidden);
                 for (const auto& b : battle().bombs) hidden.push_back(b->isHidden);
                 const size_t callsBefore = RecordedViewCalls::calls->size(), jumpsBefore = jumps();
                 // The clock moves on inside the frame, so a find made there carries the current
                 // time plus one step.
                 const float now = engine::Time::time() + engine::Time::deltaTime();
                 RunFrames(1);
                 size_t i = 0;
                 for (const auto& e : battle().enemyCharacters) reveals += hidden[i++] && !e->look.isHidden;
                 for (const auto& b : battle().bombs) {
                     // The index is advanced in the first operand, so it moves on for each bomb,
                     // also for those that are skipped. A bomb counts as found when it was hidden
                     // before the frame and is not hidden after it.
                     if (!hidden[i++] || b->isHidden) continue;
                     ++reveals;
                     if (firstFound) continue;
                     firstFound = b.get();
                     GridCell* cell = b->myGridCells.front();
                     const std::string centre = "centerOver " + std::to_string(cell->xCoordinate) + "," +
                                                std::to_string(cell->zCoordinate);
                     const auto& calls = *RecordedViewCalls::calls;
                     // Looks just at the calls added during this frame; an earlier jump to the
                     // same cell doesn't count.
                     firstBombCentred =
                         std::any_of(calls.begin() + long(callsBefore), calls.end(),
                                     [&](const RecordedViewCalls::Call& c) { return c.name == centre; });
                     // An enemy found first in the same frame may have taken the jump.
                     const bool otherJump =
                         std::any_of(calls.begin() + long(callsBefore), calls.end(),
                                     [&](const RecordedViewCalls::Call& c) {
                                         return c.name.rfind("centerOver", 0) == 0 && c.name != centre;
                                     });
                     // The bomb may take the camera if nothing else did in this frame and the last
                     // jump is more than 0.1 s past. After a jump at 2.00 s, a bomb found at 2.05
                     // s gets none, while one found at 2.15 s does.
                     firstBombMayJump = !otherJump && (lastJump < 0 || now - lastJump > 0.1f);
                 }
                 // Updated after the bomb check, which has to compare with the jump before this
                 // frame.
                 if (jumps() > jumpsBefore) lastJump = now;
                 // The marker is removed when the sweep ends, so the last frame may have none to
                 // look at.
                 if (engine::Object* still = engine::Object::Find("uavBlob")) {
                     EXPECT_GE(still->transform().position().x, lastX) << "it sweeps along x";
                     lastX = still->transform().position().x;
                 }
             }
             EXPECT_NE(battle().state, State::UavReveal) << "the door selection follows";
             EXPECT_GE(battle().uavBlobX, cellsWide + 1) << "the sweep runs to the far side";
             EXPECT_EQ(engine::Object::Find("uavBlob"), nullptr) << "and its marker goes";
             EXPECT_GT(reveals, 1u);
             EXPECT_EQ(PlaysEndingWith("UAVDude"), reveals) << "a beep for each find";
             EXPECT_EQ(EffectsNamed(PlaybackShow::Cue::Particle, "uavMan"), reveals) << "and a flash";
             ASSERT_TRUE(firstFound);
             // Compared for equality, so it also fails when the camera jumps although the bomb
             // came too soon after another find.
             EXPECT_EQ(firstBombCentred, firstBombMayJump) << "the camera goes to the first bomb found";
             EXPECT_EQ(PlaysEndingWith("Contact"), 0u) << "no call outside playback";
         }},
        {"a bomb shown in playback",
         [&] {
             BattleScript* script = open("Killhouse_Bomb_01", 3, 7, "killhouse_bomb", 2);
             ASSERT_TRUE(script);
             size_t bombsShown = 0;
             for (int frame = 0; frame < 20000 && !script->finished; ++frame) {
                 // The same paired snapshot as in the sweep: enemies, then bombs, read back below
                 // with one index.
                 std::vector<bool> hidden;
                 for (const auto& e : battle().enemyCharacters) hidden.push_back(e->look.isHidden);
                 for (const auto& b : battle().bombs) hidden.push_back(b->isHidden);
                 const size_t callsBefore = PlaysEndingWith("Contact");
                 // Frames of playback from start to end (the breach cutscene's reveals are not playback's).
                 const bool playing = battle().state == State::TurnPlayback;
                 RunFrames(1);
                 // Leaves out the frames in which playback begins or ends, because a reveal there
                 // might not belong to playback. The manager is checked first, since the frame may
                 // have removed it.
                 if (!playing || !GameManager::m || battle().state != State::TurnPlayback) continue;
                 size_t i = 0, shown = 0;
                 for (const auto& e : battle().enemyCharacters) shown += hidden[i++] && !e->look.isHidden;
                 for (const auto& b : battle().bombs) {
                     // Kept in a variable because it feeds two counts while the index may advance
                     // just once.
                     const bool found = hidden[i++] && !b->isHidden;
                     shown += found;
                     bombsShown += found;
                 }
                 // Compares the calls added in this one frame, so a call that comes late or twice
                 // fails here even if the totals agree in the end.
                 EXPECT_EQ(PlaysEndingWith("Contact") - callsBefore, shown) << "one call for each find";
             }
             EXPECT_GE(bombsShown, 1u) << "the squad's sprint finds the corridor's bomb";
             for (const engine::AudioLogEntry& e : engine::AudioLog::OfKind(Kind::Play))
                 if (e.name.find("Contact") != std::string::npos) {
                     EXPECT_EQ(e.name, "PC_Granite_Contact");
                 }
         }},
        {"the tutorial's stack-up",
         [&] {
             // Set before the level opens, because the line is looked for right after opening,
             // with no further frames run.
             PlayerValues::tutorialMode = true;
             ASSERT_TRUE(open("Killhouse", 2, 5, "killhouse", 1));
             std::vector<engine::AudioLogEntry> lines;
             for (const engine::AudioLogEntry& e : engine::AudioLog::OfKind(Kind::Play))
                 if (e.name.find("Stackup") != std::string::npos) lines.push_back(e);
             ASSERT_EQ(lines.size(), 1u);
             EXPECT_EQ(lines[0].name, "PC_Granite_Stackup");
             EXPECT_FLOAT_EQ(lines[0].value, 0.7f);
             EXPECT_FLOAT_EQ(lines[0].delay, 0.5f);
         }},
        {"a charge blast's inner kill",
         [&] {
             // The west door taken by a charge, whose blast reaches the room's enemies.
             editLevel("Killhouse", [](nlohmann::json& doc) {
                 nlohmann::json* manager = levelManager(doc);
                 ASSERT_TRUE(manager);
                 (*manager)["insertionPoints"][0]["entryType"] = "Charge";
             });
             BattleScript* script = open("Killhouse", 5, 5, "killhouse", 1);
             ASSERT_TRUE(script);
             std::map<EnemyCharacter*, int> healthBefore;
             // Stops at the playback or the cutscene, whichever comes first; by then the blast has
             // been worked out and its tickers are in the effects list.
             for (int frame = 0; frame < 20000 && battle().state != State::TurnPlayback &&
                                 battle().state != State::ZedezuingCutscene;
                  ++frame) {
                 for (const auto& e : battle().enemyCharacters) healthBefore[e.get()] = e->life.health;
                 RunFrames(1);
             }
             std::vector<int32_t> crits;
             // The ticker cue is shared with other numbers, so the name `crit` picks out those of
             // the inner kills.
             for (const PlaybackShow::Effect& e : PlaybackShow::effects)
                 if (e.cue == PlaybackShow::Cue::Ticker && e.name == "crit") crits.push_back(e.amount);
             ASSERT_FALSE(crits.empty()) << "the inner kills show their number";
             for (int32_t amount : crits) {
                 // Each number must lie between 300 and 1100, whichever enemy it belongs to.
                 EXPECT_GE(amount, 300);
                 EXPECT_LE(amount, 550 * 2);
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.run();
        // A fatal assertion inside a case returns from its lambda alone, so the loop has to stop
        // here itself. TearDown still clears the two flags.
        if (HasFatalFailure()) return;
        // Does the work of a fresh set-up for the next case. The reset comes first, and the types,
        // screen size and recording view are put back after it, so that it can't undo them.
        engine::ResetRegistry::ResetAll();
        registerTypes();
        engine::UiRoot::SetScreenSize(1280, 720);
        BattleView::Install(std::make_unique<RecordingView<ScreenBattleView>>());
        // Sounds and effects are counted from zero in each case, so those of the case before must
        // go.
        engine::AudioLog::Clear();
        PlaybackShow::clear();
        GameManager::useUav = false;
        PlayerValues::tutorialMode = false;
    }
}

}  // namespace
