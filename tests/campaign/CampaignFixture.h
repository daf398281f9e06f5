#pragma once
#include <string>
#include <utility>
#include <vector>

#include "campaign/CampaignRegistration.h"
#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataGuns.h"
#include "combat/RecordLinks.h"
#include "engine/core/ObjectDocument.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/math/Culture.h"
#include "engine/store/IntegrityStore.h"
#include "engine/store/SettingsStore.h"
#include "menus/MenuLinksInstall.h"
#include "menus/touch/squad/RurozSquadCreationData.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"
#include "shell/ZiruvOrava.h"
#include "support/EngineFixture.h"

// A clean campaign per test: an empty in-memory store, the campaign's types registered with the menus' links
// (as in the game) and no hub yet. The data tree is the real content unless a test supplies its own
// documents.
class CampaignTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::IntegrityStore::SetSecret("campaign tests");
        RegisterCampaign();
        MenuLinksInstall::Install();
        engine::ObjectDocument::SetSource(
            [](const std::string& path) { return engine::Resources::LoadJson(path); });
        engine::Log::StartCapture();
    }
    // Replaces the data tree by these group documents (path, JSON text), in order, plus a "Save" group
    // holding `saveRecords` (child objects of the group form, comma-separated).
    static void UseData(const std::vector<std::pair<std::string, std::string>>& groups,
                        const std::string& saveRecords = "") {
        std::string parts;
        for (const auto& [path, text] : groups) {
            engine::Resources::SetOverride(path, text);
            parts += "\"" + path + "\", ";
        }
        engine::Resources::SetOverride("Test/Save",
                                       R"({"object": "Save", "children": [)" + saveRecords + "]}");
        engine::Resources::SetOverride("Data", R"({"name": "Data", "parts": [)" + parts + "\"Test/Save\"]}");
    }

    static RurozData* Hub() { return RurozData::Instance(); }
};
