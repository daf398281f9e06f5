// The first mission watched in the window, on the virtual display: its orders play it from the door entry
// through planned turns, playback and a replay to the end. Screenshots of the door-entry cutscene, planning,
// a shot, a death and the end sequence are each checked for what they must show. Only frame counts and the
// battle's states drive it, so a slow machine sees the same frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "Png.h"
#include "WindowedFixture.h"
#include "Xvfb.h"
#include "ai/EnemyCharacter.h"
#include "campaign/CampaignRegistration.h"
#include "combat/CombatRegistration.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/Object.h"
#include "engine/core/Player.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "grid/GridTypes.h"
#include "mission/BattleScene.h"
#include "mission/BattleScript.h"
#include "mission/GameManager.h"
#include "mission/GameRecording.h"
#include "mission/MissionTypes.h"
#include "mission/RecEvent.h"
#include "mission/RecTurn.h"
#include "presentation/figures/DeathVisuals.h"
#include "presentation/level/LevelMeshes.h"
#include "presentation/playback/TracerBullet.h"
#include "support/BuildDirs.h"
#include "support/EngineFixture.h"
#include "support/UiDriver.h"

namespace {

using State = GameManager::GameState;

using windowed::Distance;

class BattleWatchTest : public windowed::WindowedFixture<EngineTest> {
protected:
    GameManager& battle() { return *GameManager::m; }
    bool planning() {
        const State s = battle().state;
        return !battle().doingInstantReplay &&
               (s == State::ChoosingForTactic || (s == State::SelectingSoldier && !battle().isFirstTurn));
    }
    bool over() { return battle().state == State::GameOver || battle().missionOver; }

    // One frame with the orders' script held back, so the test sees each planning phase before it is laid.
    void frame() {
        script_->setEnabled(false);
        engine::World::RunFrame();
    }
    // One frame in which the script acts: it confirms the doors or lays the turn and breaches.
    void scriptFrame() {
        script_->setEnabled(true);
        engine::World::RunFrame();
        script_->setEnabled(false);
    }
    template <class F>
    bool runUntil(F done, int limit) {
        for (int f = 0; f < limit && !done(); ++f) frame();
        return done();
    }

    // The frame as it is (after one more frame, unless `advance` is false), and again with the HUD's canvas
    // hidden; the shots are kept in the build folder.
    void shoot(const std::string& name, bool advance = true) {
        if (advance) engine::World::RunFrame();
        backend->Present();
        const std::filesystem::path folder =
            std::filesystem::path(STACKUP_TEST_BINARY_DIR) / "BattleWatchScreenshots";
        std::filesystem::create_directories(folder);
        const std::string with = (folder / (name + ".png")).string();
        ASSERT_TRUE(backend->SaveScreenshot(with));
        shot_ = Png::Load(with);
        ASSERT_EQ(shot_.width, engine::Screen::width());
        tracers_ = tracersInView();
        EXPECT_FALSE(shot_.Flat()) << name << " is one flat colour";
        bare_ = shot_;
        if (engine::Object* canvas = engine::Object::Find("HUD Canvas"); canvas && canvas->activeSelf()) {
            canvas->SetActive(false);
            engine::World::RunFrame();
            backend->Present();
            const std::string without = (folder / (name + "_bare.png")).string();
            ASSERT_TRUE(backend->SaveScreenshot(without));
            canvas->SetActive(true);
            bare_ = Png::Load(without);
        }
    }

