#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CharacterInfo;
class Inventory;
class TeamInfo;

// The player's process-wide values: the squads and soldiers read from the settings store, the equipment
// store, the silver balance, the selected squad, the mission being played, the tutorial flag and a few
// lifetime counters. SaveGame rebuilds them from the store and writes them back.
class PlayerValues {
public:
    PlayerValues() = delete;

    static constexpr int32_t DEFAULT_SILVER = 500;
    static constexpr int32_t DEFAULT_GEARPOINTS = 0;

    // 0 stands for no known location.
    enum class LocationId : int32_t {
        Kabul = 1,
        Turkey = 2,
        China = 3,
        Germany = 4,
        Mexico = 5,
        Russia = 6,
        Mansion = 7,
        SouthAfrica = 8,
    };

    // The catalogue category of the mission being played ("ZMissions" + location + "Bomb"/"Extraction").
    static std::string currentMissionLocation;
    static std::string currentMissionName;
    // 1 to 5, very easy to very hard.
    static int32_t currentMissionDifficulty;
    static int32_t totalStars;
    static int32_t silver;
    // The stored squads, squad 1 at index 0.
    static std::vector<std::shared_ptr<TeamInfo>> teams;
    // The squad of the tutorial, made on first use.
    static std::shared_ptr<TeamInfo> tutorialTeam;
    static bool tutorialMode;
    static bool currSquadIndexInitialized;
    // 1-based.
    static int32_t rememberedCurrSelectedSquadIndex;
    static int32_t numTotalTeams;
    static int32_t numSoldiersPerSquad;
    static bool hasSetMissions;
    static int32_t completedMissions;
    static bool hasSetVirtualPurchases;
    static int32_t num_virt;
    static bool hasSetLaunches;
    static int32_t numLaunches;
    // Every stored soldier, squad by squad.
    static std::vector<std::shared_ptr<CharacterInfo>> characters;
    static std::unique_ptr<Inventory> inventory;

    // The selected squad, 1-based: the squad-creation screen's squad while it works on one, else the
    // stored "CurrentlySelectedSquad" (read once; 0 or less reads as 1).
    static int32_t CurrentlySelectedSquadIndex();
    // Remembers and stores the selection (not flushed).
    static void CurrentlySelectedSquadIndex(int32_t value);
    // The selected squad: the tutorial squad in tutorial mode. A selection outside the squad list falls
    // back to the first squad with an error line; an empty list (nothing loaded) gets a generated squad,
    // logged as an error, and nothing is saved.
    static std::shared_ptr<TeamInfo> currSquadInfo();

    // Lifetime counters, read from the store on first use; a write stores at once (not flushed).
    static int32_t totalCompletedMissions();
    static void totalCompletedMissions(int32_t value);
    static int32_t totalVirtPurchases();
    static void totalVirtPurchases(int32_t value);
    static int32_t totalLaunches();
    static void totalLaunches(int32_t value);

    // The balance changes in memory only; it reaches the store with savePlayerInfo. Sums saturate at the
    // limits of a 32-bit integer.
    static int32_t getSilver() { return silver; }
    static void addSilver(int32_t amount);
    // False, changing nothing, when the balance is below the amount.
    static bool removeSilver(int32_t amount);

    // The steps of SaveGame's two sequences.
    static void loadPlayerInfo();
    // Refused (logged) until loadPlayerInfo has run: an unloaded balance is no balance to store.
    static void savePlayerInfo();
    static void loadInventoryFromSaveGame();
    static void saveInventoryToSaveGame();
    static void loadTeamsFromSaveGame();
    static void saveTeamsToSaveGame();
    static void loadCharactersFromSaveGame();
    static void saveCharactersToSaveGame();

    // The soldier of that squad and soldier number; none (logged) when there is none.
    static std::shared_ptr<CharacterInfo> getCharacterFromIndex(int32_t squadID, int32_t index);
    // False when a squad already has exactly that name.
    static bool isTeamNameAvailable(std::string_view tName);
    // The filled item slots over the battle's soldiers, in decimal.
    static std::string getTotalConsumables();
    // "beginner" to "expert" for difficulties 0 to 4; empty otherwise.
    static std::string CurrentDifficultyString();
    // The current mission's category as a location, a mission number (1 to 21, 0 when unknown) and a
    // short name for analytics and achievements.
    static LocationId currLocationId();
    static int32_t currMissionId();
    static std::string currMissionLocationShort();

    // Every value back to its start, for tests.
    static void ResetForTests();

private:
    static bool playerInfoLoaded_;
};
