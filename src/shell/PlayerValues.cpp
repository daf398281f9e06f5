/*
 * Holds the player's progress in static fields and moves it between memory and the save stores.
 * Silver, equipment, squads and soldiers have explicit load and save calls, while the selected
 * squad and the three counters are read on first use and written through on every set. Squads have
 * to be loaded before soldiers, because each soldier is added to its squad in `teams` as it is
 * read. The current mission is a category string, looked up in a fixed table for its location,
 * number and short name.
 */
#include "shell/PlayerValues.h"

#include <algorithm>
#include <limits>
#include <map>

#include "combat/CharacterInfo.h"
#include "combat/RecordLinks.h"
#include "combat/TeamInfo.h"
#include "combat/equipment/Inventory.h"
#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/store/IntegrityStore.h"
#include "shell/ZiruvOrava.h"

using engine::Log;
using Location = PlayerValues::LocationId;

namespace {

// These strings name records in existing saves; changing one would leave the value stored under it
// unread.
constexpr const char* kSelectedSquadKey = "CurrentlySelectedSquad";
constexpr const char* kOldSilverKey = "SilverAmount";
constexpr const char* kSilverMovedKey = "Quillmarsh";
constexpr const char* kSilverKey = "fernCastle";
constexpr const char* kMissionsKey = "Achievement_MissionsComplete";
constexpr const char* kPurchasesKey = "prevPurchases_virt";
constexpr const char* kLaunchesKey = "TimesAppLaunched";

// What one mission category means. Categories at the same location have numbers of their own, such
// as 1, 8 and 15 for Kabul, except the three Killhouse ones, which share 0.
struct MissionEntry {
    Location location;
    int32_t missionId;
    // Empty: the category itself serves as the short name.
    const char* shortName;
};

// The known mission categories; built on first use and kept for the process.
const std::map<std::string, MissionEntry, std::less<>>& MissionTable() {
    static const std::map<std::string, MissionEntry, std::less<>> table = {
        {"ZMissionsKabul", {Location::Kabul, 1, "kabul"}},
        {"ZMissionsTurkey", {Location::Turkey, 2, "turkey"}},
        {"ZMissionsChina", {Location::China, 3, "china"}},
        {"ZMissionsGermany", {Location::Germany, 4, "germany"}},
        {"ZMissionsMexico", {Location::Mexico, 5, "mexico"}},
        {"ZMissionsRussia", {Location::Russia, 6, "russia"}},
        {"ZMissionsMansion", {Location::Mansion, 7, ""}},
        {"ZMissionsKabulBomb", {Location::Kabul, 8, "kabulB"}},
        {"ZMissionsTurkeyBomb", {Location::Turkey, 9, "turkeyB"}},
        {"ZMissionsChinaBomb", {Location::China, 10, "chinaB"}},
        {"ZMissionsGermanyBomb", {Location::Germany, 11, "germanyB"}},
        {"ZMissionsMexicoBomb", {Location::Mexico, 12, "mexicoB"}},
        {"ZMissionsRussiaBomb", {Location::Russia, 13, "russiaB"}},
        {"ZMissionsMansionBomb", {Location::Mansion, 14, ""}},
        {"ZMissionsKabulExtraction", {Location::Kabul, 15, "kabulE"}},
        {"ZMissionsTurkeyExtraction", {Location::Turkey, 16, "turkeyE"}},
        {"ZMissionsChinaExtraction", {Location::China, 17, "chinaE"}},
        {"ZMissionsGermanyExtraction", {Location::Germany, 18, "germanyE"}},
        {"ZMissionsMexicoExtraction", {Location::Mexico, 19, "mexicoE"}},
        {"ZMissionsRussiaExtraction", {Location::Russia, 20, "russiaE"}},
        {"ZMissionsMansionExtraction", {Location::Mansion, 21, ""}},
        {"ZMissionsKillhouse", {Location::SouthAfrica, 0, ""}},
        {"ZMissionsKillhouseBomb", {Location::SouthAfrica, 0, ""}},
        {"ZMissionsKillhouseExtraction", {Location::SouthAfrica, 0, ""}},
    };
    return table;
}

// Null when the category is empty or not in the table. The pointer stays valid because the table
// is never changed.
const MissionEntry* CurrentMission() {
    auto it = MissionTable().find(PlayerValues::currentMissionLocation);
    return it == MissionTable().end() ? nullptr : &it->second;
}

// Adds in 64 bits and clamps to the 32-bit range instead of overflowing: 2147483000 + 1000 gives
// 2147483647.
int32_t SaturatingAdd(int32_t a, int64_t b) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t(a) + b, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// A lazily read counter: the first read takes the stored value, later reads the field.
int32_t ReadCounter(bool& hasSet, int32_t& field, const char* key) {
    // A flag is needed because 0 is a valid count and cannot stand for "not read yet".
    if (!hasSet) {
        field = ZiruvOrava::GetInt(key, 0);
        hasSet = true;
    }
    return field;
}

void WriteCounter(bool& hasSet, int32_t& field, const char* key, int32_t value) {
    field = value;
    // Marks the field as current, so that a later read does not go back to the store.
    hasSet = true;
    ZiruvOrava::SetInt(key, value);
}

}  // namespace