    // The tracers in flight, as their lines lie on the screen (tail, head), where the camera sees them.
    struct Streak {
        engine::Vector3 tail, head;
    };
    std::vector<Streak> tracersInView() {
        std::vector<Streak> out;
        engine::Camera* camera = topCamera();
        if (!camera) return out;
        for (TracerBullet* t : engine::World::FindObjectsOfType<TracerBullet>()) {
            engine::LineRenderer* line = t->myLine.get();
            if (!t->inPlay || !line || !line->enabled() || line->positionCount() < 2) continue;
            const engine::Vector3 a = camera->WorldToScreenPoint(line->GetPosition(0));
            const engine::Vector3 b = camera->WorldToScreenPoint(line->GetPosition(1));
            auto inside = [&](engine::Vector3 p) {
                return p.z > 0 && p.x >= 2 && p.y >= 2 && p.x < float(shot_.width - 2) &&
                       p.y < float(shot_.height - 2);
            };
            if (inside(a) && inside(b)) out.push_back({a, b});
        }
        return out;
    }
    // The same frame drawn again with every tracer's line hidden.
    Png withoutTracers(const std::string& name) {
        std::vector<engine::LineRenderer*> hidden;
        for (TracerBullet* t : engine::World::FindObjectsOfType<TracerBullet>())
            if (engine::LineRenderer* line = t->myLine.get(); line && line->enabled()) {
                line->setEnabled(false);
                hidden.push_back(line);
            }
        engine::World::RunFrame();
        backend->Present();
        const std::string path = (std::filesystem::path(STACKUP_TEST_BINARY_DIR) / "BattleWatchScreenshots" /
                                  (name + "_notracer.png"))
                                     .string();
        EXPECT_TRUE(backend->SaveScreenshot(path));
        for (engine::LineRenderer* line : hidden) line->setEnabled(true);
        return Png::Load(path);
    }
    // How many points along the head half of a streak (where it is opaque) the tracer brightened, taking
    // the brightest change within a pixel of each point since the line is about two pixels wide.
    static int streakPixels(const Png& with, const Png& without, const Streak& s) {
        int lit = 0;
        for (float t = 0.5f; t <= 1.0f; t += 0.05f) {
            const engine::Vector3 p = s.tail + (s.head - s.tail) * t;
            int best = 0;
            for (float dy = -1; dy <= 1; ++dy)
                for (float dx = -1; dx <= 1; ++dx) {
                    const engine::Color32 a = with.At(p.x + dx, p.y + dy), b = without.At(p.x + dx, p.y + dy);
                    if (int(a.r) + a.g + a.b > int(b.r) + b.g + b.b) best = std::max(best, Distance(a, b));
                }
            lit += best > 60;
        }
        return lit;
    }

    // No stray white boxes in the world: a mesh drawn without its look (a default white material, a marker
    // scaled to a cube) showed as cell-sized white blocks. Near-white pixels of the frame without the HUD
    // stay under a quarter of a percent (a few small markers and labels).
    void expectNoWhiteBlocks(const std::string& name) {
        int white = 0;
        for (int y = 0; y < bare_.height; ++y)
            for (int x = 0; x < bare_.width; ++x) {
                const engine::Color32 c = bare_.At(float(x), float(y));
                white += c.r > 235 && c.g > 235 && c.b > 235;
            }
        EXPECT_LT(white, bare_.width * bare_.height / 400) << name << " shows white blocks";
    }

    // The share of the widget's screen rectangle that the HUD changed.
    float drawnShare(const std::string& widgetName) {
        return windowed::ChangedShare(shot_, bare_, widgetName);
    }

    // The camera drawn last, whose picture covers the others': the cutscene's or the kill camera while they
    // play, else the battle camera. The HUD's cameras draw no world (an empty culling mask) and do not count.
    static engine::Camera* topCamera() {
        engine::Camera* top = nullptr;
        for (engine::Camera* c : engine::Camera::allCameras())
            if (c && c->enabled() && c->cullingMask != 0 && c->gameObject()->activeInHierarchy() &&
                (!top || c->depth >= top->depth))
                top = c;
        return top;
    }

