#include "campaign/RurozSaveDataSquaddie.h"

#include "campaign/JsonRecord.h"
#include "campaign/RurozData.h"
#include "campaign/RurozSaveDataSquad.h"
#include "engine/data/Json.h"
#include "engine/log/Log.h"
#include "shell/LocStrings.h"
#include "shell/ZiruvOrava.h"

using engine::Json;

namespace {

// Reads an optional 1/0 member as a flag; false when the member is absent.
bool ReadFlag(const JsonRecord& r, const std::string& member, bool& out) {
    int32_t value = out ? 1 : 0;
    if (!r.Has(member) || !r.Read(member, value)) return false;
    out = value == 1;
    return true;
}

}  // namespace

std::string RurozSaveDataSquaddie::SoldierKey() const {
    return "Squad" + std::to_string(squadID) + "Soldier" + std::to_string(soldierID);
}

void RurozSaveDataSquaddie::Save() {
    ZiruvOrava::SetString(SoldierKey(), Json::WriteFlat({
                                            {"FirstName", firstName},
                                            {"LastName", lastName},
                                            {"Spec", specID},
                                            {"SkillPoints", skillPoints},
                                            {"Experience", experience},
                                            {"Level", level},
                                            {"Mugshot", portrait},
                                            {"PatchID", patchID},
                                            {"PatchID2", patchID2},
                                            {"HealthLv", health},
                                            {"SpeedLv", speed},
                                            {"AccuracyLv", accuracy},
                                            {"SpecialLv", special},
                                            {"EvasionLv", evasion},
                                            {"ReactionLv", reaction},
                                            {"LifetimeKills", lifetimeKills},
                                            {"LifetimeAssists", lifetimeAssists},
                                            {"LifetimeDamageTaken", lifetimeDamageTaken},
                                            {"LifetimeSpecialActions", lifetimeSpecialActions},
                                            {"HasSecondSlot", hasSecondSlot ? 1 : 0},
                                            {"isDead", isDead ? 1 : 0},
                                            {"Gun", gun},
                                            {"GunID", gunId},
                                            {"InvSlot0", invSlot0},
                                            {"InvSlot1", invSlot1},
                                            {"Uniform", uniform},
                                            {"AlternateUniform", alternateUniform},
                                            {"Vest", vest},
                                            {"Helmet", helmet},
                                            {"AlternateHelmet", alternateHelmet},
                                            {"Facegear", facegear},
                                            {"AlternateFacegear", alternateFacegear},
                                            {"UniformColor", uniformColor},
                                            {"VestColor", vestColor},
                                            {"HelmetColor", helmetColor},
                                        }));
}

void RurozSaveDataSquaddie::Load() {
    if (squadID < 1 || soldierID < 1) return;
    std::string key = SoldierKey();
    if (!ZiruvOrava::HasKey(key)) return;
    JsonRecord r(key, ZiruvOrava::GetString(key, ""));
    if (!r.valid()) return;
    r.Read("FirstName", firstName);
    r.Read("LastName", lastName);
    name = firstName + " " + lastName;
    r.Read("Experience", experience);
    r.Read("Level", level);
    r.Read("SkillPoints", skillPoints);
    r.Read("Mugshot", portrait);
    patchID = -1;
    if (r.Has("PatchID")) r.Read("PatchID", patchID);
    if (r.Has("PatchID2")) r.Read("PatchID2", patchID2);
    r.Read("Spec", specID);
    r.Read("HealthLv", health);
    r.Read("SpeedLv", speed);
    r.Read("AccuracyLv", accuracy);
    r.Read("EvasionLv", evasion);
    r.Read("ReactionLv", reaction);
    r.Read("SpecialLv", special);
    r.Read("LifetimeKills", lifetimeKills);
    r.Read("LifetimeAssists", lifetimeAssists);
    r.Read("LifetimeDamageTaken", lifetimeDamageTaken);
    r.Read("LifetimeSpecialActions", lifetimeSpecialActions);
    ReadFlag(r, "HasSecondSlot", hasSecondSlot);
    bool dead = false;
    ReadFlag(r, "isDead", dead);
    isDead = dead;
    gun = "gunSOPMOD1";
    if (r.Has("Gun")) r.Read("Gun", gun);
    r.Read("GunID", gunId);
    r.Read("InvSlot0", invSlot0);
    r.Read("InvSlot1", invSlot1);
    r.Read("Uniform", uniform);
    r.Read("Vest", vest);
    r.Read("Helmet", helmet);
    for (auto [member, field] :
         {std::pair{"Facegear", &facegear}, std::pair{"AlternateHelmet", &alternateHelmet},
          std::pair{"AlternateFacegear", &alternateFacegear},
          std::pair{"AlternateUniform", &alternateUniform}})
        if (r.Has(member)) r.Read(member, *field);
    for (auto [member, field] : {std::pair{"UniformColor", &uniformColor}, std::pair{"VestColor", &vestColor},
                                 std::pair{"HelmetColor", &helmetColor}}) {
        *field = -1;
        if (r.Has(member)) r.Read(member, *field);
    }
}

