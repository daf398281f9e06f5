#pragma once
#include <fstream>
#include <string>

#include "campaign/CampaignRegistration.h"
#include "combat/CombatRegistration.h"
#include "combat/PlayerCharacter.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/random/Random.h"
#include "engine/ui/UiRoot.h"
#include "grid/GridTypes.h"
#include "mission/BattleScene.h"
#include "mission/BattleScript.h"
#include "mission/GameManager.h"
#include "mission/MissionTypes.h"
#include "presentation/hud/CharacterInfoBar.h"
#include "presentation/hud/ChoicePanel.h"
#include "presentation/hud/Hud_TacOverlay.h"
#include "presentation/hud/OrderMenu.h"
#include "presentation/hud/SoldierPortraitBar.h"
#include "presentation/view/ScreenBattleView.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "support/UiDriver.h"

// Stands in for the HUD frame's dispatch: the ids the bars and the panel send reach them as the frame
// routes them (the frame's own popups and states are not modelled here).
class PanelDispatch : public engine::Component {
public:
    std::vector<std::string> heard;
    void ButtonPressed(const std::string& id) {
        heard.push_back(id);
        Hud_TacOverlay* hud = Hud_TacOverlay::tacOverlay.get();
        engine::Object* o = hud ? hud->gameObject() : nullptr;
        if (!o) return;
        if (id.rfind("SoldierMugButton,", 0) == 0) {
            o->GetComponent<SoldierPortraitBar>()->portraitPressed(std::stoi(id.substr(17)));
            return;
        }
        if (o->GetComponent<OrderMenu>()->ButtonPressed(id)) return;
        o->GetComponent<CharacterInfoBar>()->ButtonPressed(id);
    }
};

// Killhouse played headless to the planning phase of its second turn, with the portrait bar, the order
// menu, the choice panel and the enemy bar built on the HUD's object under a 1280 x 720 UI root.
class PlanningHudTest : public EngineTest {
protected:
    using State = GameManager::GameState;

    void SetUp() override {
        EngineTest::SetUp();
        RegisterRecords();
        RegisterCampaign();
        GridTypes::Register();
        MissionTypes::Register();
        ScreenBattleView::Register();
        BattleScene::Register();
        static bool registered = false;
        if (!registered) {
            engine::Messages::Register<PanelDispatch>("ButtonPressed", &PanelDispatch::ButtonPressed);
            registered = true;
        }
    }

    void open(const std::string& orders = "turn\n0 move 2,11\n1 move 4,11\n2 move 5,12\n3 move 2,12\n") {
        const std::string path = (dir_ / "turns.orders").string();
        std::ofstream(path) << orders;
        engine::Random::SeedBoth(5);
        BattleScene::Options options;
        options.level = "Killhouse";
        options.ordersPath = path;
        options.turns = 1;
        std::string error;
        ASSERT_TRUE(BattleScene::Open(options, error)) << error;
        ASSERT_TRUE(engine::SceneManager::LoadScene(BattleScene::kSceneName));
        RunFrames(1);
        BattleScript* script = engine::Object::Find("Battle script")->GetComponent<BattleScript>();
        for (int frame = 0; frame < 20000 && !script->finished; ++frame) RunFrames(1);
        ASSERT_TRUE(script->finished);
        ASSERT_TRUE(battle().isPlanningPhase());

        engine::UiRoot::SetScreenSize(1280, 720);
        engine::Object* uiObject = engine::Object::Create("HUD UI");
        uiObject->AddComponent<engine::UiRoot>()->manualHeight = 720;
        engine::Object* dispatchObject = engine::Object::Create("HUD dispatch");
        dispatch = dispatchObject->AddComponent<PanelDispatch>();
        engine::Object* hud = Hud_TacOverlay::tacOverlay->gameObject();
        // The frame builds these panels itself; the ones under test stand alone, so its own go first.
        engine::Object::Destroy(hud->GetComponent<SoldierPortraitBar>());
        engine::Object::Destroy(hud->GetComponent<OrderMenu>());
        engine::Object::Destroy(hud->GetComponent<ChoicePanel>());
        engine::Object::Destroy(hud->GetComponent<CharacterInfoBar>());
        engine::Object::Destroy(engine::Object::Find("HUD Canvas"));
        RunFrames(1);
        bar = hud->AddComponent<SoldierPortraitBar>();
        menu = hud->AddComponent<OrderMenu>();
        panel = hud->AddComponent<ChoicePanel>();
        info = hud->AddComponent<CharacterInfoBar>();
        bar->build(*uiObject, *dispatchObject);
        panel->build(*uiObject, *dispatchObject);
        info->build(*uiObject, *dispatchObject);
        menu->panel = panel;
        menu->portraitBar = bar;
        menu->hudObject = hud;
        panel->menu = menu;
        menu->resetCurrChoices();
        focus(0);
    }

    // Selects soldier i as a portrait press in planning does.
    void focus(int i) {
        battle().FocusOnSoldierDontStartTactic(soldier(i));
        battle().state = State::ChoosingForTactic;
        menu->currentMan = i;
        menu->ToggleActiveTacticVariation(i);
    }
    // The panel into view, its tweens run out.
    void showPanel() {
        panel->slideOutChoices();
        RunFrames(40);
    }
    static void settle() { RunFrames(40); }
    static bool shown(const std::string& name) { return UiDriver::FindWidget(name) != nullptr; }

    static GameManager& battle() { return *GameManager::m; }
    static PlayerCharacter& soldier(int i) { return *battle().playerCharacters[size_t(i)]; }

    TempDir dir_;
    PanelDispatch* dispatch = nullptr;
    SoldierPortraitBar* bar = nullptr;
    OrderMenu* menu = nullptr;
    ChoicePanel* panel = nullptr;
    CharacterInfoBar* info = nullptr;
};
