// The health ring's curved captions in the window: a soldier's class and surname drawn around his disc.
#include <gtest/gtest.h>

#include <filesystem>

#include "Png.h"
#include "WindowedFixture.h"
#include "Xvfb.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/math/Numbers.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlBackend.h"
#include "mission/BattleScene.h"
#include "mission/BattleScript.h"
#include "mission/GameManager.h"
#include "presentation/markers/HealthBlocks.h"
#include "shell/components/CurvedTextRenderer.h"
#include "support/BuildDirs.h"
#include "support/EngineFixture.h"

namespace {

class HealthRingCaptionTest : public windowed::WindowedFixture<EngineTest> {};

}  // namespace

TEST_F(HealthRingCaptionTest, ARingShowsItsSoldiersClassAndSurname) {
    RUN_UNDER_XVFB();
    ASSERT_NO_FATAL_FAILURE(windowed::OpenWindow(backend));
    ASSERT_TRUE(backend->PumpEvents());
    BattleScene::Options options;
    options.level = "Killhouse";
    ASSERT_NO_FATAL_FAILURE(windowed::OpenBattle(options, 5));
    engine::Object::Find("Battle script")->GetComponent<BattleScript>()->finished = true;
    for (int f = 0; f < 5; ++f) engine::World::RunFrame();

    PlayerCharacter& soldier = *GameManager::m->playerCharacters.at(0);
    auto* ring = dynamic_cast<HealthBlocks*>(soldier.myHealthBlocks.get());
    ASSERT_TRUE(ring);
    ASSERT_TRUE(ring->className && ring->manName);
    EXPECT_EQ(ring->className->text,
              engine::Numbers::ToUpperInvariant(soldier.myInfo->mySpecializationString()));
    EXPECT_EQ(ring->manName->text, engine::Numbers::ToUpperInvariant(soldier.myInfo->lastName));
    EXPECT_EQ(ring->manNameT->text, ring->manName->text);

    // A camera close over him, from in front of the ring's near arc.
    engine::Object* eye = engine::Object::Create("Ring Camera");
    eye->tag = "MainCamera";
    const engine::Vector3 at = ring->transform().position();
    eye->transform().setPosition(at + engine::Vector3(0, 1.5f, -1.1f));
    eye->transform().LookAt(at);
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->depth = 100;

    const std::filesystem::path folder = std::filesystem::path(STACKUP_TEST_BINARY_DIR) / "HudScreenshots";
    std::filesystem::create_directories(folder);
    auto shoot = [&](const std::string& name) {
        engine::World::RunFrame();
        backend->Present();
        const std::string path = (folder / (name + ".png")).string();
        EXPECT_TRUE(backend->SaveScreenshot(path));
        return Png::Load(path);
    };
    const Png with = shoot("ring_captions");
    engine::Object* captions = ring->className->gameObject()->parent()->parent();
    captions->SetActive(false);
    const Png without = shoot("ring_captions_bare");
    // The captions change a good part of the disc's square in the middle of the screen.
    int changed = 0, total = 0;
    const int cx = engine::Screen::width() / 2, cy = engine::Screen::height() / 2,
              half = engine::Screen::height() / 4;
    for (int y = cy - half; y < cy + half; y += 2)
        for (int x = cx - half; x < cx + half; x += 2) {
            changed += windowed::Distance(with.At(float(x), float(y)), without.At(float(x), float(y))) > 60;
            ++total;
        }
    EXPECT_GT(float(changed) / float(total), 0.01f) << changed << " of " << total;
}
