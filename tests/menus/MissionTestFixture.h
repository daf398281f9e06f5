/*
 * Prepares the screens, scenes and texts that a mission panel needs and gives tests short ways to
 * reach its parts. A test takes an entry from Mission, passes it to Panel with a star total, and
 * hands the returned panel to the other helpers, which look up children by name.
 */
#pragma once
#include <string>

#include "../campaign/CampaignFixture.h"
#include "campaign/RurozData.h"
#include "campaign/RurozListDataMission.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "menus/touch/RurozHelper.h"
#include "menus/touch/missions/MissionScreens.h"
#include "menus/touch/missions/RurozMissionPanel.h"
#include "menus/touch/missions/RurozSceneEvent.h"
#include "menus/touch/missions/RurozSelectToggle.h"
#include "shell/ShellScenes.h"

// The real catalogue with the mission screens' types registered, and one mission panel built as the menu
// scene builds it.
class MissionTest : public CampaignTest {
protected:
    void SetUp() override {
        // The base set-up comes first; the registrations below add to it.
        CampaignTest::SetUp();
        MissionScreens::Register();
        ShellScenes::Register();
        LocStrings::Init();
    }

    // Answers null when the entry is not a mission, so tests that change its fields assert it
    // first.
    static RurozListDataMission* Mission(const std::string& category, const std::string& name) {
        return dynamic_cast<RurozListDataMission*>(Hub()->Get(category, name, false));
    }

    // A panel for the mission, filled at `stars`; its first frame has run.
    static RurozMissionPanel* Panel(RurozListDataMission* mission, int stars) {
        // The total is static, so it is set before the panel is filled and stays until the next
        // call changes it.
        PlayerValues::totalStars = stars;
        engine::Object* tab = engine::Object::Create("TestTab");
        engine::Object* panel = MissionScreens::BuildMissionPanel(tab, "TestTabPanel0");
        auto* p = panel->GetComponent<RurozMissionPanel>();
        p->SetData(mission);
        RunFrames(1);
        return p;
    }

    template <class T>
    static T* Part(RurozMissionPanel* panel, const std::string& name) {
        return RurozHelper::GetComponent<T>(panel->gameObject(), name);
    }
    // Counts difficulties from 1, as the children's names do.
    static RurozSelectToggle* ToggleAt(RurozMissionPanel* panel, int difficulty) {
        return RurozHelper::GetComponent<RurozSelectToggle>(panel->gameObject(),
                                                            "Difficulty" + std::to_string(difficulty));
    }
    static RurozSceneEvent* Launch(RurozMissionPanel* panel) {
        return RurozHelper::GetComponent<RurozSceneEvent>(panel->gameObject(), "Continue");
    }
    // A missing child counts as inactive.
    static bool Active(RurozMissionPanel* panel, const std::string& name) {
        engine::Object* o = RurozHelper::GetChild(panel->gameObject(), name);
        return o && o->activeSelf();
    }
};
