#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "mission/GameManager.h"

namespace engine {
class Camera;
}
class BombSpawnPoint;
class EnemySpawnPoint;
class MissionEvent;
class PlayerSpawnPoint;
class Room;
class Zone;

// The mission data of a level: entry doors, enemy layouts and extraction starts per difficulty, and the
// per-difficulty numbers. The level's author sets it; the battle only reads it (set-up uses up the spawn
// points it draws). Lists of scene objects are stored as the paths of those objects under this
// component's object and resolved once, on first use.
class LevelManager : public engine::Component {
public:
    struct EnemyLayout {
        int32_t enemiesToSpawn = 0;
        // In bomb defusal, a value above 0 replaces enemiesToSpawn.
        int32_t enemiesToSpawnBomb = -1;
        std::vector<engine::Ref<EnemySpawnPoint>> spawnPoints;
        std::vector<engine::Ref<EnemySpawnPoint>> guaranteedSpawnPoints;
        bool showEnemies = false;
        std::vector<std::string> spawnPointNames, guaranteedSpawnPointNames;

        template <class S, class V>
        static void VisitFields(S& s, V& visit) {
            visit("enemiesToSpawn", s.enemiesToSpawn);
            visit("enemiesToSpawnBomb", s.enemiesToSpawnBomb);
            visit("spawnPoints", s.spawnPointNames);
            visit("guaranteedSpawnPoints", s.guaranteedSpawnPointNames);
            visit("showEnemies", s.showEnemies);
        }
    };
    struct BombLayout {
        int32_t numBombsToSpawn = 0;
        std::vector<engine::Ref<BombSpawnPoint>> spawnPoints;
        std::vector<engine::Ref<BombSpawnPoint>> guaranteedSpawnPoints;
        std::vector<std::string> spawnPointNames, guaranteedSpawnPointNames;

        template <class S, class V>
        static void VisitFields(S& s, V& visit) {
            visit("numBombsToSpawn", s.numBombsToSpawn);
            visit("spawnPoints", s.spawnPointNames);
            visit("guaranteedSpawnPoints", s.guaranteedSpawnPointNames);
        }
    };
    struct ExtractionZone {
        engine::Ref<Zone> zone;
        // The close-up camera of the extraction win's ending; switched off until then.
        engine::Ref<engine::Camera> cam;
        std::string zoneName, camName;

        template <class S, class V>
        static void VisitFields(S& s, V& visit) {
            visit("zone", s.zoneName);
            visit("cam", s.camName);
        }
    };

    bool isNight = false;
    bool coldBreath = false;
    std::vector<std::string> musicPlaylist{"DawnBreaker", "ActionCam", "PopTheme"};
    engine::Vector3 initialCameraPosition{0, 0, 0};
    bool useInitialCamRotation = false;
    engine::Vector3 initialCameraRotation{0, 0, 0};
    // Objects hidden while the battle is seen from the tactical camera; absent on most levels.
    std::optional<std::vector<engine::Ref<engine::Object>>> overShoulderObjects;
    bool hideOverShoulderViaLayer = false;
    std::vector<GameManager::InsertionPoint> insertionPoints;
    float zoomMax = -1337, zoomMin = -1337;
    std::vector<EnemyLayout> enemyLayoutsVeryEasy, enemyLayoutsEasy, enemyLayouts, enemyLayoutsHard,
        enemyLayoutsVeryHard;
    std::vector<BombLayout> bombLayoutsVeryEasy, bombLayoutsEasy, bombLayouts, bombLayoutsHard,
        bombLayoutsVeryHard;
    // The scripted events of each difficulty (no fallback between them).
    std::vector<engine::Ref<MissionEvent>> eventsVeryEasy, eventsEasy, eventsMedium, eventsHard,
        eventsVeryHard;
    std::vector<engine::Ref<EnemySpawnPoint>> bombSpawnEnemyTypes;
    std::vector<engine::Ref<PlayerSpawnPoint>> extractionVESpawns, extractionESpawns, extractionMSpawns,
        extractionHSpawns, extractionVHSpawns;
    std::vector<ExtractionZone> extractionZones;
    int32_t vryEsyMaxBmbEnmySpwns = 1, vryEsyMinBmbEnmySpwns = 1, easyMaxBmbEnmySpwns = 2,
            easyMinBmbEnmySpwns = 1, medMaxBmbEnmySpwns = 3, medMinBmbEnmySpwns = 2, hardMaxBmbEnmySpwns = 4,
            hardMinBmbEnmySpwns = 3, vryHrdMaxBmbEnmySpwns = 5, vryHrdMinBmbEnmySpwns = 4;
    float vryEasyBombTimeLimit = 30, easyBombTimeLimit = 30, medBombTimeLimit = 40, hardBombTimeLimit = 50,
          vryHardBombTimeLimit = 60;
    float vryEsyPercForBombWave2 = 0.7f, easyPercForBombWave2 = 0.7f, medPercForBombWave2 = 0.7f,
          hardPercForBombWave2 = 0.7f, vryHrdPercForBombWave2 = 0.7f;
    engine::Ref<Room> room;
    engine::Ref<Zone> wholeZone;
    // Drawn behind the extraction close-up while the extraction win's ending plays.
    engine::Ref<engine::Camera> extractionBackgroundCam;
    float veryEasyOptimalTime = 20, easyOptimalTime = 20, mediumOptimalTime = 20, hardOptimalTime = 20,
          veryHardOptimalTime = 20;
    int32_t veryEasySilver = 75, easySilver = 80, mediumSilver = 90, hardSilver = 110, veryHardSilver = 150;
    int32_t veryEasyXP = 75, easyXP = 80, mediumXP = 90, hardXP = 110, veryHardXP = 150;

