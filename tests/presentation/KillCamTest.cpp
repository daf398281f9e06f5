#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "BattleCameraFixture.h"
#include "ai/EnemyCharacter.h"
#include "campaign/AfterActionReport.h"
#include "combat/PlayerCharacter.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "mission/PlaybackShow.h"
#include "platform_sdk/Hublane.h"
#include "presentation/hud/Hud_TacOverlay.h"
#include "support/BuildDirs.h"
#include "support/HublaneBridge.h"

namespace {

using Mode = ActionCamera::ActionCamMode;
using D = Character::damageType;

// Killhouse on very hard, played by the smoke orders: the squad's ambush kills the last enemy in the
// second turn, which the kill camera shows before the mission's end.
class KillCamTest : public BattleCameraTest {
protected:
    void SetUp() override {
        BattleCameraTest::SetUp();
        script_ = &open();
    }
    BattleScript* script_ = nullptr;
};

// Whether the kill camera frames a point of the victim: it projects inside its view, in front of it, and no
// wall or shut door of the level (they are the grid's cells) stands between the lens and it.
testing::AssertionResult Frames(const ActionCamera& cam, engine::Vector3 head) {
    const engine::Camera* lens = cam.camera();
    const engine::Vector3 eye = lens->transform().position();
    const engine::Vector3 v = lens->WorldToViewportPoint(head);
    if (v.z <= 0 || v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1)
        return testing::AssertionFailure() << "out of view at " << v.x << "," << v.y << "," << v.z;
    GridManager* grid = GridManager::current();
    const float floorTop = grid->grid().firstCellPosition.y;
    const GridCell* eyeCell = grid->closestCell(eye);
    const GridCell* headCell = grid->closestCell(head);
    // A point inside cover or a wall is hidden whatever the camera does.
    if (headCell && !headCell->isPassable() && headCell->height >= 1.0f &&
        head.y < floorTop + headCell->height)
        return testing::AssertionFailure()
               << "it lies inside the cover at " << headCell->xCoordinate << "," << headCell->zCoordinate;
    for (float t = 0; t <= 1; t += 0.01f) {
        const engine::Vector3 p = eye + (head - eye) * t;
        const GridCell* cell = grid->closestCell(p);
        if (!cell || cell == headCell || p.y >= floorTop + cell->height) continue;
        const bool wall = cell->isDoor() ? cell->isDoorClosed() : !cell->isPassable() && cell->height >= 1.0f;
        if (wall)
            return testing::AssertionFailure()
                   << (cell == eyeCell ? "the camera stands in" : "the view crosses") << " the wall at "
                   << cell->xCoordinate << "," << cell->zCoordinate;
    }
    return testing::AssertionSuccess();
}

TEST_F(KillCamTest, TheDecidingDeathIsShownCloseUpThenTheMissionEndsWithItsStarsAndReplayButtons) {
    ASSERT_TRUE(runUntil([] { return killCam().actionCamMode != Mode::Idle; }, 40000))
        << "the last enemy's death reached no kill camera";
    const Mode mode = killCam().actionCamMode;
    EXPECT_TRUE(mode == Mode::Gunshot || mode == Mode::Grenade) << int(mode);
    EXPECT_TRUE(killCam().camera()->isActiveAndEnabled());
    EXPECT_FALSE(camera().ownCamera()->enabled());
    EXPECT_EQ(camera().ActiveCamera(), killCam().camera());
    EXPECT_TRUE(killCam().tweening) << "the intro holds the battle";
    EXPECT_TRUE(battle().gameCamera->actionCamTweening);
    EXPECT_TRUE(killCam().victim && killCam().victim->isEnemy());
    EXPECT_EQ(camera().state, GameCamera::CameraState::TransToOver) << "the tactical view glides meanwhile";
    RunFrames(2);
    EXPECT_FALSE(killCam().tweening);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // The victim's head at once; his body as he falls and the camera closes in, all through the shot.
    const Character& victim = *killCam().victim;
    ASSERT_TRUE(victim.look.headCenter && victim.look.torsoCenter);
    EXPECT_TRUE(Frames(killCam(), victim.look.headCenter->transform().position()));
    EXPECT_FALSE(Hud_TacOverlay::tacOverlay->replayButtonShown) << "the replay waits for the end of the shot";
    for (int f = 0; f < 240 && killCam().camera()->enabled(); f += 20) {
        EXPECT_TRUE(Frames(killCam(), victim.look.torsoCenter->transform().position())) << "frame " << f;
        RunFrames(20);
    }

    // Five seconds of real time on, the tactical camera is back and the end plays.
    runSeconds(0.5f);
    EXPECT_TRUE(killCam().camera()->enabled());
    ASSERT_TRUE(runUntil([] { return killCam().actionCamMode == Mode::Idle; }, 120));
    EXPECT_FALSE(killCam().camera()->enabled());
    EXPECT_TRUE(camera().ownCamera()->enabled());
    EXPECT_TRUE(killCam().tweening) << "the finished kill camera keeps the battle held";
    EXPECT_FALSE(battle().allActionOver);
    EXPECT_EQ(battle().state, State::GameOver);
    // The end tells the platform it was reached, and the win sent its figures, once each.
    int reached = 0, completed = 0;
    for (const Hublane::TypedEvent& e : Hublane::typedEvents()) completed += e.name == "Mission Complete";
    for (const Hublane::PlatformEditor::LoggedEvent& e : EditorBridge().loggedEvents()) {
        if (e.type != "onboarding.complete") continue;
        ++reached;
        EXPECT_EQ(std::tie(e.int1, e.int2, e.int3, e.string1, e.string2, e.string3),
                  std::make_tuple(0, 0, 0, std::string(), std::string(), std::string()));
    }
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(completed, 1);
    Hud_TacOverlay* hud = Hud_TacOverlay::tacOverlay.get();
    EXPECT_TRUE(hud->missionCompleteShown && hud->postActionPopupShown);
    // The replay buttons wait for the stars.
    RunFrames(1);
    auto shown = [&](const char* name) {
        engine::Object* o = hud->gameObject()->FindDescendant(name);
        return o && o->activeInHierarchy();
    };
    EXPECT_FALSE(shown("ReplayButton"));
    for (const char* w : {"CommandPanel", "UndoButton", "ZedezuButton"}) EXPECT_FALSE(shown(w)) << w;

    ASSERT_TRUE(runUntil([] { return killCam().endSequenceDone; }, 3000));
    EXPECT_EQ(killCam().starsPopped, AfterActionReport::eStarsRecieved);
    for (int i = 0; i < ActionCamera::kStarCount; ++i)
        EXPECT_EQ(killCam().starShown[size_t(i)], i < AfterActionReport::eStarsRecieved) << i;
    EXPECT_TRUE(hud->replayButtonShown);
    RunFrames(1);
    EXPECT_TRUE(shown("ReplayButton"));
    EXPECT_TRUE(hud->replayUploadShown) << "the battle holds a recording";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.001f);

