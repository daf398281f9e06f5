#pragma once
#include <string>

#include "campaign/AfterActionReport.h"
#include "campaign/CampaignFixture.h"
#include "campaign/RurozSaveDataMissions.h"
#include "combat/CharacterInfo.h"
#include "combat/TeamInfo.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiComponents.h"
#include "menus/report/ReportScene.h"
#include "shell/LoadScreen.h"
#include "shell/SaveGame.h"
#include "support/TempDir.h"
#include "support/UiDriver.h"

// A won Kabul01 at very easy with the settings store in a data folder: squad 1 created, its records
// loaded, the results of the mission end filled in. The loading scene only records that it was asked.
class ReportTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        engine::Paths::SetDataDir(dir.path());
        ASSERT_TRUE(engine::SettingsStore::Open(dir / "settings.db"));
        engine::UiComponents::Register();
        ReportScene::Register();
        engine::SceneManager::Register("LoadingLand", [] {});
        StoreSquad();
        SaveGame::Init();
        RurozSaveDataMissions* missions = Hub()->CreateMissionObject();
        missions->activeMissionCategory = "ZMissionsKabul";
        missions->activeMissionName = "Kabul01";
        missions->activeMissionDifficulty = 0;
        missions->SetRating("ZMissionsKabul", "Kabul01", 0, 3, 40.f, 0.f);
        using AAR = AfterActionReport;
        AAR::eMissionSuccess = true;
        AAR::eStarsRecieved = 3;
        AAR::eXpGained = {300, 250, 0, 120};
        AAR::eSilverGained = 420;
        AAR::eEnemiesKilled = {2, 1, 0, 3};
        AAR::eTimeTaken = 37.25f;
        LoadScreen::levelComingFrom = "Kabul_Hunt_01";
    }

    // Squad 1 of four soldiers, stored as the save sequence stores it.
    static void StoreSquad() {
        TeamInfo team("Alpha");
        team.squadIndex = 1;
        team.isCreated = true;
        team.saveTeam();
        for (int32_t soldier = 1; soldier <= 4; ++soldier) {
            CharacterInfo record("Soldier" + std::to_string(soldier), "Test");
            record.squadID = 1;
            record.soldierID = soldier;
            record.saveCharacter();
        }
    }

    static CharacterInfo& Soldier(int slot) {
        return *PlayerValues::currSquadInfo()->teamMembers[size_t(slot)];
    }

    // Soldier 2 as a medic who levelled up to a perk level this mission, with skill points to spend.
    static CharacterInfo& MedicLevelledUpToAPerk() {
        CharacterInfo& medic = Soldier(2);
        medic.setSpecialization(CharacterInfo::EnumeratedSpec::Medic);
        medic.level = 15;
        medic.skillPoints = 5;
        AfterActionReport::eLeveledUp = {false, false, true, false};
        return medic;
    }

    // Opens the report and lets its animation run to its end (Escape hurries it).
    static AfterActionReport* OpenReport(bool hurry = true) {
        engine::SceneManager::LoadScene(ReportScene::kSceneName);
        RunFrames(1);
        if (hurry) {
            engine::InputEvent esc;
            esc.type = engine::InputEvent::Type::KeyDown;
            esc.key = engine::KeyCode::Escape;
            engine::Input::Inject(esc);
        }
        AfterActionReport* report = Report();
        for (int i = 0; i < 3000 && report && report->animatingTeamReport; ++i) RunFrames(1);
        if (hurry) Tap(ReportScene::kResumeGameButton);
        return report;
    }

    static AfterActionReport* Report() {
        engine::Object* o = engine::Object::Find("AfterActionReport");
        return o ? o->GetComponent<AfterActionReport>() : nullptr;
    }

    static std::string Text(const std::string& name) {
        auto* label = dynamic_cast<engine::Label*>(UiDriver::FindWidget(name));
        return label ? label->text : "<no label " + name + ">";
    }

    static bool Tap(const std::string& name) { return UiDriver::TapWidget(name); }

    TempDir dir;
};