std::string PlayerValues::currentMissionLocation;
std::string PlayerValues::currentMissionName;
int32_t PlayerValues::currentMissionDifficulty = 1;
int32_t PlayerValues::totalStars = 0;
int32_t PlayerValues::silver = 0;
std::vector<std::shared_ptr<TeamInfo>> PlayerValues::teams;
std::shared_ptr<TeamInfo> PlayerValues::tutorialTeam;
bool PlayerValues::tutorialMode = false;
bool PlayerValues::currSquadIndexInitialized = false;
// Squad numbers start at 1, so 0 is no squad; the getter turns it into 1.
int32_t PlayerValues::rememberedCurrSelectedSquadIndex = 0;
int32_t PlayerValues::numTotalTeams = 8;
int32_t PlayerValues::numSoldiersPerSquad = 4;
bool PlayerValues::hasSetMissions = false;
int32_t PlayerValues::completedMissions = 0;
bool PlayerValues::hasSetVirtualPurchases = false;
int32_t PlayerValues::num_virt = 0;
bool PlayerValues::hasSetLaunches = false;
int32_t PlayerValues::numLaunches = 0;
std::vector<std::shared_ptr<CharacterInfo>> PlayerValues::characters;
std::unique_ptr<Inventory> PlayerValues::inventory;
// Set by loadPlayerInfo and required by savePlayerInfo.
bool PlayerValues::playerInfoLoaded_ = false;

int32_t PlayerValues::CurrentlySelectedSquadIndex() {
    // While a squad is being created its number takes precedence; the remembered choice is left
    // alone and applies again once this gives -1.
    int32_t beingCreated = RecordLinks::SquadBeingCreated();
    if (beingCreated != -1) return beingCreated;
    if (!currSquadIndexInitialized) {
        rememberedCurrSelectedSquadIndex = ZiruvOrava::GetInt(kSelectedSquadKey, 1);
        currSquadIndexInitialized = true;
    }
    // Corrects the remembered value only; the stored one stays until the setter is called.
    if (rememberedCurrSelectedSquadIndex <= 0) rememberedCurrSelectedSquadIndex = 1;
    return rememberedCurrSelectedSquadIndex;
}

void PlayerValues::CurrentlySelectedSquadIndex(int32_t value) {
    rememberedCurrSelectedSquadIndex = value;
    currSquadIndexInitialized = true;
    ZiruvOrava::SetInt(kSelectedSquadKey, value);
}

// The cases are tried in order: the tutorial squad, which is made once and then kept, then an
// emergency squad when none are loaded, then the selected one.
std::shared_ptr<TeamInfo> PlayerValues::currSquadInfo() {
    if (tutorialMode) {
        if (!tutorialTeam) tutorialTeam = TeamInfo::generateTutorialTeam();
        return tutorialTeam;
    }
    if (teams.empty()) {
        // The records were never loaded. A squad is made so that the caller has one, but nothing is
        // saved: the balance, equipment and squads in memory are not the player's.
        TeamInfo::generateNewTeam();
        Log::Error("THIS SHOULDNT HAPPEN EVER");
        return teams.front();
    }
    int32_t selected = CurrentlySelectedSquadIndex();
    // The lower bound is tested before the cast, since a negative number would become a huge
    // size_t. With 8 squads a selection of 9 gives squad 1, and the selection itself is not
    // changed.
    if (selected < 1 || static_cast<size_t>(selected) > teams.size()) {
        Log::Error("the selected squad " + std::to_string(selected) + " is not one of the " +
                   std::to_string(teams.size()) + " squads; using squad 1");
        return teams.front();
    }
    // Squad numbers start at 1 and the vector at 0, so squad 3 is teams[2].
    return teams[static_cast<size_t>(selected - 1)];
}

