#pragma once
#include <cstdint>

// The fixed sequences in which the player values are rebuilt from the settings store and written back,
// and a few process-wide tuning values.
class SaveGame {
public:
    SaveGame() = delete;

    static constexpr int32_t saveGameVersion = 5;

    static bool enemiesPreVisible;
    static int32_t enemyDiff;
    // The time scale the battle camera sets when its over-the-shoulder move completes.
    static float slowdownAmount;
    // View-cone angles in degrees given to every character when it is set up.
    static int32_t outerViewCone;
    static int32_t innerViewCone;
    static int32_t maxPathLength;
    static bool initialized;

    // Once per process: loads the string tables, then ReloadFromSettingsStore.
    static void Init();
    // Player info, equipment store, squads, soldiers, in that order; then the parts swapped onto soldiers in
    // this process go back on (UnstoredPartSwaps).
    static void ReloadFromSettingsStore();
    // Player info, equipment states, soldiers, squads, then a flush, logging each step. Refused (logged,
    // false) while the values have never been reloaded, so that defaults never replace stored values.
    static bool SaveToSettingsStore();
    static void PatchSaveGame() {}

    // Whether ReloadFromSettingsStore has run.
    static bool valuesLoaded() { return valuesLoaded_; }

    static void ResetForTests();

private:
    static bool valuesLoaded_;
};
