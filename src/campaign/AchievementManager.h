#pragma once
#include <array>
#include <string>
#include <vector>

class RurozListDataItem;
class RurozSaveDataMissions;

// The process-wide achievement service: lifetime counters and patch keys in the settings store, and the
// campaign progress scan per location and mission group.
class AchievementManager {
public:
    AchievementManager() = delete;

    // One mission group of a location.
    struct MissionProgress {
        bool all4StarsAnyDifficulty = false;
        bool all4StarsEveryDifficulty = false;
        bool complete = false;          // every mission has stars at difficulty 1 (rating index 0)
        bool completeAdvanced = false;  // ... at index 2
        bool completeNormal = false;    // ... at index 1
        bool completeElite = false;     // ... at index 3
        bool completeInsane = false;    // ... at index 4
        int numStars = 0;
        int numStarsEarnedVeryEasy = 0;  // never filled
    };

    struct LocationProgress {
        MissionProgress TerroristHunt;
        MissionProgress Bomb;
        MissionProgress Extraction;

        bool any4StarsAnyDifficulty() const;
        bool anyComplete() const;
        bool allComplete() const;
    };

    struct GameProgress {
        LocationProgress Kabul, Turkey, China, Germany, Mansion, Russia, Mexico;

        // The seven locations in the order Kabul, Turkey, China, Germany, Mansion, Russia, Mexico.
        std::array<LocationProgress, 7> enumerate() const;
        // The location of a mission category ("ZMissionsTurkeyBomb" is Turkey); any other name is Kabul.
        LocationProgress GetLocationProgress(const std::string& loc) const;
        bool Any4StarsAnyDifficulty() const;
        bool AllTerroristHuntMediumCompleted() const;
        bool AllBombMediumComplete() const;
        bool AllExtractionMediumComplete() const;
    };

    using MissionList = std::vector<RurozListDataItem*>;

    static constexpr int kActiveSlots = 40;
    static inline std::array<std::string, kActiveSlots> activeAchievementIds;
    static inline bool serviceAvailable = false;

    // Clears the active achievement slots. The desktop edition has no game service to authenticate
    // with, so the service stays marked unavailable and every report is dropped.
    static void initialize();

    static GameProgress getGameProgress();
    static LocationProgress getLocationProgress(RurozSaveDataMissions& missions, const std::string& huntId,
                                                const std::string& bombId, const std::string& extractionId);
    static MissionProgress getProgress(RurozSaveDataMissions& missions, const MissionList& locationMissions);

    static bool hasAll4StarsAnyDifficulty(RurozSaveDataMissions& missions, const MissionList& list);
    static bool hasAll4StarsEveryDifficulty(RurozSaveDataMissions& missions, const MissionList& list);
    static bool isEveryMissionCompleteLowestDifficulty(RurozSaveDataMissions& missions,
                                                       const MissionList& list);
    static bool isEveryMissionCompleteDifficulty(RurozSaveDataMissions& missions, const MissionList& list,
                                                 int difficulty);
    static int numStarsEarnedAtLocation(RurozSaveDataMissions& missions, const MissionList& list);

    // Reports of the mission results record.
    static void completedMissionOnNormalNoDamage();
    static void completedMissionOnAdvancedNoDamage();
    static void clearNightvaneLevel(int squadIndex);
    static void getStars(int totalStars);
};
