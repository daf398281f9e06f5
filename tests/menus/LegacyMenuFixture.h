#pragma once
#include <string>

#include "MenuLoopTypes.h"
#include "MissionTestFixture.h"
#include "combat/CharacterInfo.h"
#include "combat/CombatRegistration.h"
#include "combat/TeamInfo.h"
#include "combat/equipment/UnstoredPartSwaps.h"
#include "engine/audio/AudioController.h"
#include "engine/core/SceneManager.h"
#include "engine/random/Random.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiMarkup.h"
#include "grid/GridTypes.h"
#include "menus/legacy/LegacyMenuScene.h"
#include "menus/legacy/MainMenu_Controller.h"
#include "menus/report/ReportScene.h"
#include "mission/BattleScene.h"
#include "mission/MissionTypes.h"
#include "shell/FrontEnd.h"
#include "shell/LoadScreen.h"
#include "shell/PlayerValues.h"
#include "shell/SaveGame.h"
#include "shell/ShellEffects.h"
#include "shell/ShellServices.h"
#include "support/BuildDirs.h"
#include "support/UiDriver.h"

// The legacy menu as `--front-end legacy` enters it, on the real catalogue and a store in memory holding a
// created squad 1.
class LegacyMenuTest : public MissionTest {
public:
    using MissionTest::RunFrames;

protected:
    void SetUp() override {
        MissionTest::SetUp();
        RegisterMenuLoopTypes();
        LegacyMenuScene::Register();
        std::string error;
        ASSERT_TRUE(FrontEnd::Apply("legacy", error)) << error;
    }

public:
    // Squad 1 made and selected, as a player who has recruited once has it.
    static void HaveSquad() {
        SaveGame::Init();
        TeamInfo& team = *PlayerValues::teams.at(0);
        team.isCreated = true;
        team.teamName = "Alpha Team";
        const char* names[4][2] = {{"Adam", "Baker"}, {"Carl", "Dunn"}, {"Evan", "Ford"}, {"Glen", "Hart"}};
        for (size_t k = 0; k < team.teamMembers.size() && k < 4; ++k) {
            team.teamMembers[k]->firstName = names[k][0];
            team.teamMembers[k]->lastName = names[k][1];
            team.teamMembers[k]->squadID = 1;  // a fresh store's stand-ins have no number of their own
            team.teamMembers[k]->soldierID = int32_t(k + 1);
        }
        PlayerValues::CurrentlySelectedSquadIndex(1);
        SaveGame::SaveToSettingsStore();
    }
    // The next battle opened is Killhouse, won by the smoke run's orders, with squad 1 made for it.
    static void HaveSquadAndKillhouseOrders() {
        engine::Random::SeedBoth(5);
        HaveSquad();
        BattleScene::Options orders;
        orders.ordersPath = std::string(STACKUP_SOURCE_DIR) + "/tests/smoke/Killhouse_Hunt_01.orders";
        std::string error;
        ASSERT_TRUE(BattleScene::Open(orders, error)) << error;
    }
    // A restart, as far as the player's records go: what only this process held is gone and the store is
    // read again.
    static void RestartRecords() {
        UnstoredPartSwaps::ResetForTests();
        SaveGame::ReloadFromSettingsStore();
    }
    static bool RunUntilScene(const std::string& scene, int maxFrames) {
        for (int i = 0; i < maxFrames && engine::SceneManager::ActiveSceneName() != scene; ++i) RunFrames(1);
        return engine::SceneManager::ActiveSceneName() == scene;
    }
    // The controller of the menu scene, or none.
    static MainMenu_Controller* Controller() {
        engine::Object* o = engine::Object::Find("MainMenu_Controller");
        return o ? o->GetComponent<MainMenu_Controller>() : nullptr;
    }
    // Opens the menu scene straight on the map (as every return from a battle does) and lets it settle.
    static MainMenu_Controller* OpenMenu() {
        LoadScreen::firstLoaded = true;  // the game came in through the loading scene
        engine::SceneManager::LoadScene(LegacyMenuScene::kMenuScene);
        RunFrames(40);
        return Controller();
    }
    static bool Tap(const std::string& name) {
        const bool found = UiDriver::TapWidget(name);
        RunFrames(2);
        return found;
    }
    // Drags the pointer from the named widget's centre by (dx, dy) screen pixels.
    static void Drag(const std::string& name, float dx, float dy) {
        const std::optional<engine::Vector2> from = UiDriver::WidgetCenter(name);
        ASSERT_TRUE(from) << name;
        const engine::Vector2 to{from->x + dx, from->y + dy};
        UiDriver::PointerMove(*from);
        UiDriver::PointerDown(*from);
        RunFrames(1);
        UiDriver::PointerMove(to);
        RunFrames(1);
        UiDriver::PointerUp(to);
        RunFrames(1);
    }
    static bool Shown(const std::string& name) {
        engine::Object* o = engine::Object::FindIncludingInactive(name);
        return o && o->activeInHierarchy();
    }
    static std::string Text(const std::string& name) {
        engine::Object* o = engine::Object::Find(name);
        engine::Label* label = o ? o->GetComponent<engine::Label>() : nullptr;
        return label ? engine::UiMarkup::Strip(label->text) : "<no label " + name + ">";
    }
};