    // Replaying the finished mission plays the shot and, five seconds after it, the whole end again.
    killCam().endSequenceDone = false;
    hud->replayButtonShown = false;
    battle().instantReplay();
    EXPECT_EQ(battle().state, State::TurnPlayback);
    ASSERT_TRUE(runUntil([] { return killCam().actionCamMode != Mode::Idle; }, 40000));
    EXPECT_EQ(killCam().tickingTime, 0);
    ASSERT_TRUE(runUntil([] { return killCam().endSequenceDone; }, 40000));
    EXPECT_TRUE(hud->replayButtonShown);
}

TEST_F(KillCamTest, TheDamageTypeChoosesTheShot) {
    script_->setEnabled(false);
    PlayerCharacter& soldier = *battle().playerCharacters[0];
    EnemyCharacter& enemy = *battle().enemyCharacters[0];
    struct Case {
        D type;
        Mode mode;
        float fov;
    };
    const Case cases[] = {{D::bullet, Mode::Gunshot, 60},  {D::shotgun, Mode::Gunshot, 60},
                          {D::grenade, Mode::Grenade, 90}, {D::zedezu, Mode::Grenade, 90},
                          {D::sniper, Mode::Sniper, 60},   {D::slash, Mode::Idle, 0}};
    for (const Case& c : cases) {
        killCam().actionCamMode = Mode::Idle;
        killCam().tweening = false;
        killCam().Init(DeathAction(c.type, &soldier, enemy, enemy.gameObject()->transform().position(), 0));
        EXPECT_EQ(killCam().actionCamMode, c.mode) << int(c.type);
        EXPECT_EQ(killCam().tweening, c.mode != Mode::Idle) << "a slash death shows no shot";
        RunFrames(2);
        if (c.mode != Mode::Idle) {
            EXPECT_EQ(killCam().endFov, c.fov) << int(c.type);
            EXPECT_FLOAT_EQ(killCam().camera()->fieldOfView, c.fov) << int(c.type);
        }
    }
}