    // The stored paths of the object lists above.
    std::vector<std::string> overShoulderObjectNames, bombSpawnEnemyTypeNames, extractionVESpawnNames,
        extractionESpawnNames, extractionMSpawnNames, extractionHSpawnNames, extractionVHSpawnNames;
    std::string roomName, wholeZoneName, extractionBackgroundCamName;
    // The stored paths of the five event lists, very easy first.
    std::array<std::vector<std::string>, 5> eventNames;

    template <class S, class V>
    static void VisitFields(S& s, V& visit) {
        visit("isNight", s.isNight);
        visit("coldBreath", s.coldBreath);
        visit("musicPlaylist", s.musicPlaylist);
        visit("initialCameraPosition", s.initialCameraPosition);
        visit("useInitialCamRotation", s.useInitialCamRotation);
        visit("initialCameraRotation", s.initialCameraRotation);
        visit("overShoulderObjects", s.overShoulderObjectNames);
        visit("extractionBackgroundCam", s.extractionBackgroundCamName);
        visit("hideOverShoulderViaLayer", s.hideOverShoulderViaLayer);
        visit("insertionPoints", s.insertionPoints, engine::ObjectList<GameManager::InsertionPoint>{});
        visit("zoomMax", s.zoomMax);
        visit("zoomMin", s.zoomMin);
        const engine::ObjectList<EnemyLayout> layouts{};
        visit("enemyLayoutsVeryEasy", s.enemyLayoutsVeryEasy, layouts);
        visit("enemyLayoutsEasy", s.enemyLayoutsEasy, layouts);
        visit("enemyLayouts", s.enemyLayouts, layouts);
        visit("enemyLayoutsHard", s.enemyLayoutsHard, layouts);
        visit("enemyLayoutsVeryHard", s.enemyLayoutsVeryHard, layouts);
        const engine::ObjectList<BombLayout> bombLayouts{};
        visit("bombLayoutsVeryEasy", s.bombLayoutsVeryEasy, bombLayouts);
        visit("bombLayoutsEasy", s.bombLayoutsEasy, bombLayouts);
        visit("bombLayouts", s.bombLayouts, bombLayouts);
        visit("bombLayoutsHard", s.bombLayoutsHard, bombLayouts);
        visit("bombLayoutsVeryHard", s.bombLayoutsVeryHard, bombLayouts);
        visit("eventsVeryEasy", s.eventNames[0]);
        visit("eventsEasy", s.eventNames[1]);
        visit("eventsMedium", s.eventNames[2]);
        visit("eventsHard", s.eventNames[3]);
        visit("eventsVeryHard", s.eventNames[4]);
        visit("bombSpawnEnemyTypes", s.bombSpawnEnemyTypeNames);
        visit("extractionVESpawns", s.extractionVESpawnNames);
        visit("extractionESpawns", s.extractionESpawnNames);
        visit("extractionMSpawns", s.extractionMSpawnNames);
        visit("extractionHSpawns", s.extractionHSpawnNames);
        visit("extractionVHSpawns", s.extractionVHSpawnNames);
        visit("extractionZones", s.extractionZones, engine::ObjectList<ExtractionZone>{});
        visit("vryEsyMaxBmbEnmySpwns", s.vryEsyMaxBmbEnmySpwns);
        visit("vryEsyMinBmbEnmySpwns", s.vryEsyMinBmbEnmySpwns);
        visit("easyMaxBmbEnmySpwns", s.easyMaxBmbEnmySpwns);
        visit("easyMinBmbEnmySpwns", s.easyMinBmbEnmySpwns);
        visit("medMaxBmbEnmySpwns", s.medMaxBmbEnmySpwns);
        visit("medMinBmbEnmySpwns", s.medMinBmbEnmySpwns);
        visit("hardMaxBmbEnmySpwns", s.hardMaxBmbEnmySpwns);
        visit("hardMinBmbEnmySpwns", s.hardMinBmbEnmySpwns);
        visit("vryHrdMaxBmbEnmySpwns", s.vryHrdMaxBmbEnmySpwns);
        visit("vryHrdMinBmbEnmySpwns", s.vryHrdMinBmbEnmySpwns);
        visit("vryEasyBombTimeLimit", s.vryEasyBombTimeLimit);
        visit("easyBombTimeLimit", s.easyBombTimeLimit);
        visit("medBombTimeLimit", s.medBombTimeLimit);
        visit("hardBombTimeLimit", s.hardBombTimeLimit);
        visit("vryHardBombTimeLimit", s.vryHardBombTimeLimit);
        visit("vryEsyPercForBombWave2", s.vryEsyPercForBombWave2);
        visit("easyPercForBombWave2", s.easyPercForBombWave2);
        visit("medPercForBombWave2", s.medPercForBombWave2);
        visit("hardPercForBombWave2", s.hardPercForBombWave2);
        visit("vryHrdPercForBombWave2", s.vryHrdPercForBombWave2);
        visit("room", s.roomName);
        visit("wholeZone", s.wholeZoneName);
        visit("veryEasyOptimalTime", s.veryEasyOptimalTime);
        visit("easyOptimalTime", s.easyOptimalTime);
        visit("mediumOptimalTime", s.mediumOptimalTime);
        visit("hardOptimalTime", s.hardOptimalTime);
        visit("veryHardOptimalTime", s.veryHardOptimalTime);
        visit("veryEasySilver", s.veryEasySilver);
        visit("easySilver", s.easySilver);
        visit("mediumSilver", s.mediumSilver);
        visit("hardSilver", s.hardSilver);
        visit("veryHardSilver", s.veryHardSilver);
        visit("veryEasyXP", s.veryEasyXP);
        visit("easyXP", s.easyXP);
        visit("mediumXP", s.mediumXP);
        visit("hardXP", s.hardXP);
        visit("veryHardXP", s.veryHardXP);
    }

