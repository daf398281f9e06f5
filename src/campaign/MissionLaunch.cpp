/*
 * Publishes the chosen mission to the shared static state and to the mission record, then asks for
 * the loading scene. Launch runs Enter first, so mode, difficulty and record are in place before
 * the scene change is requested. Without a mission, Enter sets only the difficulty and, when
 * given, the UAV flag.
 */
#include "campaign/MissionLaunch.h"

#include <algorithm>

#include "campaign/RurozData.h"
#include "campaign/RurozListDataMission.h"
#include "campaign/RurozSaveDataMissions.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "mission/GameManager.h"
#include "shell/LoadScreen.h"
#include "shell/PlayerValues.h"
#include "shell/ShellScenes.h"

std::string MissionLaunch::CategoryOf(const RurozListDataMission& mission) {
    engine::Object* group = mission.gameObject()->parent();
    return group ? group->name() : "";
}

void MissionLaunch::Launch(const RurozListDataMission* mission, int difficulty, std::optional<bool> useUav,
                           const std::string& level) {
    Enter(mission, difficulty, useUav);
    LoadScreen::levelToLoad = level;
    engine::SceneManager::LoadScene(ShellScenes::kLoading);
}

void MissionLaunch::Enter(const RurozListDataMission* mission, int difficulty, std::optional<bool> useUav) {
    // Clamped before its first use, so 9 becomes 5 and the index stored below, difficulty - 1,
    // stays in 0..4.
    difficulty = std::clamp(difficulty, 1, 5);
    if (useUav) GameManager::useUav = *useUav;
    GameManager::difficulty = difficulty;
    if (mission) {
        GameManager::currGameMode = int(mission->missionType);
        const std::string category = CategoryOf(*mission), name = mission->gameObject()->name();
        // A null record skips only the saving; the player values below are still set.
        if (RurozSaveDataMissions* record = RurozData::Instance()->CreateMissionObject()) {
            record->activeMissionCategory = category;
            record->activeMissionName = name;
            record->activeMissionDifficulty = difficulty - 1;
            record->Save();
        }
        PlayerValues::currentMissionDifficulty = difficulty - 1;
        PlayerValues::currentMissionLocation = category;
        PlayerValues::currentMissionName = name;
    }
}