// Every soldier killing every enemy, and every enemy killing the first soldier, wherever they stand (through
// walls too): the shot over the killer's shoulder keeps the victim's body in view with no wall in between.
TEST_F(KillCamTest, TheGunshotShotFramesTheVictimWhoeverKillsWhom) {
    script_->setEnabled(false);
    std::vector<std::pair<Character*, Character*>> kills;
    for (auto& pc : battle().playerCharacters)
        for (auto& e : battle().enemyCharacters)
            if (pc && e && !e->life.isPooled) kills.emplace_back(pc.get(), e.get());
    for (auto& e : battle().enemyCharacters)
        if (e && !e->life.isPooled) kills.emplace_back(e.get(), battle().playerCharacters[0].get());
    ASSERT_GT(kills.size(), 8u);
    for (auto [by, dead] : kills) {
        killCam().actionCamMode = Mode::Idle;
        killCam().Init(DeathAction(D::bullet, by, *dead, {0, 0, 0}, 0));
        RunFrames(2);
        EXPECT_TRUE(Frames(killCam(), dead->look.torsoCenter->transform().position()))
            << by->gameObject()->name() << " kills " << dead->gameObject()->name();
    }
}

// The first mission's hunt ends with a kill beside cover: the body falls where the kill camera can see it,
// not into the crate behind him.
TEST_F(BattleCameraTest, TheHuntsLastKillLiesInViewOfTheKillCamera) {
    engine::Random::SeedBoth(5);
    BattleScene::Options options;
    options.level = "Killhouse_Hunt_01";
    options.difficulty = 1;
    options.ordersPath = std::string(STACKUP_SOURCE_DIR) + "/tests/smoke/Killhouse_Hunt_01.orders";
    std::string error;
    ASSERT_TRUE(openBattle(options, error)) << error;
    ASSERT_TRUE(runUntil([] { return killCam().actionCamMode != Mode::Idle; }, 80000)) << "no kill camera";
    const Character& victim = *killCam().victim;
    ASSERT_TRUE(victim.look.torsoCenter);
    for (int f = 0; f < 240 && killCam().camera()->enabled(); f += 20) {
        EXPECT_TRUE(Frames(killCam(), victim.look.torsoCenter->transform().position())) << "frame " << f;
        RunFrames(20);
    }
}

TEST_F(KillCamTest, ASecondDeathDuringAShotOnlyRestartsTheApproach) {
    script_->setEnabled(false);
    PlayerCharacter& soldier = *battle().playerCharacters[0];
    EnemyCharacter& enemy = *battle().enemyCharacters[0];
    EnemyCharacter& other = *battle().enemyCharacters[1];
    killCam().Init(DeathAction(D::bullet, &soldier, enemy, {0, 0, 0}, 0));
    runSeconds(0.5f);
    const float started = killCam().funCamStartTime;
    killCam().Init(DeathAction(D::grenade, &soldier, other, {0, 0, 0}, 0));
    EXPECT_EQ(killCam().actionCamMode, Mode::Gunshot);
    EXPECT_EQ(killCam().victim.get(), &enemy);
    EXPECT_GT(killCam().funCamStartTime, started);
}

TEST_F(KillCamTest, WithoutStarsTheEndShowsNoneAndThenTheReplayButtons) {
    script_->setEnabled(false);
    AfterActionReport::eStarsRecieved = 0;
    killCam().StartEndMission();
    runSeconds(0.3f);
    EXPECT_FALSE(killCam().endSequenceDone) << "it waits 0.4 s first";
    runSeconds(0.2f);
    EXPECT_TRUE(killCam().endSequenceDone);
    EXPECT_EQ(killCam().starsPopped, 0);
    EXPECT_TRUE(Hud_TacOverlay::tacOverlay->replayButtonShown);
}

}  // namespace
