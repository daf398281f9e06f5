#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "campaign/RurozSaveDataItem.h"

class RurozListDataMission;

// The record "Progression": per mission and difficulty index (0 very easy .. 4 very hard) the best star
// rating, the best time and the damage taken, and the active mission being launched or played. Missions
// are identified by category + "/" + mission name; asking about one adds it.
class RurozSaveDataMissions : public RurozSaveDataItem {
public:
    std::optional<std::string> saveData;
    std::optional<std::string> activeMissionCategory;
    std::optional<std::string> activeMissionName;
    int32_t activeMissionDifficulty = 0;

    std::vector<std::string> missionIDs;
    std::vector<std::array<int32_t, 5>> ratings;
    // 0 = no time yet; -1 = cleared through a harder difficulty without a time of its own.
    std::vector<std::array<float, 5>> times;
    std::vector<std::array<float, 5>> damage;
    bool hasLoaded = false;

    int GetMission(const std::string& category, const std::string& name);
    int GetRating(const std::string& category, const std::string& name, int difficulty);
    float GetTime(const std::string& category, const std::string& name, int difficulty);
    float GetDamageTaken(const std::string& category, const std::string& name, int difficulty);
    // Records a won mission; a win also counts for every easier difficulty.
    void SetRating(const std::string& category, const std::string& name, int difficulty, int rating,
                   float time, float damageTaken);
    int GetTotalStars();
    RurozListDataMission* currentMission();

    // Packs the lists into `saveData`.
    void Refresh();
    void Save() override;
    void Load() override;

protected:
    std::vector<SaveField> SaveFields() override {
        return {{"saveData", &saveData},
                {"activeMissionCategory", &activeMissionCategory},
                {"activeMissionName", &activeMissionName},
                {"activeMissionDifficulty", &activeMissionDifficulty}};
    }

private:
    static bool ValidDifficulty(int difficulty);
};
