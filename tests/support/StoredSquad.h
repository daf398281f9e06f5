#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "combat/CharacterInfo.h"
#include "combat/TeamInfo.h"
#include "shell/PlayerValues.h"

// The selected squad's stored records as the menus leave them: a squad recruited into the settings store
// and selected, its soldiers' health ratings, clothing and patches as given (the rest as recruited).
struct StoredSoldier {
    int32_t healthRating;
    const char* vest;
    const char* helmet;
    int32_t patch;
    int32_t patch2 = -1;
};

inline void StoreSquad(const std::vector<StoredSoldier>& soldiers) {
    std::shared_ptr<TeamInfo> team = TeamInfo::generateNewTeam();
    for (size_t i = 0; i < soldiers.size() && i < team->teamMembers.size(); ++i) {
        CharacterInfo& record = *team->teamMembers[i];
        record.health.rating = soldiers[i].healthRating;
        record.loadout.vest = soldiers[i].vest;
        record.loadout.helmet = soldiers[i].helmet;
        record.loadout.alternateHelmet.clear();
        record.patchID = soldiers[i].patch;
        record.patchID2 = soldiers[i].patch2;
    }
    for (const auto& record : team->teamMembers) record->saveCharacter();
    team->saveTeam();
    PlayerValues::CurrentlySelectedSquadIndex(team->squadIndex);
}
