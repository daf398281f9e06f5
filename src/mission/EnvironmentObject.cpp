#include "mission/EnvironmentObject.h"

#include "campaign/AchievementManager.h"
#include "engine/core/Object.h"

std::string EnvironmentObject::myImpactEffect() const {
    static const char* const kOwnNames[] = {"wood",  "metal", "cement", "plaster",     "glass",
                                            "cloth", "sand",  "dirt",   "blood",       "water",
                                            "food",  "mud",   "paper",  "electronics", "brick"};
    int type = int(objectType);
    if (type >= 0 && type < int(std::size(kOwnNames))) return kOwnNames[type];
    if (objectType == enviroType::zorp) {
        // The odd prop that counts its hits: every one reports the achievement (our scenery has no physics
        // bodies to knock over).
        AchievementManager::hitZorp();
        return "wood";
    }
    if (objectType == enviroType::nightvane) return "nightvaneWallImpact";
    return "default";
}

std::string EnvironmentObject::ImpactEffectOf(const engine::Object* hit) {
    const EnvironmentObject* tag = hit ? hit->GetComponent<EnvironmentObject>() : nullptr;
    return tag ? tag->myImpactEffect() : "default";
}
