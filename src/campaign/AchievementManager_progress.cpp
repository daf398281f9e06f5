// The campaign progress scan: per location and mission group, which difficulties every mission is won
// at, whether every mission has four stars, and the group's stars.
#include <map>

#include "campaign/AchievementManager.h"
#include "campaign/RurozData.h"
#include "campaign/RurozListDataItem.h"
#include "campaign/RurozSaveDataMissions.h"
#include "engine/core/Object.h"

namespace {

// The rating of a mission entry at a rating index, read through the record by the entry's category
// (its parent object) and object name.
int RatingOf(RurozSaveDataMissions& missions, RurozListDataItem* mission, int index) {
    return missions.GetRating(mission->GetCategory(), mission->gameObject()->name(), index);
}

}  // namespace

// Reads only rating index 0, where each mission must have exactly 4. An empty list returns true,
// as in the other list checks here.
bool AchievementManager::hasAll4StarsAnyDifficulty(RurozSaveDataMissions& missions, const MissionList& list) {
    for (RurozListDataItem* m : list)
        if (RatingOf(missions, m, 0) != 4) return false;
    return true;
}

bool AchievementManager::hasAll4StarsEveryDifficulty(RurozSaveDataMissions& missions,
                                                     const MissionList& list) {
    // All five rating indices of each mission must be 4, so a single 3 anywhere ends the scan with
    // false.
    for (RurozListDataItem* m : list)
        for (int i = 0; i < 5; ++i)
            if (RatingOf(missions, m, i) != 4) return false;
    return true;
}

bool AchievementManager::isEveryMissionCompleteLowestDifficulty(RurozSaveDataMissions& missions,
                                                                const MissionList& list) {
    return isEveryMissionCompleteDifficulty(missions, list, 0);
}

// A mission counts as won when its rating at this one index is above 0. Other indices are not
// consulted, so a win at index 3 does not stand in for a missing one at index 2.
bool AchievementManager::isEveryMissionCompleteDifficulty(RurozSaveDataMissions& missions,
                                                          const MissionList& list, int difficulty) {
    for (RurozListDataItem* m : list)
        if (RatingOf(missions, m, difficulty) <= 0) return false;
    return true;
}

int AchievementManager::numStarsEarnedAtLocation(RurozSaveDataMissions& missions, const MissionList& list) {
    int stars = 0;
    // Adds up the five ratings of each mission and leaves out values of 5 or more: ratings 4, 3,
    // 0, 0 and 5 add 7.
    for (RurozListDataItem* m : list)
        for (int i = 0; i < 5; ++i)
            if (int r = RatingOf(missions, m, i); r < 5) stars += r;
    return stars;
}

AchievementManager::MissionProgress AchievementManager::getProgress(RurozSaveDataMissions& missions,
                                                                    const MissionList& list) {
    // Each check walks the list anew and reads the ratings through the record, so the flags are a
    // snapshot that later wins do not change.
    MissionProgress p;
    p.all4StarsAnyDifficulty = hasAll4StarsAnyDifficulty(missions, list);
    p.all4StarsEveryDifficulty = hasAll4StarsEveryDifficulty(missions, list);
    p.complete = isEveryMissionCompleteLowestDifficulty(missions, list);
    // The difficulty argument is a rating index counted from 0: normal is 1, advanced 2, elite 3
    // and insane 4. A swapped index would award patches for the wrong difficulty.
    p.completeNormal = isEveryMissionCompleteDifficulty(missions, list, 1);
    p.completeAdvanced = isEveryMissionCompleteDifficulty(missions, list, 2);
    p.completeElite = isEveryMissionCompleteDifficulty(missions, list, 3);
    p.completeInsane = isEveryMissionCompleteDifficulty(missions, list, 4);
    p.numStars = numStarsEarnedAtLocation(missions, list);
    return p;
}

AchievementManager::LocationProgress AchievementManager::getLocationProgress(
    RurozSaveDataMissions& missions, const std::string& huntId, const std::string& bombId,
    const std::string& extractionId) {
    // A group missing from the catalogue counts as not played at all rather than as an empty group,
    // which would read as complete and award its patches.
    auto group = [&](const std::string& id) {
        MissionList* list = RurozData::Instance()->GetCategory(id);
        return list ? getProgress(missions, *list) : MissionProgress{};
    };
    LocationProgress l;
    l.TerroristHunt = group(huntId);
    l.Bomb = group(bombId);
    l.Extraction = group(extractionId);
    return l;
}

