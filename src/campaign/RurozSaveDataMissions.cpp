/*
 * Keeps mission results in four parallel lists, where one index stands for the same mission in
 * each, and packs them into a single text for the store. The getters and SetRating find their row
 * through GetMission, which adds a zeroed one for a mission not seen before. Results change only
 * in memory until Save packs and writes them; Load empties the lists and fills them again from the
 * text. Achievements are reported along the way, when a result is set and when the stars are
 * summed.
 */
#include "campaign/RurozSaveDataMissions.h"

#include "campaign/AchievementManager.h"
#include "campaign/PackedText.h"
#include "campaign/RurozData.h"
#include "campaign/RurozListDataMission.h"
#include "engine/log/Log.h"
#include "engine/math/Numbers.h"
#include "platform_sdk/Hublane.h"
#include "shell/PlayerValues.h"

using engine::Log;
using engine::Numbers;

namespace {

// Times and damage are kept with one decimal, always in the invariant form.
std::string OneDecimal(float value) {
    return Numbers::Format(value, "0.0");
}

}  // namespace

bool RurozSaveDataMissions::ValidDifficulty(int difficulty) {
    if (difficulty >= 0 && difficulty < 5) return true;
    Log::Warning("mission difficulty index " + std::to_string(difficulty) + " is outside 0..4");
    return false;
}

int RurozSaveDataMissions::GetMission(const std::string& category, const std::string& name) {
    std::string id = category + "/" + name;
    for (size_t k = 0; k < missionIDs.size(); ++k)
        if (missionIDs[k] == id) return int(k);
    // The four lists must grow together, or an index from missionIDs would point past the end of
    // the others.
    missionIDs.push_back(id);
    ratings.push_back({});
    times.push_back({});
    damage.push_back({});
    return int(missionIDs.size()) - 1;
}

int RurozSaveDataMissions::GetRating(const std::string& category, const std::string& name, int d) {
    // The lookup comes before the range check, so even a bad difficulty adds the mission. A new
    // row reads as 0.
    int k = GetMission(category, name);
    return ValidDifficulty(d) ? ratings[size_t(k)][size_t(d)] : 0;
}

float RurozSaveDataMissions::GetTime(const std::string& category, const std::string& name, int d) {
    int k = GetMission(category, name);
    return ValidDifficulty(d) ? times[size_t(k)][size_t(d)] : 0.f;
}

float RurozSaveDataMissions::GetDamageTaken(const std::string& category, const std::string& name, int d) {
    int k = GetMission(category, name);
    return ValidDifficulty(d) ? damage[size_t(k)][size_t(d)] : 0.f;
}

void RurozSaveDataMissions::SetRating(const std::string& category, const std::string& name, int d, int rating,
                                      float time, float damageTaken) {
    // Checked before the lookup, so here a bad difficulty neither adds a mission nor reports an
    // achievement.
    if (!ValidDifficulty(d)) return;
    if (rating > 0 && category.find("Nightvane") != std::string::npos)
        AchievementManager::clearNightvaneLevel(PlayerValues::CurrentlySelectedSquadIndex());
    size_t k = size_t(GetMission(category, name));
    auto& r = ratings[k];
    auto& t = times[k];
    if (r[size_t(d)] < rating) r[size_t(d)] = rating;
    // With d 2 and rating 3, the ratings {4, 0, 0, 0, 0} become {4, 3, 3, 0, 0}. An easier
    // difficulty's time of 42.5 stays, while a 0 becomes -1.
    for (size_t i = 0; i < size_t(d); ++i) {
        if (r[i] < rating) r[i] = rating;
        if (t[i] <= 0.f) t[i] = -1.f;
    }
    // A difficulty without a time of its own has no result yet, so its first damage is taken as it is;
    // after that only a lower damage replaces it.
    bool firstResult = t[size_t(d)] <= 0.f;
    // A stored 0 or -1 gives way to whatever time comes in; a stored 90 gives way to 75.5 but not
    // to 100. This must follow the firstResult test, which needs the old time.
    if (time < t[size_t(d)] || t[size_t(d)] <= 0.f) t[size_t(d)] = time;
    if (firstResult || damageTaken < damage[k][size_t(d)]) damage[k][size_t(d)] = damageTaken;
    if (damageTaken == 0.f && rating > 0 && d > 0) AchievementManager::completedMissionOnNormalNoDamage();
    if (rating > 0 && d > 1 && damageTaken == 0.f) AchievementManager::completedMissionOnAdvancedNoDamage();
}