    // Whether the character's body, where the camera sees it in the bare frame, stands out from the floor
    // around him (at least two of four points a cell and a half away). Unknown (nullopt) when the camera
    // does not see him.
    std::optional<bool> standsOut(const Character& c, float height) {
        engine::Camera* camera = topCamera();
        if (!camera) return std::nullopt;
        engine::Vector3 at = c.transform().position();
        // The figure stands on its cell's floor, whatever height the character's own transform keeps.
        if (const GridCell* cell = c.MyGridCell())
            at.y =
                LevelMeshes::CellCentre(GridManager::current()->grid(), cell->xCoordinate, cell->zCoordinate)
                    .y;
        auto onScreen = [&](engine::Vector3 p) -> std::optional<engine::Color32> {
            const engine::Vector3 s = camera->WorldToScreenPoint(p);
            if (s.z <= 0 || s.x < 2 || s.y < 2 || s.x >= float(bare_.width - 2) ||
                s.y >= float(bare_.height - 2))
                return std::nullopt;
            return bare_.At(s.x, s.y);
        };
        std::vector<engine::Color32> floors;
        for (auto [dx, dz] : {std::pair{1.5f, 0.f}, {-1.5f, 0.f}, {0.f, 1.5f}, {0.f, -1.5f}})
            if (std::optional<engine::Color32> floor = onScreen({at.x + dx, at.y + 0.02f, at.z + dz}))
                floors.push_back(*floor);
        if (floors.size() < 2) return std::nullopt;
        // A slim figure: any of three points up his body will do.
        bool seenBody = false;
        for (float h : {height * 0.75f, height, height * 1.2f}) {
            const std::optional<engine::Color32> body = onScreen({at.x, at.y + h, at.z});
            if (!body) continue;
            seenBody = true;
            int differing = 0;
            for (engine::Color32 floor : floors) differing += Distance(*body, floor) > 30;
            if (differing >= 2) return true;
        }
        if (!seenBody) return std::nullopt;
        return false;
    }
    // The soldiers up whom the camera sees stand out (all but one of them, since one may stand against a
    // prop of his own colours, or at least one where a close-up shows parts of the others); one is seen.
    void expectSoldiersStandOut(const std::string& name, bool all) {
        int seen = 0, out = 0;
        for (const engine::Ref<PlayerCharacter>& pc : battle().playerCharacters) {
            if (!pc || pc->isOutOfTheGame()) continue;
            std::optional<bool> standing = standsOut(*pc, 1.2f);
            if (!standing) continue;
            ++seen;
            out += *standing;
        }
        EXPECT_GT(seen, 0) << name << ": no soldier is in view";
        if (all) {
            EXPECT_GE(out, seen - 1) << name << ": soldiers read as the floor around them";
        }
        EXPECT_GT(out, 0) << name << ": no soldier stands out from the floor";
    }

    BattleScript* script_ = nullptr;
    Png shot_, bare_;
    std::vector<Streak> tracers_;
};

}  // namespace