// Builds the snapshot from scratch on each call and returns it by value, so callers hold their own
// copy and must call again to see new ratings.
AchievementManager::GameProgress AchievementManager::getGameProgress() {
    RurozSaveDataMissions* missions = RurozData::Instance()->CreateMissionObject();
    GameProgress g;
    // Without a mission record the result keeps its default values, with all flags false, so a
    // caller that awards from it grants nothing.
    if (!missions) return g;
    // A location's three category names derive from one word: "Turkey" gives "ZMissionsTurkey",
    // "ZMissionsTurkeyBomb" and "ZMissionsTurkeyExtraction".
    auto location = [&](const std::string& l) {
        return getLocationProgress(*missions, "ZMissions" + l, "ZMissions" + l + "Bomb",
                                   "ZMissions" + l + "Extraction");
    };
    g.Kabul = location("Kabul");
    g.Turkey = location("Turkey");
    g.China = location("China");
    g.Germany = location("Germany");
    g.Mansion = location("Mansion");
    g.Russia = location("Russia");
    g.Mexico = location("Mexico");
    return g;
}

bool AchievementManager::LocationProgress::any4StarsAnyDifficulty() const {
    return TerroristHunt.all4StarsAnyDifficulty || Bomb.all4StarsAnyDifficulty ||
           Extraction.all4StarsAnyDifficulty;
}

// One group complete at rating index 0 is enough; checkCompletedMissions relies on this for its
// three-place test.
bool AchievementManager::LocationProgress::anyComplete() const {
    return TerroristHunt.complete || Bomb.complete || Extraction.complete;
}

bool AchievementManager::LocationProgress::allComplete() const {
    return TerroristHunt.complete && Bomb.complete && Extraction.complete;
}

// The array holds copies, so changing an element leaves the GameProgress untouched.
std::array<AchievementManager::LocationProgress, 7> AchievementManager::GameProgress::enumerate() const {
    return {Kabul, Turkey, China, Germany, Mansion, Russia, Mexico};
}

AchievementManager::LocationProgress AchievementManager::GameProgress::GetLocationProgress(
    const std::string& loc) const {
    // Built on the first call and shared by all GameProgress objects. That works because it stores
    // member pointers, not addresses inside one object.
    static const std::map<std::string, LocationProgress GameProgress::*> byCategory = [] {
        std::map<std::string, LocationProgress GameProgress::*> table;
        const std::pair<const char*, LocationProgress GameProgress::*> locations[] = {
            {"Kabul", &GameProgress::Kabul},     {"Turkey", &GameProgress::Turkey},
            {"China", &GameProgress::China},     {"Germany", &GameProgress::Germany},
            {"Mexico", &GameProgress::Mexico},   {"Russia", &GameProgress::Russia},
            {"Mansion", &GameProgress::Mansion},
        };
        // Seven names with three suffixes give 21 keys, so all three categories of a location lead
        // to the same member.
        for (const auto& [name, member] : locations)
            for (const char* suffix : {"", "Bomb", "Extraction"})
                table[std::string("ZMissions") + name + suffix] = member;
        return table;
    }();
    auto it = byCategory.find(loc);
    // The member pointer is applied to this object, so the shared table yields this snapshot's own
    // data. An unknown name does not signal an error, so a caller cannot tell it from a real Kabul
    // category.
    return it == byCategory.end() ? Kabul : this->*(it->second);
}

// One qualifying group at any of the seven locations, Mexico included, is enough.
bool AchievementManager::GameProgress::Any4StarsAnyDifficulty() const {
    for (const LocationProgress& l : enumerate())
        if (l.any4StarsAnyDifficulty()) return true;
    return false;
}

// The level tested here is completeAdvanced, rating index 2, at all seven locations. The "medium"
// ids in checkCompletedMissions instead follow completeNormal at six.
bool AchievementManager::GameProgress::AllTerroristHuntMediumCompleted() const {
    for (const LocationProgress& l : enumerate())
        if (!l.TerroristHunt.completeAdvanced) return false;
    return true;
}

// Same rule as the hunt check, applied to the Bomb groups; one location whose group is missing
// from the catalogue makes it false.
bool AchievementManager::GameProgress::AllBombMediumComplete() const {
    for (const LocationProgress& l : enumerate())
        if (!l.Bomb.completeAdvanced) return false;
    return true;
}

bool AchievementManager::GameProgress::AllExtractionMediumComplete() const {
    for (const LocationProgress& l : enumerate())
        if (!l.Extraction.completeAdvanced) return false;
    return true;
}
