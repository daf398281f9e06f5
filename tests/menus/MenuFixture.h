#pragma once
#include <functional>
#include <string>

#include "campaign/CampaignRegistration.h"
#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataSquad.h"
#include "engine/audio/AudioController.h"
#include "engine/core/ObjectDocument.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/store/IntegrityStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "menus/touch/RurozMenuScene.h"
#include "menus/touch/RurozUISlider.h"
#include "shell/ShellServices.h"
#include "support/EngineFixture.h"
#include "support/UiDriver.h"

// The menu scene "RurozUI" as the game builds it, on the real catalogue and a store in memory.
// Frames until no tab of the menus scrolls on its own (at most `limit`).
inline void SettleMenuSlides(int limit = 600) {
    for (int i = 0; i < limit; ++i) {
        RurozUISlider* root = RurozUISlider::Instance();
        bool moving = false;
        if (root)
            for (auto& tab : root->tabs) moving = moving || tab->autoScroll;
        if (!moving) return;
        engine::World::RunFrame();
    }
}

class MenuTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::IntegrityStore::SetSecret("menu tests");
        RegisterShellServices();
        engine::AudioController::RegisterTypes();
        RegisterCampaign();
        engine::ObjectDocument::SetSource(
            [](const std::string& path) { return engine::Resources::LoadJson(path); });
        RurozMenuScene::Register();
        engine::Log::StartCapture();
    }

    // Marks squad `n` created, as a recruitment would have.
    static void HaveSquad(int n = 1) {
        dynamic_cast<RurozSaveDataSquad*>(RurozData::Instance()->GetSave("Squad" + std::to_string(n)))
            ->isCreated = true;
    }
    // Loads the menu scene and lets its first slide come to rest.
    static RurozUISlider* OpenMenu() {
        engine::SceneManager::LoadScene(RurozMenuScene::kSceneName);
        RunFrames(2);
        Settle();
        return RurozUISlider::Instance();
    }
    static void Settle(int limit = 600) { SettleMenuSlides(limit); }
    // Taps the widget and lets the menus come to rest.
    static bool Tap(const std::string& name) {
        bool found = UiDriver::TapWidget(name);
        Settle();
        return found;
    }
    static std::string Text(const std::string& name) {
        engine::Object* o = engine::Object::Find(name);
        engine::Label* label = o ? o->GetComponent<engine::Label>() : nullptr;
        return label ? label->text : "<none>";
    }
    static bool Shown(const std::string& name) {
        engine::Object* o = engine::Object::FindIncludingInactive(name);
        return o && o->activeInHierarchy();
    }
};