int RurozSaveDataMissions::GetTotalStars() {
    if (!hasLoaded) Load();
    if (missionIDs.empty()) return 0;
    int sum = 0;
    // Ratings of 5 or more add nothing: a row {3, 3, 5, 0, 0} counts as 6.
    for (const auto& r : ratings)
        for (int32_t stars : r)
            if (stars < 5) sum += stars;
    // The achievement gets the real sum; the cheat addition goes only into the returned value.
    AchievementManager::getStars(sum);
    return Hublane::CheatMode() ? sum + 80000 : sum;
}

RurozListDataMission* RurozSaveDataMissions::currentMission() {
    return dynamic_cast<RurozListDataMission*>(RurozData::Instance()->Get(
        activeMissionCategory.value_or(""), activeMissionName.value_or(""), false));
}

void RurozSaveDataMissions::Refresh() {
    std::string text;
    for (size_t k = 0; k < missionIDs.size(); ++k) {
        // Each mission takes sixteen pieces: its id, then rating, time and damage for each of five
        // difficulties. Load relies on this order and on the separator after the last piece.
        text += missionIDs[k] + PackedText::kEntrySeparator;
        for (size_t j = 0; j < 5; ++j) {
            text += std::to_string(ratings[k][j]) + PackedText::kEntrySeparator;
            // A time of 75.26 is stored as 75.3, so after a reload new times are compared with the
            // rounded one.
            text += OneDecimal(times[k][j]) + PackedText::kEntrySeparator;
            text += OneDecimal(damage[k][j]) + PackedText::kEntrySeparator;
        }
    }
    saveData = text;
}

void RurozSaveDataMissions::Save() {
    // SaveGeneric writes saveData, not the lists, so they must be packed first.
    Refresh();
    SaveGeneric();
}

void RurozSaveDataMissions::Load() {
    LoadGeneric();
    // Set before the observers run: one that asks for GetTotalStars during the refresh would
    // otherwise start Load again.
    hasLoaded = true;
    missionIDs.clear();
    ratings.clear();
    times.clear();
    damage.clear();
    std::vector<std::string> pieces =
        saveData ? PackedText::Split(*saveData, PackedText::kEntrySeparator) : std::vector<std::string>();
    // A run of sixteen pieces counts only when at least one more follows it, which the final backquote
    // of a whole text supplies.
    for (size_t p = 0; pieces.size() >= 2 && p + 16 < pieces.size(); p += 16) {
        std::array<int32_t, 5> r{};
        std::array<float, 5> t{}, dmg{};
        bool whole = true;
        // Difficulty j sits at offsets 1 + 3j to 3 + 3j from the id, so j = 2 reads pieces 7, 8
        // and 9, and j = 4 ends at 15.
        for (size_t j = 0; j < 5; ++j) {
            int stars = 0;
            float seconds = 0.f, taken = 0.f;
            // Older builds wrote the user's decimal comma; one unreadable value costs only that value.
            if (Numbers::TryParseInt(pieces[p + 1 + 3 * j], stars))
                r[j] = stars;
            else
                whole = false;
            if (Numbers::TryParseFloatLenient(pieces[p + 2 + 3 * j], seconds))
                t[j] = seconds;
            else
                whole = false;
            if (Numbers::TryParseFloatLenient(pieces[p + 3 + 3 * j], taken))
                dmg[j] = taken;
            else
                whole = false;
        }
        if (!whole) Log::Warning("mission result " + pieces[p] + " holds an unreadable value; read as 0");
        missionIDs.push_back(pieces[p]);
        ratings.push_back(r);
        times.push_back(t);
        damage.push_back(dmg);
    }
    RefreshLinks();
}