void RurozSaveDataSquaddie::SaveToMemorial() {
    auto* squad =
        dynamic_cast<RurozSaveDataSquad*>(RurozData::Instance()->GetSave("Squad" + std::to_string(squadID)));
    if (!squad) engine::Log::Warning("memorial: no squad record " + std::to_string(squadID) + " for " + name);
    int k = ZiruvOrava::GetInt("numDeadGuys", 0);
    ZiruvOrava::SetString("DeadSoldier" + std::to_string(k),
                          Json::WriteFlat({
                              {"SquadID", squadID},
                              {"SquadName", squad ? squad->teamName : std::string()},
                              {"FirstName", firstName},
                              {"LastName", lastName},
                              {"Spec", specID},
                              {"Level", level},
                              {"Mugshot", portrait},
                              {"HealthLv", health},
                              {"SpeedLv", speed},
                              {"AccuracyLv", accuracy},
                              {"SpecialLv", special},
                              {"EvasionLv", evasion},
                              {"ReactionLv", reaction},
                              {"LifetimeKills", lifetimeKills},
                              {"LifetimeAssists", lifetimeAssists},
                              {"LifetimeDamageTaken", lifetimeDamageTaken},
                              {"LifetimeSpecialActions", lifetimeSpecialActions},
                          }));
    ZiruvOrava::SetInt("numDeadGuys", k + 1);
}

CharacterInfo::EnumeratedSpec RurozSaveDataSquaddie::myOverridenClass() const {
    if (auto spec = CharacterInfo::ClassOfPatch(patchID)) return *spec;
    if (auto spec = CharacterInfo::ClassOfPatch(patchID2)) return *spec;
    return myNaturalClass();
}

CharacterInfo::EnumeratedSpec RurozSaveDataSquaddie::myNaturalClass() const {
    return CharacterInfo::EnumeratedSpec(specID);
}

std::string RurozSaveDataSquaddie::mySpecializationString() const {
    return LocStrings::strings[CharacterInfo::SpecNameFromInt(int(myOverridenClass()))];
}

std::string RurozSaveDataSquaddie::mySpecializationStringAbbrev() const {
    return LocStrings::strings[CharacterInfo::SpecNameFromInt(int(myOverridenClass())) + "_abbrev"];
}

std::string RurozSaveDataSquaddie::firstInitialLastName() const {
    // The first character of a UTF-8 name may be several bytes long.
    size_t length = 0;
    if (!firstName.empty()) {
        unsigned char lead = static_cast<unsigned char>(firstName[0]);
        length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    }
    return firstName.substr(0, length) + ". " + lastName;
}

void RurozSaveDataSquaddie::SetLoadout(const Loadout& aLoadout) {
    loadout = aLoadout.Save();
}

Loadout RurozSaveDataSquaddie::GetLoadout() const {
    return Loadout(loadout, invSlot0, invSlot1);
}

void RurozSaveDataSquaddie::ReadFields(RurozSaveDataSquaddie& s, const engine::FieldReader& f) {
    f.Read("squadID", s.squadID);
    f.Read("soldierID", s.soldierID);
}
