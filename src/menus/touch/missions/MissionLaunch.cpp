/*
 * Copies the chosen mission into the battle controller's statics, the saved mission record and the
 * player values.
 */
#include "menus/touch/missions/MissionLaunch.h"

#include <string>

#include "campaign/RurozData.h"
#include "campaign/RurozListDataMission.h"
#include "campaign/RurozSaveDataMissions.h"
#include "engine/core/Object.h"
#include "mission/GameManager.h"
#include "shell/PlayerValues.h"

namespace MissionLaunch {

void Enter(const RurozListDataMission& mission, int32_t difficulty, bool useUav) {
    GameManager::useUav = useUav;
    GameManager::difficulty = difficulty;
    GameManager::currGameMode = int(mission.missionType);
    // The category is the name of the mission's parent object, or empty without a parent. The
    // mission itself must have a game object.
    engine::Object* group = mission.gameObject()->parent();
    const std::string category = group ? group->name() : "", name = mission.gameObject()->name();
    if (RurozSaveDataMissions* record = RurozData::Instance()->CreateMissionObject()) {
        record->activeMissionCategory = category;
        record->activeMissionName = name;
        // Difficulty 3 is stored as index 2 here and in the player values, while GameManager keeps
        // 3.
        record->activeMissionDifficulty = difficulty - 1;
        record->Save();
    }
    PlayerValues::currentMissionDifficulty = difficulty - 1;
    PlayerValues::currentMissionLocation = category;
    PlayerValues::currentMissionName = name;
}

}  // namespace MissionLaunch