int32_t PlayerValues::totalCompletedMissions() {
    return ReadCounter(hasSetMissions, completedMissions, kMissionsKey);
}

void PlayerValues::totalCompletedMissions(int32_t value) {
    WriteCounter(hasSetMissions, completedMissions, kMissionsKey, value);
}

int32_t PlayerValues::totalVirtPurchases() {
    return ReadCounter(hasSetVirtualPurchases, num_virt, kPurchasesKey);
}

void PlayerValues::totalVirtPurchases(int32_t value) {
    WriteCounter(hasSetVirtualPurchases, num_virt, kPurchasesKey, value);
}

int32_t PlayerValues::totalLaunches() {
    return ReadCounter(hasSetLaunches, numLaunches, kLaunchesKey);
}

void PlayerValues::totalLaunches(int32_t value) {
    WriteCounter(hasSetLaunches, numLaunches, kLaunchesKey, value);
}

// Changes the balance in memory only; savePlayerInfo writes it.
void PlayerValues::addSilver(int32_t amount) {
    silver = SaturatingAdd(silver, amount);
}

bool PlayerValues::removeSilver(int32_t amount) {
    // All or nothing: with 100 silver, a price of 150 is refused and the balance stays 100, while
    // a price of 100 leaves 0.
    if (silver < amount) return false;
    // The amount is widened before it is negated, because the lowest 32-bit value has no positive
    // counterpart in 32 bits.
    silver = SaturatingAdd(silver, -int64_t(amount));
    return true;
}

void PlayerValues::loadPlayerInfo() {
    // The old record's value, or the default for a new player, stands only if the balance has not
    // been moved yet. With 300 in the old record the first load copies 300 to the new store; later
    // loads replace it with the new store's value, or 0 if that has none.
    silver = ZiruvOrava::GetInt(kOldSilverKey, DEFAULT_SILVER);
    if (!ZiruvOrava::HasKey(kSilverMovedKey)) {
        // First run of this save form: the balance moves into the integrity-checked store.
        ZiruvOrava::SetInt(kSilverMovedKey, 1);
        engine::IntegrityStore::SetInt(kSilverKey, silver);
    } else {
        silver = engine::IntegrityStore::GetInt(kSilverKey, 0);
    }
    playerInfoLoaded_ = true;
}

void PlayerValues::savePlayerInfo() {
    // Without this check, a save before any load would write the starting 0 over the player's
    // balance.
    if (!playerInfoLoaded_) {
        Log::Error("not saving the silver balance: it was never loaded");
        return;
    }
    // The marker goes with the balance, so that the next load reads the new store and not the old
    // record.
    ZiruvOrava::SetInt(kSilverMovedKey, 1);
    engine::IntegrityStore::SetInt(kSilverKey, silver);
}

// Has to run before saveInventoryToSaveGame, which refuses to write while `inventory` is null.
void PlayerValues::loadInventoryFromSaveGame() {
    inventory = std::make_unique<Inventory>();
}

void PlayerValues::saveInventoryToSaveGame() {
    if (!inventory) {
        Log::Error("not saving the equipment states: they were never loaded");
        return;
    }
    Inventory::SaveInventoryEquipmentStates();
}

void PlayerValues::loadTeamsFromSaveGame() {
    teams.clear();
    // Filling in number order puts squad n at index n - 1, which currSquadInfo and
    // loadCharactersFromSaveGame rely on. The squads are new objects, so soldiers loaded earlier
    // have to be loaded again to be linked to them.
    for (int32_t squad = 1; squad <= numTotalTeams; ++squad)
        teams.push_back(std::make_shared<TeamInfo>(squad));
}

void PlayerValues::saveTeamsToSaveGame() {
    // A negative total counts as 0 before the cast, which would otherwise make it huge. Squads
    // past numTotalTeams are not saved.
    size_t count = std::min(teams.size(), static_cast<size_t>(std::max(numTotalTeams, 0)));
    for (size_t i = 0; i < count; ++i) teams[i]->saveTeam();
}

