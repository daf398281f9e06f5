// The health ring in the window: a soldier's class and surname drawn around his disc, and the armour he
// wears as the ring's armour blocks.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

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
#include "presentation/markers/HealthBlock.h"
#include "presentation/markers/HealthBlocks.h"
#include "shell/components/CurvedTextRenderer.h"
#include "support/BuildDirs.h"
#include "support/EngineFixture.h"
#include "support/StoredSquad.h"

namespace {

class HealthRingCaptionTest : public windowed::WindowedFixture<EngineTest> {};

}  // namespace

TEST_F(HealthRingCaptionTest, ARingShowsItsSoldiersClassAndSurname) {
    RUN_UNDER_XVFB();
    ASSERT_NO_FATAL_FAILURE(windowed::OpenWindow(backend));
    ASSERT_TRUE(backend->PumpEvents());
    ASSERT_NO_FATAL_FAILURE(windowed::OpenStillBattle("Killhouse", 5));
    for (int f = 0; f < 4; ++f) engine::World::RunFrame();

    PlayerCharacter& soldier = *GameManager::m->playerCharacters.at(0);
    // The look holds the ring by a more general type, so the cast gives null if there is no ring
    // or it is of another kind, and the test stops before using it.
    auto* ring = dynamic_cast<HealthBlocks*>(soldier.look.myHealthBlocks.get());
    ASSERT_TRUE(ring);
    ASSERT_TRUE(ring->className && ring->manName);
    EXPECT_EQ(ring->className->text,
              engine::Numbers::ToUpperInvariant(soldier.record.myInfo->mySpecializationString()));
    EXPECT_EQ(ring->manName->text, engine::Numbers::ToUpperInvariant(soldier.record.myInfo->lastName));
    EXPECT_EQ(ring->manNameT->text, ring->manName->text);

    // A camera close over him, from in front of the ring's near arc.
    engine::Object* eye = engine::Object::Create("Ring Camera");
    eye->tag = "MainCamera";
    const engine::Vector3 at = ring->transform().position();
    // The camera stands 1.5 above the ring and 1.1 to its -z side. LookAt puts the ring's centre
    // in the middle of the screen, which the pixel count below relies on.
    eye->transform().setPosition(at + engine::Vector3(0, 1.5f, -1.1f));
    eye->transform().LookAt(at);
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->depth = 100;

    auto shoot = [&](const std::string& name) { return KeptShot("HudScreenshots", name); };
    const Png with = shoot("ring_captions");
    // The object two levels above the class name is switched off between the two shots. Nothing
    // else is changed on purpose, so the difference can be put down to the captions.
    engine::Object* captions = ring->className->gameObject()->parent()->parent();
    captions->SetActive(false);
    const Png without = shoot("ring_captions_bare");
    // The captions change a good part of the disc's square in the middle of the screen.
    int changed = 0, total = 0;
    // The square's side is half the screen's height. On a screen 720 high it is 360 pixels,
    // sampled at every second one: 180 by 180, or 32400 points, of which more than 324 must
    // change.
    const int cx = engine::Screen::width() / 2, cy = engine::Screen::height() / 2,
              half = engine::Screen::height() / 4;
    for (int y = cy - half; y < cy + half; y += 2)
        for (int x = cx - half; x < cx + half; x += 2) {
            changed += windowed::Distance(with.At(float(x), float(y)), without.At(float(x), float(y))) > 60;
            ++total;
        }
    EXPECT_GT(float(changed) / float(total), 0.01f) << changed << " of " << total;
}

TEST_F(HealthRingCaptionTest, ASoldierInVestAndHelmetStartsWithHisArmourOnTopOfHisHealth) {
    RUN_UNDER_XVFB();
    ASSERT_NO_FATAL_FAILURE(windowed::OpenWindow(backend));
    ASSERT_TRUE(backend->PumpEvents());
    // Stored before the battle opens, because the soldiers are made from this squad. Its order is
    // the order of playerCharacters, and so of the cases below.
    StoreSquad(
        {{50, "vestHeavy", "helmetBallistic", -1}, {50, "None", "None", -1}, {50, "None", "None", 12}});
    ASSERT_NO_FATAL_FAILURE(windowed::OpenStillBattle("Killhouse", 5));
    for (int f = 0; f < 4; ++f) engine::World::RunFrame();

    // Armour is part of the total: the first soldier's 290 is 200 of health and 90 of armour. The
    // third has 250 with no armour at all, so a higher total alone must not light an armour block.
    struct Case {
        int32_t maxHealth, maxArmor;
    } cases[] = {{290, 90}, {200, 0}, {250, 0}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("soldier " + std::to_string(i));
        PlayerCharacter& soldier = *GameManager::m->playerCharacters.at(i);
        EXPECT_EQ(soldier.life.maxHealth, cases[i].maxHealth);
        EXPECT_EQ(soldier.life.maxArmor, cases[i].maxArmor);
        EXPECT_EQ(soldier.life.health, cases[i].maxHealth);
        auto* ring = dynamic_cast<HealthBlocks*>(soldier.look.myHealthBlocks.get());
        ASSERT_TRUE(ring);
        int armourLit = 0;
        // Counts the blocks switched on, not those that exist, so a ring may keep unused armour
        // blocks as long as they are off.
        for (const auto& block : ring->armorBlocks) armourLit += block->gameObject()->activeSelf() ? 1 : 0;
        if (cases[i].maxArmor > 0) {
            // The ring's own maximum leaves the armour out: 290 less 90 gives 200, while the
            // soldier's maxHealth includes it.
            EXPECT_FLOAT_EQ(ring->maxHealth, float(cases[i].maxHealth - cases[i].maxArmor));
            EXPECT_EQ(armourLit, int(ring->armorBlocks.size())) << "his armour is whole";
        } else {
            EXPECT_EQ(armourLit, 0);
        }
    }

    // Close over the armoured soldier's ring, for a look at the shot.
    auto* ring =
        dynamic_cast<HealthBlocks*>(GameManager::m->playerCharacters.at(0)->look.myHealthBlocks.get());
    engine::Object* eye = engine::Object::Create("Ring Camera");
    eye->tag = "MainCamera";
    const engine::Vector3 at = ring->transform().position();
    eye->transform().setPosition(at + engine::Vector3(0, 1.5f, -1.1f));
    eye->transform().LookAt(at);
    eye->AddComponent<engine::Camera>()->depth = 100;
    // The returned picture is dropped: no pixel is compared here, and the numbers above are the
    // real check.
    KeptShot("HudScreenshots", "ring_armour");
}
