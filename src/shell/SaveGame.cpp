/*
 * Runs the load and save sequences of PlayerValues in a fixed order. Init loads the string tables
 * and then reloads once per process; a reload sets valuesLoaded_, without which saving is refused.
 * The save steps write into the settings store, and only the last call flushes it to disk.
 */
#include "shell/SaveGame.h"

#include "combat/CharacterInfo.h"
#include "combat/equipment/UnstoredPartSwaps.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "shell/LocStrings.h"
#include "shell/PlayerValues.h"
#include "shell/ZiruvOrava.h"

using engine::Log;

bool SaveGame::enemiesPreVisible = true;
int32_t SaveGame::enemyDiff = 1;
float SaveGame::slowdownAmount = 1.0f;
int32_t SaveGame::outerViewCone = 40;
int32_t SaveGame::innerViewCone = 25;
int32_t SaveGame::maxPathLength = 10;
bool SaveGame::initialized = false;
bool SaveGame::valuesLoaded_ = false;

void SaveGame::Init() {
    if (initialized) return;
    // Set before loading, so a nested or repeated Init returns at once.
    initialized = true;
    LocStrings::Init();
    ReloadFromSettingsStore();
}

void SaveGame::ReloadFromSettingsStore() {
    PlayerValues::loadPlayerInfo();
    PlayerValues::loadInventoryFromSaveGame();
    PlayerValues::loadTeamsFromSaveGame();
    PlayerValues::loadCharactersFromSaveGame();
    // The parts swapped on in this process, which the stored soldiers cannot hold, stay on them.
    for (const std::shared_ptr<CharacterInfo>& soldier : PlayerValues::characters)
        UnstoredPartSwaps::Reapply(*soldier);
    // Set last, so a save attempted during the reload is still refused and cannot write
    // half-loaded values.
    valuesLoaded_ = true;
}

bool SaveGame::SaveToSettingsStore() {
    if (!valuesLoaded_) {
        Log::Error("not saving: the player values were never loaded from the settings store");
        return false;
    }
    Log::Info("About to save player info");
    PlayerValues::savePlayerInfo();
    Log::Info("Saved player info.");
    PlayerValues::saveInventoryToSaveGame();
    Log::Info("Saved inventory.");
    PlayerValues::saveCharactersToSaveGame();
    Log::Info("Saved characters.");
    PlayerValues::saveTeamsToSaveGame();
    Log::Info("Saved teams.");
    // The result reports this flush alone; the steps before it return nothing.
    bool flushed = ZiruvOrava::SaveToDisk();
    Log::Info("Save.");
    return flushed;
}

// Repeats the static initialisers above. A changed default must be changed in both places, or a
// reset would differ from a fresh start.
void SaveGame::ResetForTests() {
    enemiesPreVisible = true;
    enemyDiff = 1;
    slowdownAmount = 1.0f;
    outerViewCone = 40;
    innerViewCone = 25;
    maxPathLength = 10;
    initialized = false;
    valuesLoaded_ = false;
}

namespace {
const engine::ResetRegistration kReset{"SaveGame", engine::ResetScope::Process,
                                       [] { SaveGame::ResetForTests(); }};
}  // namespace