    // The scene's level manager; none (logged) when the scene has none.
    static LevelManager* FindInScene();
    // Resolves the stored object paths into the lists above (once); a path that names no object of the
    // right kind is logged and left out.
    void resolve();
    // Gives every entry door that the level leaves without them its letter's draw point and its door view,
    // by the rule of `DoorViewPoints`, on the current grid (nothing without one).
    void placeDoorViews();
    // The enemy layouts of a difficulty (1..5; any other value gives the medium list).
    std::vector<EnemyLayout>& enemyLayoutsFor(int32_t difficulty);
    // The bomb layouts of a difficulty (1..5; any other value gives the medium list).
    std::vector<BombLayout>& bombLayoutsFor(int32_t difficulty);
    // The events of a difficulty (1..5); none outside that range.
    std::vector<engine::Ref<MissionEvent>> eventsFor(int32_t difficulty) const;
    // The extraction starts of a difficulty (any value outside 1..5 gives the easy list).
    std::vector<engine::Ref<PlayerSpawnPoint>>& extractionSpawnsFor(int32_t difficulty);
    // A difficulty's bomb reinforcement range, min and max (1 and 1 outside 1..5).
    std::pair<int32_t, int32_t> bombWaveRange(int32_t difficulty) const;
    float bombTimeLimit(int32_t difficulty) const;
    float percForBombWave2(int32_t difficulty) const;
    // The rewards of a difficulty (1..5); none outside that range, where the mission end keeps its own.
    std::optional<float> optimalTimeFor(int32_t difficulty) const;
    std::optional<int32_t> silverFor(int32_t difficulty) const;
    std::optional<int32_t> xpFor(int32_t difficulty) const;
    engine::Vector2 GetClampX() const;
    engine::Vector2 GetClampZ() const;

    // --- Level-editor tools (the running game calls none of them)
    // The first medium enemy layout's points become every enemy spawn point of the scene (a layout is made
    // when there is none).
    void FindEnemySpawnPoints();
    // Each of the five bomb lists becomes one layout of one bomb over every bomb spawn point of the scene.
    void FindBombSpawnPoints();
    // The first very easy enemy layout is copied onto the end of the four other lists (its count and
    // points; no bomb count, enemies not shown); nothing without one.
    void CopyEasyLayout();
    // Every enemy spawn point's editor marker on, or off.
    void ShowEnemySpawnVisuals();
    void DestroyEnemySpawnVisuals();

protected:
    void Awake() override;

private:
    template <class T>
    std::vector<engine::Ref<T>> resolveList(const std::vector<std::string>& names, const char* field) const;
    template <class T>
    engine::Ref<T> resolveOne(const std::string& name, const char* field) const;
    bool resolved_ = false;
};
