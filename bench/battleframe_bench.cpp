// Frame cost of a battle in the window at 1280x720: the largest level of the catalogue opened as the battle
// scene opens it (its camera rig, door-entry cutscene sets, HUD), with its 4 soldiers and 20 enemies on
// screen, standing in the planning of a turn, against an empty frame (clear and swap only) measured in the
// same run. Prints the medians, the draw calls and, last, the ratio line. Needs a display:
// .ci/run-benchmarks starts it under Xvfb (software OpenGL). A path as the argument saves the battle frame
// there as a PNG, to compare what is drawn before and after a change of the renderer.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "ai/EnemyCharacter.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/Object.h"
#include "engine/core/Player.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/UiSystem.h"
#include "grid/GridCell.h"
#include "grid/GridManager.h"
#include "mission/BattleRegistration.h"
#include "mission/BattleScene.h"
#include "mission/GameManager.h"
#include "presentation/cameras/GameCamera.h"
#include "presentation/view/ScreenBattleView.h"

using namespace engine;

namespace {

constexpr const char* kLevel = "Mansion_Extraction_01";
constexpr int kEnemies = 20;
constexpr int kWarmUpFrames = 60;
constexpr int kRounds = 10;
constexpr int kFramesPerRound = 30;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) * 0.5;
}

void RunFrames(sdl::SdlBackend& backend, int count, std::vector<double>& times) {
    for (int i = 0; i < count; ++i) {
        auto start = std::chrono::steady_clock::now();
        backend.PumpEvents();
        World::RunFrame();
        backend.Present();
        auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
}

// The level's layout places fewer enemies than the figure asks for: copies of an enemy's model stand on
// free cells near the squad, for the drawing only (the battle does not know them).
int FillEnemies(GameManager& battle) {
    int shown = 0;
    Object* model = nullptr;
    for (const Ref<EnemyCharacter>& e : battle.enemyCharacters)
        if (e && !e->isDead()) {
            ++shown;
            e->gameObject()->SetActive(true);
            if (!model) model = e->gameObject();
        }
    GridManager* grid = GridManager::current();
    PlayerCharacter* soldier = battle.playerCharacters.empty() ? nullptr : battle.playerCharacters[0].get();
    GridCell* near = soldier ? soldier->MyGridCell() : nullptr;
    if (!model || !grid || !near) return shown;
    for (int ring = 2; shown < kEnemies && ring < 12; ++ring)
        for (int dx = -ring; dx <= ring && shown < kEnemies; dx += 2)
            for (int dz = -ring; dz <= ring && shown < kEnemies; dz += ring * 2) {
                GridCell* c = grid->getCell(near->xCoordinate + dx, near->zCoordinate + dz);
                if (!c || !c->passable() || !c->occupants.empty()) continue;
                Object* copy = Object::Create("enemy figure");
                for (size_t i = 0; i < model->childCount(); ++i)
                    Object::Instantiate(*model->GetChild(i), copy, false);
                copy->transform().setPosition(c->position());
                ++shown;
            }
    return shown;
}

std::vector<Object*> Roots() {
    std::vector<Object*> roots;
    World::ForEachObject(
        [&](Object& o) {
            if (!o.parent()) roots.push_back(&o);
        },
        true);
    return roots;
}

}  // namespace

int main(int argc, char** argv) {
    std::string why;
    auto backend = sdl::SdlBackend::Create(PlayerOptions{}, why);
    if (!backend) {
        std::fprintf(stderr, "battleframe_bench: %s\n", why.c_str());
        return 1;
    }
    Screen::setVSyncCount(0);
    RenderHooks::SetUiSource(&UiSystem::FrameDrawList);
    RegisterBattleTypes();
    ScreenBattleView::Register();

    Random::SeedBoth(7);
    BattleScene::Options options;
    options.level = kLevel;
    options.difficulty = 5;
    options.mode = 0;  // a hunt: the squad stacks at a door and the level's hunt layout spawns
    if (!BattleScene::Open(options, why) || !SceneManager::LoadScene(BattleScene::kSceneName)) {
        std::fprintf(stderr, "battleframe_bench: the battle of %s does not open: %s\n", kLevel, why.c_str());
        return 1;
    }
    std::vector<double> empty, full, warmUp;
    RunFrames(*backend, kWarmUpFrames, warmUp);
    GameManager* battle = GameManager::m.get();
    if (!battle || !battle->gameCamera) {
        std::fprintf(stderr, "battleframe_bench: no battle with its cameras\n");
        return 1;
    }
    const int enemies = FillEnemies(*battle);
    if (PlayerCharacter* soldier =
            battle->playerCharacters.empty() ? nullptr : battle->playerCharacters[0].get())
        battle->gameCamera->CenterOverGuy(soldier->MyGridCell());
    RunFrames(*backend, kWarmUpFrames, warmUp);
    int drawCalls = backend->drawCalls();
    if (argc > 1 && !backend->SaveScreenshot(argv[1])) {
        std::fprintf(stderr, "battleframe_bench: cannot save %s\n", argv[1]);
        return 1;
    }

    std::vector<Object*> roots = Roots();
    auto show = [&](bool shown) {
        for (Object* r : roots) r->SetActive(shown);
        RenderHooks::SetUiSource(shown ? &UiSystem::FrameDrawList : nullptr);
    };
    // Alternating rounds, so drift in the machine's speed hits both kinds alike.
    for (int round = 0; round < kRounds; ++round) {
        show(false);
        RunFrames(*backend, 2, warmUp);
        RunFrames(*backend, kFramesPerRound, empty);
        show(true);
        RunFrames(*backend, 2, warmUp);
        RunFrames(*backend, kFramesPerRound, full);
    }
    double emptyMs = Median(empty), fullMs = Median(full);
    std::printf(
        "battleframe %dx%d: %s with %zu soldiers and %d enemies, the HUD and the camera rig, %d draw calls\n",
        Screen::width(), Screen::height(), kLevel, battle->playerCharacters.size(), enemies, drawCalls);
    std::printf("median empty frame (clear and swap): %.3f ms\n", emptyMs);
    std::printf("median battle frame: %.3f ms\n", fullMs);
    std::printf("ratio battleframe %dx%d %.2f\n", Screen::width(), Screen::height(),
                emptyMs > 0 ? fullMs / emptyMs : 0.0);
    World::Shutdown();
    return 0;
}
