#pragma once
#include <gtest/gtest.h>

#include <string>

#include "combat/NameGenerator.h"
#include "combat/RecordLinks.h"
#include "combat/equipment/Inventory.h"
#include "engine/core/ResetRegistry.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/platform/Paths.h"
#include "engine/random/Random.h"
#include "engine/store/IntegrityStore.h"
#include "engine/store/SettingsStore.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"
#include "shell/SaveGame.h"
#include "shell/ZiruvOrava.h"
#include "support/TempDir.h"

// A small equipment list holding the default loadout's pieces and a few others.
inline constexpr const char* kTestItemTypes =
    "// test catalogue\n"
    "gunM4|gun|0|0|T\n"
    "gunMP5|gun|800|0|F\n"
    "stockLE6|stock|0|0|T\n"
    "triggerMILSPEC|trigger|0|0|T\n"
    "magazineUSGI30|magazine|0|0|T\n"
    "opticsCarryHandle|sightsOptics|0|0|T\n"
    "opticsRedDot|sightsOptics|300|0|F\n"
    "barrel145|barrel|0|0|T\n"
    "railSystemM4Grips|railSystem|0|0|T\n"
    "muzzleA2Birdcage|muzzle|0|0|T\n"
    "gripVertical|grip|200|0|F\n"
    "gripAngled|grip|250|0|F\n"
    "conGenericMedpack|consumable|120|0|F\n";

// Every process-wide record state fresh for each test: the settings store in memory, the data directory
// in a temporary folder, the test equipment list, a seeded uniform generator and a log capture.
class RecordsTest : public testing::Test {
protected:
    void SetUp() override {
        engine::ResetRegistry::ResetAll();
        engine::Paths::SetDataDir(dir.path());
        engine::IntegrityStore::SetSecret("records-test-secret");
        engine::Resources::SetOverride("itemTypes", kTestItemTypes);
        engine::Random::Game().InitState(20240611);
        engine::Log::StartCapture();
    }
    void TearDown() override { engine::ResetRegistry::ResetAll(); }

    // String-table texts for the six class names: "<Medic>" for "Medic".
    static void UseClassNameTexts() {
        for (const char* name :
             {"FireteamLeader", "WeaponsSergeant", "Zedezuer", "Medic", "DirectAction", "Intelligence"})
            LocStrings::_strings[name] = std::string("<") + name + ">";
    }

    // Whether anything logged during the test holds `text`.
    bool Logged(const std::string& text) {
        captured += engine::Log::TakeCapture();
        return captured.find(text) != std::string::npos;
    }

    TempDir dir;
    std::string captured;
};
