// A dressed soldier drawn in the window, on the virtual display: the figure stands in the middle of the
// frame with his vest in the player's colour, checked against the same frame drawn without him.
#include <gtest/gtest.h>

#include <filesystem>

#include "Png.h"
#include "WindowedFixture.h"
#include "Xvfb.h"
#include "ai/EnemyCharacter.h"
#include "campaign/CampaignRegistration.h"
#include "campaign/RurozData.h"
#include "campaign/RurozListData.h"
#include "campaign/RurozListDataItem.h"
#include "combat/CombatRegistration.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/Object.h"
#include "engine/core/Player.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/time/Time.h"
#include "grid/GridTypes.h"
#include "mission/BattleScene.h"
#include "mission/BattleScript.h"
#include "mission/GameManager.h"
#include "mission/MissionTypes.h"
#include "presentation/figures/DeathVisuals.h"
#include "presentation/figures/FigureBuilder.h"
#include "presentation/figures/FigureDressing.h"
#include "presentation/view/ScreenBattleView.h"
#include "support/BuildDirs.h"
#include "support/EngineFixture.h"

namespace {

std::string FirstGear(const char* category) {
    RurozListData* list = RurozData::Instance()->GetRurozListData(category);
    if (!list) return "";
    list->CheckData();
    for (RurozListDataItem* item : list->data)
        if (item && item->gameObject() && item->gameObject()->name() != "None")
            return item->gameObject()->name();
    return "";
}

class FigureScreenshotTest : public windowed::WindowedFixture<EngineTest> {};

TEST_F(FigureScreenshotTest, ADressedSoldierIsDrawnInHisColours) {
    RUN_UNDER_XVFB();
    std::string why;
    backend =
        engine::sdl::SdlBackend::Create(engine::PlayerOptions{}, why);  // the figures alone: no UI drawn
    ASSERT_NE(backend, nullptr) << why;
    ASSERT_TRUE(backend->PumpEvents());
    ASSERT_NO_FATAL_FAILURE(windowed::OpenStillBattle("Killhouse", 5));
    ASSERT_TRUE(GameManager::m && !GameManager::m->playerCharacters.empty());

    // Away from the level, so the background is the camera's clear colour.
    PlayerCharacter& pc = *GameManager::m->playerCharacters[0];
    pc.gameObject()->transform().setPosition({500, 0, 500});
    pc.gameObject()->transform().setEulerAngles({0, 180, 0});
    // He looks the way he faces: the legs' animation keeps the body on his view.
    pc.sight.directionOfView = pc.sight.directionOfMove = 180;
    FigureDressing::LoadGear(pc, FirstGear("GearUniforms"), FirstGear("GearVests"), FirstGear("GearHelmets"),
                             "", 0x303830, 0xD01010, 0x202020);
    engine::Object* eye = engine::Object::Create("Figure Camera");
    eye->tag = "MainCamera";
    eye->transform().setPosition({500, 1, 497});
    eye->AddComponent<engine::Camera>()->depth = 100;

    auto shoot = [&](const std::string& name) { return KeptShot("FigureScreenshots", name); };
    const Png dressed = shoot("dressed");
    // Aiming at a foe beside the camera, then fallen.
    EnemyCharacter& foe = *GameManager::m->enemyCharacters[0];
    foe.gameObject()->transform().setPosition({502, 0, 494});
    pc.aim.personShootingAt = &foe;
    pc.body.isGunUp = true;
    const Png aiming = shoot("aiming");
    pc.body.isGunUp = false;
    // A forward fall (fallForward2): away from the camera, out of the chest's place.
    DeathAction death(Character::damageType::bullet, nullptr, pc, {0, 0, 0}, 2);
    DeathVisuals::defeatVisual(pc, death);
    const float fell = engine::Time::time();
    while (engine::Time::time() < fell + DeathVisuals::kFallSeconds * 0.4f) engine::World::RunFrame();
    const Png falling = shoot("falling");
    while (engine::Time::time() < fell + DeathVisuals::kFallSeconds + 0.1f) engine::World::RunFrame();
    const Png fallen = shoot("fallen");
    DeathVisuals::unDefeatVisual(pc);
    FigureBuilder::Find(pc)->SetActive(false);
    const Png bare = shoot("bare");
    ASSERT_GT(dressed.width, 0);
    ASSERT_EQ(dressed.width, bare.width);

    // The body's column in the middle of the frame is drawn; the vest shows its red.
    const float cx = float(dressed.width) / 2, cy = float(dressed.height) / 2;
    int changed = 0, total = 0, red = 0;
    for (float y = cy - 60; y < cy + 60; y += 2)
        for (float x = cx - 30; x < cx + 30; x += 2) {
            const engine::Color32 a = dressed.At(x, y), b = bare.At(x, y);
            ++total;
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24) ++changed;
            if (a.r > 60 && a.r > 2 * a.g && a.r > 2 * a.b) ++red;
        }
    EXPECT_GT(float(changed) / float(total), 0.5f);
    EXPECT_GT(red, 20);

    // Aiming moves the arms and the gun; fallen, the chest's place is empty again.
    auto share = [&](const Png& a, const Png& b, float top, float bottom) {
        int differ = 0, all = 0;
        for (float y = top; y < bottom; y += 2)
            for (float x = cx - 40; x < cx + 40; x += 2) {
                const engine::Color32 p = a.At(x, y), q = b.At(x, y);
                ++all;
                if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24) ++differ;
            }
        return float(differ) / float(all);
    };
    EXPECT_GT(share(aiming, dressed, cy - 110, cy), 0.05f);
    EXPECT_LT(share(fallen, bare, cy - 160, cy - 20), 0.05f);
    EXPECT_GT(share(falling, bare, cy - 160, cy - 20), 0.1f);
}

}  // namespace
