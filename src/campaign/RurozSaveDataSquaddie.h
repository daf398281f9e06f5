#pragma once
#include <string>

#include "campaign/RurozSaveDataItem.h"
#include "combat/CharacterInfo.h"
#include "combat/SoldierRecord.h"
#include "combat/equipment/Loadout.h"
#include "engine/core/FieldReader.h"

// A soldier as the menus see it: the record "Sq" + squad + "Squaddie" + soldier, stored under
// "Squad" + squad + "Soldier" + soldier as the same 35-member JSON object the battle's soldier record
// reads and writes.
class RurozSaveDataSquaddie : public RurozSaveDataItem {
public:
    int32_t squadID = 0;
    int32_t soldierID = 0;
    std::string name;
    std::string firstName;
    std::string lastName;
    int32_t portrait = 0;
    int32_t specID = 0;
    int32_t patchID = -1;
    int32_t patchID2 = -1;
    int32_t level = 0;
    int32_t experience = 0;
    int32_t skillPoints = 0;
    std::string gun;
    int32_t gunId = 0;
    std::string uniform;
    std::string alternateUniform;
    std::string vest;
    std::string helmet;
    std::string alternateHelmet;
    std::string facegear;
    std::string alternateFacegear;
    int32_t accuracy = 0;
    int32_t reaction = 0;
    int32_t health = 0;
    int32_t speed = 0;
    int32_t evasion = 0;
    int32_t special = 0;
    bool hasSecondSlot = false;
    bool isDead = false;
    std::string loadout;
    std::string invSlot0;
    std::string invSlot1;
    int32_t lifetimeKills = 0;
    int32_t lifetimeAssists = 0;
    int32_t lifetimeDamageTaken = 0;
    int32_t lifetimeSpecialActions = 0;
    int32_t uniformColor = 0;
    int32_t vestColor = 0;
    int32_t helmetColor = 0;

    // "Squad" + squadID + "Soldier" + soldierID.
    std::string SoldierKey() const;

    // Both go through the soldier's one stored form (SoldierRecord), shared with the battle.
    void Save() override;
    // Does not refresh the observers. A record without its numbers (added at run time and not yet set
    // up) loads nothing. A missing or unreadable member keeps its value (logged).
    void Load() override;
    SoldierRecord ToRecord() const;
    // Sets the stored members and `name`.
    void FromRecord(const SoldierRecord& record);

    // Appends the soldier to the memorial of the fallen.
    void SaveToMemorial();

    bool hasPatch(int id) const { return patchID == id || patchID2 == id; }
    // The class that counts: a class patch's class (first slot first), else the recruited class.
    CharacterInfo::EnumeratedSpec myOverridenClass() const;
    CharacterInfo::EnumeratedSpec myNaturalClass() const;
    std::string mySpecializationString() const;
    std::string mySpecializationStringAbbrev() const;
    std::string firstInitialLastName() const;

    void SetLoadout(const Loadout& aLoadout);
    Loadout GetLoadout() const;

    static void ReadFields(RurozSaveDataSquaddie& s, const engine::FieldReader& f);

private:
    // Each stored member beside its place in the record, for both directions (SoldierRecord::kStore and
    // kRestore).
    template <class Self, class Record, class Copy>
    static void PairWithRecord(Self& s, Record& r, Copy copy) {
        copy(s.firstName, r.firstName);
        copy(s.lastName, r.lastName);
        copy(s.specID, r.spec);
        copy(s.skillPoints, r.skillPoints);
        copy(s.experience, r.experience);
        copy(s.level, r.level);
        copy(s.portrait, r.mugshot);
        copy(s.patchID, r.patchID);
        copy(s.patchID2, r.patchID2);
        copy(s.health, r.healthLv);
        copy(s.speed, r.speedLv);
        copy(s.accuracy, r.accuracyLv);
        copy(s.special, r.specialLv);
        copy(s.evasion, r.evasionLv);
        copy(s.reaction, r.reactionLv);
        copy(s.lifetimeKills, r.lifetimeKills);
        copy(s.lifetimeAssists, r.lifetimeAssists);
        copy(s.lifetimeDamageTaken, r.lifetimeDamageTaken);
        copy(s.lifetimeSpecialActions, r.lifetimeSpecialActions);
        copy(s.hasSecondSlot, r.hasSecondSlot);
        copy(s.isDead, r.isDead);
        copy(s.gun, r.gun);
        copy(s.gunId, r.gunID);
        copy(s.invSlot0, r.invSlot0);
        copy(s.invSlot1, r.invSlot1);
        copy(s.uniform, r.uniform);
        copy(s.alternateUniform, r.alternateUniform);
        copy(s.vest, r.vest);
        copy(s.helmet, r.helmet);
        copy(s.alternateHelmet, r.alternateHelmet);
        copy(s.facegear, r.facegear);
        copy(s.alternateFacegear, r.alternateFacegear);
        copy(s.uniformColor, r.uniformColor);
        copy(s.vestColor, r.vestColor);
        copy(s.helmetColor, r.helmetColor);
    }
};
