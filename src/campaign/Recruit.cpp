/*
 * Fills a soldier record from a recruit and the squad's catalogue entry. EnlistInto writes
 * identity, ratings and progress first, then, if a kit is issued, the consumables, gun and
 * clothing. GiveStartingGun looks the gun up through the RurozData hub and adds a copy to the gun
 * records, which ties the soldier to a gun of his own.
 */
#include "campaign/Recruit.h"

#include <utility>

#include "campaign/RurozData.h"
#include "campaign/RurozGunSaveInfo.h"
#include "campaign/RurozListDataSquad.h"
#include "campaign/RurozListDataWeapon.h"
#include "campaign/RurozSaveDataGuns.h"
#include "campaign/RurozSaveDataSquaddie.h"
#include "engine/log/Log.h"

namespace {

// The two consumables a new soldier of class `spec` starts with.
std::pair<const char*, const char*> StartingConsumables(int spec) {
    // Class 5 has no case of its own and takes the default pair, as does a value outside 0..5;
    // that pair is the same as for class 1.
    switch (spec) {
        case 0:
            return {"conGenericMedpack", "conGenericFlashGrenade"};
        case 1:
            return {"conGenericFlashGrenade", "conGenericMedpack"};
        case 2:
            return {"conGenericFragGrenade", "conGenericFlashGrenade"};
        case 3:
            return {"conGenericMedpack", "conGenericFlashGrenade"};
        case 4:
            return {"conGenericFragGrenade", "conGenericMedpack"};
        default:
            return {"conGenericFlashGrenade", "conGenericMedpack"};
    }
}

// His own stored copy of the catalogue gun `gunId`; without the gun or the gun records he keeps the gun's
// name with no stored copy (logged).
void GiveStartingGun(RurozSaveDataSquaddie& soldier, const std::string& gunId) {
    RurozData* hub = RurozData::Instance();
    soldier.gun = gunId;
    // The casts also turn a record or entry of another kind into null, so the one check below
    // covers both missing and mismatched data.
    auto* guns = dynamic_cast<RurozSaveDataGuns*>(hub->GetSave("GunDatabase"));
    auto* gunEntry = dynamic_cast<RurozListDataWeapon*>(hub->Get("Guns", gunId, false));
    if (!guns || !gunEntry) {
        engine::Log::Error("recruitment: no gun record for " + soldier.name + " (gun \"" + gunId +
                           "\" or GunDatabase missing)");
        return;
    }
    RurozGunSaveInfo gun;
    gun.originalGunId = gunEntry->name;
    gun.baseGunId = gunId;
    gun.accuracy = gunEntry->accuracy;
    gun.noise = gunEntry->noise;
    gun.damage = gunEntry->damage;
    gun.fireDelay = gunEntry->fireDelay;
    // The value Add returns is the soldier's link to his copy; soldier.gun holds only the
    // catalogue name.
    soldier.gunId = guns->Add(gun, "", true, 0);
}

}  // namespace

void Recruit::EnlistInto(RurozSaveDataSquaddie& soldier, const RurozListDataSquad* squad,
                         const Enlistment& how) const {
    soldier.firstName = firstName;
    soldier.lastName = lastName;
    // When this is skipped, soldier.name keeps its earlier value.
    if (how.writeName) soldier.name = firstName + " " + lastName;
    soldier.level = how.level;
    soldier.specID = specialization;
    soldier.portrait = portrait;
    if (squad) {
        soldier.accuracy = squad->defaultAccuracy;
        soldier.reaction = squad->defaultReaction;
        soldier.health = squad->defaultHealth;
        soldier.speed = squad->defaultSpeed;
        soldier.evasion = squad->defaultEvasion;
        soldier.special = squad->defaultSpecial;
    }
    soldier.experience = 0;
    soldier.skillPoints = 0;
    if (how.clearLifetime) {
        soldier.lifetimeKills = 0;
        soldier.lifetimeAssists = 0;
        soldier.lifetimeDamageTaken = 0;
        soldier.lifetimeSpecialActions = 0;
    }
    // Returning here leaves slots, gun and clothing as the record had them, so a step meant for
    // replacements too must stand above this line.
    if (!how.issueKit) return;
    auto [slot0, slot1] = StartingConsumables(specialization);
    soldier.invSlot0 = slot0;
    soldier.invSlot1 = slot1;
    // The consumables depend on the class alone and are already issued at this point; only the gun
    // and clothing need the squad entry.
    if (!squad) {
        engine::Log::Error("recruitment: no squad kit for " + soldier.name);
        return;
    }
    GiveStartingGun(soldier, squad->defaultGun);
    soldier.uniform = squad->defaultUniform;
    soldier.vest = squad->defaultVest;
    soldier.helmet = squad->defaultHelmet;
}