TEST_F(BattleWatchTest, TheFirstMissionIsPlayedAndWatchedToItsEnd) {
    RUN_UNDER_XVFB();
    ASSERT_NO_FATAL_FAILURE(windowed::OpenWindow(backend));
    ASSERT_TRUE(backend->PumpEvents());
    BattleScene::Options options;
    options.level = "Killhouse_Hunt_01";
    options.difficulty = 1;
    options.ordersPath = std::string(STACKUP_SOURCE_DIR) + "/tests/smoke/Killhouse_Hunt_01.orders";
    ASSERT_NO_FATAL_FAILURE(windowed::OpenBattle(options, 1));
    script_ = engine::Object::Find("Battle script")->GetComponent<BattleScript>();
    ASSERT_TRUE(script_);
    frame();

    // The door panel's confirmation, then the first planning phase, laid by the orders.
    ASSERT_TRUE(runUntil([&] { return battle().state == State::SelectingDoors; }, 200));
    scriptFrame();
    ASSERT_TRUE(runUntil([&] { return planning(); }, 3000)) << int(battle().state);
    scriptFrame();
    ASSERT_EQ(script_->error, "");

    // The door-entry cutscene opens the first playback, before the recorded turn's clock starts.
    ASSERT_TRUE(runUntil(
        [&] {
            return battle().state == State::ZedezuingCutscene || battle().recording().currentPlaybackTime > 0;
        },
        3000))
        << int(battle().state);
    ASSERT_EQ(battle().state, State::ZedezuingCutscene) << "the door entry is not shown";
    for (int f = 0; f < 30 && battle().state == State::ZedezuingCutscene; ++f) frame();
    ASSERT_EQ(battle().state, State::ZedezuingCutscene) << "the door entry ends at once";
    shoot("door_entry");
    expectSoldiersStandOut("door entry", false);

    // The second planning phase: the HUD's portraits and breach button, the soldiers on the level.
    ASSERT_TRUE(runUntil([&] { return planning(); }, 6000)) << int(battle().state);
    for (int f = 0; f < 30; ++f) frame();
    shoot("planning");
    expectNoWhiteBlocks("planning");
    for (const char* w : {"SoldierMugButton,0", "SoldierMugButton,3", "ZedezuButton", "QuitButton"})
        EXPECT_GT(drawnShare(w), 0.3f) << w << " is not drawn where it stands";
    expectSoldiersStandOut("planning", true);

    // The replay of the turn just played, from its button, and back to planning.
    battle().FocusOnSoldier(*battle().playerCharacters[0]);
    for (int f = 0; f < 10; ++f) frame();
    if (!UiDriver::TapWidget("ReplayButton")) battle().instantReplay();
    ASSERT_TRUE(battle().doingInstantReplay) << "the replay does not start";
    ASSERT_TRUE(runUntil([&] { return planning(); }, 6000)) << int(battle().state);

    // The remaining turns, with a shot and a death caught as they are drawn.
    bool shotTaken = false, deathTaken = false;
    Character* fallen = nullptr;
    // The falls already shown (the first turn's) are not this one.
    auto fell = [](const EnemyCharacter& e) {
        auto* visuals = e.gameObject() ? e.gameObject()->GetComponent<DeathVisuals>() : nullptr;
        return visuals && visuals->shown();
    };
    std::vector<const EnemyCharacter*> fallenBefore;
    for (const engine::Ref<EnemyCharacter>& e : battle().enemyCharacters)
        if (e && fell(*e)) fallenBefore.push_back(e.get());
    int fallenFrames = 0;
    // The mission is decided when its last turn is played out; its playback (with the fall) runs to the end.
    for (int f = 0; f < 60000 && battle().state != State::GameOver; ++f) {
        if (planning()) {
            scriptFrame();
            ASSERT_EQ(script_->error, "");
            continue;
        }
        frame();
        if (battle().state != State::TurnPlayback || battle().doingInstantReplay) continue;
        const float tick = battle().recording().currentPlaybackTime;
        const RecTurn* turn = battle().recording().CurrentTurn();
        // A shot that hits, caught while its tracer flies in view.
        if (!shotTaken && turn && tick >= 0)
            for (const auto& event : turn->events)
                if (auto* gunshot = dynamic_cast<const RecEventGunshot*>(event.get());
                    gunshot && gunshot->damage > 0 && tick >= float(gunshot->startFrame) + 1 &&
                    tick < float(gunshot->startFrame) + 4 && !tracersInView().empty()) {
                    // The frame whose tracer is in view: a short shot's tracer may be gone a frame later.
                    shoot("shot", false);
                    shotTaken = true;
                    ASSERT_FALSE(tracers_.empty()) << "the shot's tracer left the view";
                    expectNoWhiteBlocks("shot");
                    const Png plain = withoutTracers("shot");
                    int lit = 0;
                    for (const Streak& s : tracers_) lit = std::max(lit, streakPixels(shot_, plain, s));
                    EXPECT_GE(lit, 4) << "no tracer streak is drawn in the shot";
                    break;
                }
        if (!deathTaken && !fallen)
            for (const engine::Ref<EnemyCharacter>& e : battle().enemyCharacters)
                if (e && fell(*e) &&
                    std::find(fallenBefore.begin(), fallenBefore.end(), e.get()) == fallenBefore.end())
                    fallen = e.get();
        if (fallen && !deathTaken && ++fallenFrames == 45) {
            shoot("death");
            deathTaken = true;
            // Where the camera sees the body, it lies apart from the floor.
            if (std::optional<bool> out = standsOut(*fallen, 0.25f)) {
                EXPECT_TRUE(*out) << "the fallen reads as the floor around him";
            }
        }
    }
    ASSERT_TRUE(over()) << "the mission does not end";
    EXPECT_TRUE(shotTaken) << "no shot was seen";
    std::string played;
    for (const std::string& line : script_->lines) played += line + "\n";
    EXPECT_TRUE(deathTaken) << "no death was seen in\n" << played;
    EXPECT_TRUE(battle().hasWon()) << "the orders win the first mission";

    // The end sequence: the kill camera and the end's banner over the level.
    for (int f = 0; f < 240; ++f) engine::World::RunFrame();
    shoot("end");
    int differing = 0;
    for (float y = 10; y < float(shot_.height); y += 37)
        for (float x = 10; x < float(shot_.width); x += 41)
            differing += Distance(shot_.At(x, y), bare_.At(x, y)) > 24;
    EXPECT_GT(differing, 0) << "the end sequence shows nothing of the HUD";
}
