#include "menus/touch/RurozOwnedWeaponList.h"

#include <string>

#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataSquad.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "shell/PlayerValues.h"

bool RurozOwnedWeaponList::GunIdInUse(int gunId, int& gunOwner, int& squadOwner) {
    gunOwner = 0;
    squadOwner = 0;
    RurozData* hub = RurozData::Instance();
    for (int s = 1; s <= PlayerValues::numTotalTeams; ++s) {
        auto* squad = dynamic_cast<RurozSaveDataSquad*>(hub->GetSave("Squad" + std::to_string(s)));
        if (!squad || !squad->isCreated) continue;
        for (int k = 1; k <= 4; ++k) {
            RurozSaveDataSquaddie* soldier = hub->GetSquaddie(s, k);
            if (soldier && soldier->gunId == gunId) {
                gunOwner = k;
                squadOwner = s;
                return true;
            }
        }
    }
    return false;
}
