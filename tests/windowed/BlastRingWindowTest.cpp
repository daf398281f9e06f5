// The throw-and-go of a breacher who carries a frag and a flashbang, planned through the HUD in the window:
// the blast ring drawn over the picked cell has the radius of the grenade he then throws.
#include <gtest/gtest.h>

#include <string>

#include "WindowedFixture.h"
#include "Xvfb.h"
#include "ai/orders/ThrowAndGo.h"
#include "combat/CharacterInfo.h"
#include "combat/PlayerCharacter.h"
#include "combat/equipment/Grenade.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "mission/BattleView.h"
#include "mission/GameManager.h"
#include "planning/ChooseThrowAndGo.h"
#include "planning/ChooseThrownLocation.h"
#include "presentation/cameras/GameCamera.h"
#include "presentation/hud/ChoicePanel.h"
#include "presentation/hud/Hud_TacOverlay.h"
#include "support/EngineFixture.h"
#include "support/UiDriver.h"

namespace {

using State = GameManager::GameState;

class BlastRingWindowTest : public windowed::WindowedFixture<EngineTest> {
protected:
    static void frames(int n) {
        for (int f = 0; f < n; ++f) engine::World::RunFrame();
    }

    // Killhouse in the window, its doors chosen from the portraits and breached into the first planning
    // phase, the tactical camera looking straight down on the stack.
    void toFirstPlanning() {
        ASSERT_NO_FATAL_FAILURE(windowed::OpenWindow(backend));
        ASSERT_TRUE(backend->PumpEvents());
        ASSERT_NO_FATAL_FAILURE(windowed::OpenStillBattle("Killhouse", 5));
        engine::Object* eye = engine::Object::Create("Battle Camera");
        eye->tag = "MainCamera";
        eye->transform().setPosition({10, 20, 8});
        eye->transform().setEulerAngles({90, 0, 0});
        eye->AddComponent<engine::Camera>();
        GameManager& battle = *GameManager::m;
        battle.gameCamera = eye->AddComponent<GameCamera>();
        frames(5);
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(UiDriver::TapWidget("SoldierMugButton," + std::to_string(i)));
        ASSERT_TRUE(UiDriver::TapWidget("ZedezuButton"));
        for (int f = 0; f < 3000 && battle.state != State::ChoosingForTactic; ++f) engine::World::RunFrame();
        ASSERT_EQ(battle.state, State::ChoosingForTactic);
    }

    // How far across the drawn blast ring is (0 when none is drawn).
    static float ringAcross() {
        engine::Object* ring = engine::Object::Find("GrenadeRadius");
        auto* filter = ring && ring->activeSelf() ? ring->GetComponent<engine::MeshFilter>() : nullptr;
        if (!filter || !filter->sharedMesh) return 0;
        return filter->sharedMesh->bounds().size().x;
    }
};

}  // namespace

TEST_F(BlastRingWindowTest, TheRingShownForABreacherWithTwoGrenadesIsTheGrenadeHeThrows) {
    RUN_UNDER_XVFB();
    ASSERT_NO_FATAL_FAILURE(toFirstPlanning());
    GameManager& battle = *GameManager::m;
    PlayerCharacter& breacher = *battle.playerCharacters[0];
    breacher.record.myInfo->enumeratedSpec = CharacterInfo::EnumeratedSpec::Zedezuer;
    const struct {
        const char* name;
        Grenade::GrenadeBehavior behavior;
        int radius;
    } grenades[] = {{"Frag", Grenade::GrenadeBehavior::Frag, 3},
                    {"Flash", Grenade::GrenadeBehavior::Flashbang, 5}};
    Grenade* carried[2] = {};
    for (int slot = 0; slot < 2; ++slot) {
        auto* g = engine::Object::Create(grenades[slot].name)->AddComponent<Grenade>();
        g->equipmentType = EquipmentPiece::EquipmentType::Consumable;
        g->consumableType = EquipmentPiece::ConsumableType::Grenade;
        g->behavior = grenades[slot].behavior;
        g->outerEffectRadius = grenades[slot].radius;
        carried[slot] = g;
    }
    breacher.gear.itemOne = carried[0];
    breacher.gear.itemTwo = carried[1];
    // The camera over him, so that the kept shots show the ring.
    const engine::Vector3 over = breacher.MyGridCell()->position();
    battle.gameCamera->gameObject()->transform().setPosition({over.x, 20, over.z});

    // The player picks each grenade in turn from the item row the throw-and-go opens, and taps a cell.
    for (int slot : {1, 0}) {
        SCOPED_TRACE(grenades[slot].name);
        ASSERT_TRUE(UiDriver::TapWidget("SoldierMugButton,0"));
        frames(3);
        Hud_TacOverlay::tacOverlay->gameObject()->GetComponent<ChoicePanel>()->slideOutChoices();
        frames(40);
        ASSERT_TRUE(UiDriver::TapWidget("ChoiceButtonTacticSlider"));
        frames(40);
        ASSERT_TRUE(UiDriver::TapWidget("ChoiceButtonTactic1"));
        frames(40);
        ASSERT_TRUE(UiDriver::TapWidget(slot == 0 ? "ChoiceButtonInv1" : "ChoiceButtonInv2"));
        frames(5);
        auto* order = dynamic_cast<ThrowAndGo*>(battle.currentTactic.get());
        ASSERT_TRUE(order && order->ctag) << "the throw-and-go is being planned";
        ChooseThrownLocation& tool = *order->ctag->chooseThrow;
        ASSERT_FALSE(tool.allowedCells.empty());
        engine::Camera* camera = BattleView::Get().pointerCamera();
        ASSERT_TRUE(camera);
        const engine::Vector3 at = camera->WorldToScreenPoint(tool.allowedCells.front()->position());
        UiDriver::TapAt({at.x, at.y});
        frames(5);
        ASSERT_TRUE(tool.cellToThrowTo) << "the tap picked a cell";
        const auto* thrown = dynamic_cast<const Grenade*>(breacher.SelectedItem());
        ASSERT_EQ(thrown, carried[slot]);
        EXPECT_NEAR(ringAcross(), float(2 * thrown->outerEffectRadius), 0.01f);
        KeptShot("BlastRingScreenshots", grenades[slot].name);
        battle.currentTactic->cancel();
        battle.currentTactic.reset();
        frames(5);
    }
}
