#pragma once
#include <array>
#include <string>
#include <vector>

class CharacterInfo;
class RurozListDataItem;
class RurozSaveDataMissions;

// The process-wide achievement service: whatever is worth counting calls one operation here. It keeps
// lifetime counters and flags in the settings store, unlocks patches by setting their keys, reports each
// achievement's progress in percent to the platform's game service (GameService) and posts leaderboard
// scores; a completed achievement is reported once (the "AUG_X_" mark in the engine store, and the
// completed-id list until it is next emptied). Reports are dropped while the tutorial runs. Also the
// campaign progress scan per location and mission group. Nothing here flushes the store.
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
    // The completed-id list: ids reported complete since it was last emptied, curCheevos of them.
    static inline std::array<std::string, kActiveSlots> curCheevosActive;
    static inline int curCheevos = 0;
    static inline bool isAvailable = false;

    // Start-up: empties the list, authenticates with the game service and, once per install, re-reports
    // the completion marks an earlier version left ("AUG_" + id).
    static void initialize();
    static void updatedCheevos();
    static void checkCheevo(const std::string& id);
    static void resetCurCheevos();
    static bool alreadyUnlocking(const std::string& id, float progress);
    static void reportAchievement(const std::string& id, float progress);

    // The callers' operations. `deathAction` is the death's Character::damageType as a number.
    static void enemyKilled(int deathAction);
    static void nightvaneEnemyKilled();
    static void assisted();
    static void enemiesKilledInTurn(int num);
    static void enemiesStunned(int num);
    static void bombDefused();
    static void zedezuCharge(int kills);
    // `method` is a DoorEntryManager::EntryType as a number.
    static void entryChosen(int method);
    static void useTactic();
    static void grenade();
    static void hitZorp();
    static void soldierHealed();
    static void levelUp(const CharacterInfo& dude);
    static void loadedNewLevel();
    static void madeJTF2();
    static void madeSEALS();
    static void madeSF();
    static void madeRangers();
    static void madeQuennicksShard();
    // The achievement of making catalogue squad 1..8 (squads 5 to 7 have none), on either front-end.
    static void squadMade(int squad);
    static void barelyMadeIt();
    static void boss(float time);
    static void perfectMission(int enemies);
    static void missionCompleted();
    static void checkCompletedMissions();
    static void completedAllFour();
    static void completedAll();
    static bool checkAuthentic() { return true; }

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