// Reads the soldiers squad by squad, so with 4 per squad soldier 2 of squad 3 lands at index 2 * 4
// + 1 = 9. A squad missing from `teams` still has its soldiers read, but they are linked to none.
void PlayerValues::loadCharactersFromSaveGame() {
    characters.clear();
    for (int32_t squad = 1; squad <= numTotalTeams; ++squad) {
        TeamInfo* team = static_cast<size_t>(squad) <= teams.size()
                             ? teams[static_cast<size_t>(squad - 1)].get()
                             : nullptr;
        // Emptied first, so that loading twice does not add the soldiers to the squad twice.
        if (team) team->teamMembers.clear();
        for (int32_t soldier = 1; soldier <= numSoldiersPerSquad; ++soldier) {
            // A squad never recruited has no soldiers to read, only records left from before.
            const bool leftOver =
                team && !team->isCreated && ZiruvOrava::HasKey(CharacterInfo::StoreKey(squad, soldier));
            auto record = leftOver
                              ? std::make_shared<CharacterInfo>(squad, soldier, CharacterInfo::NotRecruited{})
                              : std::make_shared<CharacterInfo>(squad, soldier);
            // The list and the squad are handed the same shared record, not two separate readings
            // of it.
            characters.push_back(record);
            if (team) team->addTeamMember(record);
        }
    }
}

void PlayerValues::saveCharactersToSaveGame() {
    for (const std::shared_ptr<CharacterInfo>& soldier : characters) {
        soldier->saveCharacter();
        RecordLinks::SoldierRecordSaved(soldier->squadID, soldier->soldierID);
    }
}

// `index` is the soldier's number within the squad, counted from 1 by the loader, and not a
// position in `characters`. Callers have to expect null when no record matches.
std::shared_ptr<CharacterInfo> PlayerValues::getCharacterFromIndex(int32_t squadID, int32_t index) {
    for (const std::shared_ptr<CharacterInfo>& soldier : characters)
        if (soldier->squadID == squadID && soldier->soldierID == index) return soldier;
    Log::Error("failed to get character from index" + std::to_string(index) + ".");
    return nullptr;
}

// Compares exactly, so "Alpha" and "alpha" are different names. Every loaded squad counts, whether
// it has been created or not.
bool PlayerValues::isTeamNameAvailable(std::string_view tName) {
    return std::none_of(teams.begin(), teams.end(),
                        [&](const std::shared_ptr<TeamInfo>& team) { return team->teamName == tName; });
}

std::string PlayerValues::getTotalConsumables() {
    return std::to_string(RecordLinks::BattleFilledItemSlots());
}

std::string PlayerValues::CurrentDifficultyString() {
    switch (currentMissionDifficulty) {
        case 0:
            return "beginner";
        case 1:
            return "novice";
        case 2:
            return "standard";
        case 3:
            return "advanced";
        case 4:
            return "expert";
        // A difficulty outside 0 to 4 has no name and gives an empty string.
        default:
            return "";
    }
}

PlayerValues::LocationId PlayerValues::currLocationId() {
    if (const MissionEntry* mission = CurrentMission()) return mission->location;
    // A battle opened outside the catalogue (a test range, the training mission) has no category at all.
    if (!currentMissionLocation.empty())
        Log::Warning("unknown mission category \"" + currentMissionLocation + "\"");
    // An empty or unknown category gives the enum's zero value; only the unknown one is logged.
    return LocationId{};
}

int32_t PlayerValues::currMissionId() {
    const MissionEntry* mission = CurrentMission();
    // 0 does not prove the category unknown, as the Killhouse entries have that number too.
    return mission ? mission->missionId : 0;
}

std::string PlayerValues::currMissionLocationShort() {
    const MissionEntry* mission = CurrentMission();
    // "ZMissionsKabulBomb" gives "kabulB". "ZMissionsMansion" has an empty short name and gives
    // itself, as does a category that is not in the table.
    if (mission && *mission->shortName) return mission->shortName;
    return currentMissionLocation;
}

// Puts the fields back to the values they are defined with above, so a field added there needs a
// line here as well. Clearing the flags makes the counters and the selected squad be read from the
// store again. Despite its name, the process-wide reset below runs it too.
void PlayerValues::ResetForTests() {
    currentMissionLocation.clear();
    currentMissionName.clear();
    currentMissionDifficulty = 1;
    totalStars = 0;
    silver = 0;
    teams.clear();
    tutorialTeam.reset();
    tutorialMode = false;
    currSquadIndexInitialized = false;
    rememberedCurrSelectedSquadIndex = 0;
    numTotalTeams = 8;
    numSoldiersPerSquad = 4;
    hasSetMissions = hasSetVirtualPurchases = hasSetLaunches = false;
    completedMissions = num_virt = numLaunches = 0;
    characters.clear();
    inventory.reset();
    playerInfoLoaded_ = false;
}

namespace {
// Registered by a static object, so the reset is in place without any call from other code.
const engine::ResetRegistration kReset{"PlayerValues", engine::ResetScope::Process,
                                       [] { PlayerValues::ResetForTests(); }};
}  // namespace
